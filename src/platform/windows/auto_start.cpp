#include "platform/auto_start.h"

#include "platform/windows/wide_text.h"

#include <memory>
#include <system_error>
#include <type_traits>

namespace vantrel::platform {
namespace {

using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)>;

void require_success(LSTATUS status, const char* operation)
{
    if (status != ERROR_SUCCESS) {
        throw std::system_error(static_cast<int>(status), std::system_category(), operation);
    }
}

Key open_run_key()
{
    HKEY key = nullptr;
    require_success(
        RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0, KEY_SET_VALUE, &key),
        "RegOpenKeyEx");
    return {key, &RegCloseKey};
}

} // namespace

bool has_auto_start()
{
    return true;
}

void add_auto_start(const std::string& name, const std::string& command_line)
{
    const std::wstring data = to_wide(command_line);
    const auto bytes_with_terminator = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
    require_success(RegSetValueExW(open_run_key().get(), to_wide(name).c_str(), 0, REG_SZ,
                                   reinterpret_cast<const BYTE*>(data.c_str()), bytes_with_terminator),
                    "RegSetValueEx");
}

bool remove_auto_start(const std::string& name)
{
    const LSTATUS status = RegDeleteValueW(open_run_key().get(), to_wide(name).c_str());
    if (status == ERROR_FILE_NOT_FOUND) {
        return false;
    }
    require_success(status, "RegDeleteValue");
    return true;
}

} // namespace vantrel::platform
