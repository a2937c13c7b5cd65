#include "platform/start_link.h"

#include "platform/windows/wide_text.h"

#include <algorithm>
#include <array>

namespace vantrel::platform {
namespace {

bool is_plain(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || std::string_view("-._:/?=").find(character) != std::string::npos;
}

// By its full path: a bare "cmd" would be looked for in the working directory too.
std::wstring interpreter_path()
{
    std::array<wchar_t, MAX_PATH> folder{};
    GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
    return std::wstring(folder.data()) + L"\\cmd.exe";
}

} // namespace

std::optional<int> start_link(const std::string& link)
{
    if (link.empty() || !std::ranges::all_of(link, is_plain)) {
        return std::nullopt;
    }
    std::wstring command_line = L"cmd /c \"start " + to_wide(link) + L'"';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(interpreter_path().c_str(), command_line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &process)) {
        return std::nullopt;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

} // namespace vantrel::platform
