#include "platform/data_folder.h"

#include <windows.h>

#include <shlobj.h>

#include <array>
#include <cstdlib>

namespace vantrel::platform {
namespace {

std::filesystem::path environment_path(const wchar_t* variable)
{
    const wchar_t* value = _wgetenv(variable);
    return value == nullptr ? L"" : value;
}

} // namespace

std::filesystem::path user_data_folder(const std::filesystem::path& app_name)
{
    for (const wchar_t* variable : {L"LOCALAPPDATA", L"APPDATA"}) {
        if (const auto base = environment_path(variable); !base.empty()) {
            return base / app_name;
        }
    }
    std::array<wchar_t, MAX_PATH> base{};
    if (SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, base.data()) == S_OK) {
        return base.data() / app_name;
    }
    return environment_path(L"USERPROFILE") / (L"." + app_name.native());
}

} // namespace vantrel::platform
