#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::platform {

/// Encrypts the bytes so that only this user account can restore them; each call gives another result. No value when
/// that isn't possible.
std::optional<std::string> protect_data(std::string_view plain);

/// No value for bytes that were changed, or protected by another account.
std::optional<std::string> restore_data(std::string_view protected_bytes);

/// The file that holds the key, when it holds something that is no key. Nothing where the system keeps the key.
std::optional<std::filesystem::path> damaged_key_file();

} // namespace vantrel::platform
