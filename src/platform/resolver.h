#pragma once

#include "platform/tcp.h"

#include <optional>
#include <string>

namespace vantrel::platform {

/// The first IPv4 address of an ASCII host name, from the system's resolver. Nothing can interrupt the call.
std::optional<Ipv4Address> look_up_ipv4(const std::string& host);

} // namespace vantrel::platform
