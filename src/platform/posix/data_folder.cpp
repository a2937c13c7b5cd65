#include "platform/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace vantrel::platform {
namespace {

std::filesystem::path environment_path(const char* variable)
{
    const char* value = std::getenv(variable);
    return value == nullptr ? "" : value;
}

std::filesystem::path account_home()
{
    passwd account{};
    passwd* found = nullptr;
    std::array<char, 16384> buffer{};
    getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found);
    return found == nullptr ? "" : found->pw_dir;
}

} // namespace

std::filesystem::path user_data_folder(const std::filesystem::path& app_name)
{
    for (const char* variable : {"LOCALAPPDATA", "APPDATA"}) {
        if (const auto base = environment_path(variable); !base.empty()) {
            return base / app_name;
        }
    }
    // By the XDG rules a relative path counts as not set.
    if (const auto base = environment_path("XDG_DATA_HOME"); base.is_absolute()) {
        return base / app_name;
    }
    if (const auto home = environment_path("HOME"); !home.empty()) {
        return home / ".local/share" / app_name;
    }
    return account_home() / ("." + app_name.native());
}

} // namespace vantrel::platform
