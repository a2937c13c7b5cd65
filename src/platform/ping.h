#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace vantrel::platform {

/// How the system's ping program is asked for one echo.
struct PingCommand {
    /// The host follows them.
    std::vector<std::string> options;
    /// An argument that begins with one of these characters is read as an option.
    std::string option_marks;
    /// It also exits with 0 when a router answers "Destination host unreachable".
    bool exits_zero_without_echo = false;
};

PingCommand ping_command(std::chrono::milliseconds timeout);

} // namespace vantrel::platform
