#pragma once

#include <filesystem>

namespace vantrel::platform {

inline constexpr char DATA_FOLDER_NAME[] = "tevo-vantrel";

/// The application's per-user data folder, which need not exist: under LOCALAPPDATA, else under APPDATA, else under
/// the system's own folder for such data, else a hidden folder in the user's home.
std::filesystem::path user_data_folder(const std::filesystem::path& app_name = DATA_FOLDER_NAME);

} // namespace vantrel::platform
