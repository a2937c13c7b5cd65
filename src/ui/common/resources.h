#pragma once

#include <QString>

namespace vantrel {

/// A file or folder that lies beside the program, such as "static/img/plus-cross.png".
QString resource_path(const QString& relative);

} // namespace vantrel
