#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel::platform {

/// Encrypts the bytes so that only this user account can restore them; each call gives another result. No value when
/// that isn't possible.
std::optional<std::string> protect_data(std::string_view plain);

/// No value for bytes that were changed, or protected by another account.
std::optional<std::string> restore_data(std::string_view protected_bytes);

} // namespace vantrel::platform
