#pragma once

#include <string>

// The programs that the system starts when the current user logs on. Texts are UTF-8. The functions throw a
// std::system_error when the list can't be changed, and do nothing where the system has no such list.
namespace vantrel::platform {

bool has_auto_start();

/// Replaces an entry of the same name.
void add_auto_start(const std::string& name, const std::string& command_line);
/// False when there was no such entry.
bool remove_auto_start(const std::string& name);

} // namespace vantrel::platform
