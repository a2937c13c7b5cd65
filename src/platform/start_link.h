#pragma once

#include <optional>
#include <string>

namespace vantrel::platform {

/// Hands a link to its registered handler, such as the store app, through the command interpreter's `start`, without a
/// console window. Returns the interpreter's exit status; no value when it can't be run, when the link holds a
/// character that means something to it, and where the system has no such interpreter.
std::optional<int> start_link(const std::string& link);

} // namespace vantrel::platform
