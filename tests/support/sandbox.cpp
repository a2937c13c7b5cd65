/*
 * Moves a test program into a private network and gives it throwaway folders before its tests run.
 * The program first replaces itself with a script that starts it anew; an environment variable
 * tells the second run that it has arrived. Only then are the user's folders, proxies and time
 * zone set and the tests run, after which the folder tree is deleted. The remaining functions
 * answer questions about the surroundings or change the environment, with empty and unset treated
 * alike.
 */
#include "support/sandbox.h"

#include "platform/process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace vantrel::test {
namespace {

std::string utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

bool environment_is(const char* name, std::string_view value)
{
    const char* actual = std::getenv(name);
    return actual != nullptr && actual == value;
}

// Returns only when the system allows no namespace. Wine is put into the private network from outside.
void restart_in_private_network([[maybe_unused]] std::vector<std::string> arguments)
{
#ifndef _WIN32
    const std::string script = source_folder() / "scripts/in-test-network";
    // A trial run, because a successful execv leaves no way back to report that namespaces are
    // refused.
    if (std::system("unshare -rnmpf --mount-proc true 2>/dev/null") != 0) {
        return;
    }
    // The first argument may be a relative name, so the link supplies the full path of the running
    // binary.
    arguments.front() = std::filesystem::read_symlink("/proc/self/exe");
    arguments.insert(arguments.begin(), script);
    // These point into the strings of `arguments`, which must not change any more before execv.
    // "prog --x" is passed on as "script /full/path/prog --x".
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    execv(script.c_str(), pointers.data());
#endif
}

void redirect_user_folders()
{
    for (const char* variable : {"HOME", "USERPROFILE", "LOCALAPPDATA", "APPDATA", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                 "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR", "TEMP", "TMP"}) {
        // The first call fixes the sandbox's path, so setting TMPDIR later in this loop can't move
        // it.
        const std::filesystem::path folder = sandbox_folder() / variable;
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        set_environment(variable, utf8(folder));
    }
    // A proxy would take even requests for 127.0.0.1 off this machine.
    for (const char* variable : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
        set_environment(variable, "");
    }
}

// Without TZ, the C library reloads the zone at every use, under a lock that the thread sanitizer can't see.
void pin_time_zone()
{
#ifndef _WIN32
    // The final 0 keeps a TZ that is already set.
    setenv("TZ", ":/etc/localtime", 0);
#endif
}

// Under Wine, the folder is Debian's, whose path the servers on that side can take as it is.
std::filesystem::path temporary_folder()
{
#ifdef _WIN32
    const char* debian_folder = std::getenv("TMPDIR");
    // A path that begins with a slash keeps the drive when it is joined: "Z:" and "/tmp" give
    // "Z:/tmp".
    return std::filesystem::path("Z:") / (debian_folder != nullptr && *debian_folder == '/' ? debian_folder : "/tmp");
#else
    return std::filesystem::temp_directory_path();
#endif
}

} // namespace

int run_in_sandbox(int argc, char** argv, const std::function<int()>& run)
{
    // Copied first, because InitGoogleTest takes its own flags out of argv, and the restarted
    // program needs them.
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }

    if (!in_private_network()) {
        restart_in_private_network(arguments);
        // Reached only when the restart failed. Elsewhere the network tests are skipped, but in CI
        // that would pass for success.
        if (environment_is("CI", "true")) {
            std::cerr << "The tests need a private network, and the system allows no network namespace.\n";
            return EXIT_FAILURE;
        }
    }

    platform::prepare_process();
    redirect_user_folders();
    pin_time_zone();
    const int result = run();
    // With an error code, a folder that can't be removed neither throws nor changes the result.
    std::error_code ignored;
    std::filesystem::remove_all(sandbox_folder(), ignored);
    return result;
}

const std::filesystem::path& sandbox_folder()
{
    static const std::filesystem::path folder =
        temporary_folder() / ("vantrel-test-" + std::to_string(std::random_device()()));
    return folder;
}

std::filesystem::path source_folder()
{
    return VANTREL_SOURCE_DIR;
}

bool in_private_network()
{
    return environment_is("VANTREL_TEST_NETWORK", "1");
}

bool under_wine()
{
#ifdef _WIN32
    // Wine's ntdll exports this function, and that of Windows doesn't.
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

bool key_in_a_file()
{
#ifdef _WIN32
    return false;
#else
    return true;
#endif
}

// Windows keeps its environment in UTF-16; its narrow form would be in the system's code page.
#ifdef _WIN32
void set_environment(const char* name, const std::string& value)
{
    const auto wide = [](const std::string& text) {
        return std::filesystem::path(std::u8string(text.begin(), text.end())).wstring();
    };
    _wputenv_s(wide(name).c_str(), wide(value).c_str());
}

std::string get_environment(const char* name)
{
    const wchar_t* value = _wgetenv(std::filesystem::path(name).c_str());
    if (value == nullptr) {
        return {};
    }
    return utf8(value);
}
#else
void set_environment(const char* name, const std::string& value)
{
    // setenv would store an empty value, so removal needs its own call.
    value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1);
}

std::string get_environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? "" : value;
}
#endif

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value)
    : _name(name), _previous(get_environment(name))
{
    set_environment(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    // A variable that was set but empty comes back as unset. Objects for the same variable must
    // end in reverse order.
    set_environment(_name, _previous);
}

} // namespace vantrel::test
