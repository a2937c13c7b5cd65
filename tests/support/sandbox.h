#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vantrel::test {

/// The body of every test program's `main`. It starts the program anew inside the private network, gives it temporary
/// home, data and settings folders, and calls `run`.
int run_in_sandbox(int argc, char** argv, const std::function<int()>& run);

/// Holds the temporary folders, and is removed at the end.
const std::filesystem::path& sandbox_folder();
/// The root of the source tree.
std::filesystem::path source_folder();

/// False where the system allows no namespaces.
bool in_private_network();
/// Whether this Windows program runs under Wine, which lacks a few things that Windows has.
bool under_wine();
/// Whether the key that protects secrets is a file, which a test can damage or take away. Windows keeps it with the
/// user's logon.
bool key_in_a_file();

/// The value is UTF-8; an empty one removes the variable.
void set_environment(const char* name, const std::string& value);
/// UTF-8; empty when it is not set.
std::string get_environment(const char* name);

/// Sets a variable while it lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value);
    ~ScopedEnvironment();

private:
    const char* _name;
    std::string _previous;
};

} // namespace vantrel::test

/// Opens every test, or `SetUp`, that uses the network.
#define REQUIRE_PRIVATE_NETWORK()                                                                                      \
    if (!::vantrel::test::in_private_network())                                                                        \
    GTEST_SKIP() << "This test needs a private network, and the system allows no network namespace."

/// Opens every test that damages the key that protects secrets, or takes it away.
#define REQUIRE_KEY_FILE()                                                                                             \
    if (!::vantrel::test::key_in_a_file())                                                                             \
    GTEST_SKIP()                                                                                                       \
        << "Windows keeps the protection's key with the user's logon, not in a file that a test can damage or "        \
           "take away"
