#pragma once

#include "platform/ping.h"

#include <QString>

namespace vantrel {

/// The status of a ping that has run to its end.
QString ping_status(int exit_code, const QString& output, const platform::PingCommand& command);

} // namespace vantrel
