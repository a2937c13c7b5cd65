#include "platform/data_folder.h"
#include "platform/data_protection.h"
#include "support/latch.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <vector>

namespace vantrel::test {
namespace {

using namespace std::string_literals;
using platform::protect_data;
using platform::restore_data;

TEST(DataProtection, RestoresWhatItProtected)
{
    for (const std::string& plain : {"x"s, "密码 with\0a null"s, std::string(100'000, 'a')}) {
        EXPECT_EQ(restore_data(protect_data(plain).value()), plain);
    }
}

TEST(DataProtection, GivesAwayNeitherTheSecretNorThatTwoAreEqual)
{
    const std::string first = protect_data("correct horse").value();

    EXPECT_EQ(first.find("horse"), std::string::npos);
    EXPECT_NE(protect_data("correct horse").value(), first);
}

TEST(DataProtection, RefusesATamperedValue)
{
    const std::string genuine = protect_data("correct horse").value();

    // On both systems the end holds the cipher text and its seal.
    for (const std::size_t from_end : {1U, 16U, 29U}) {
        std::string changed = genuine;
        changed[changed.size() - from_end] ^= 1;
        EXPECT_EQ(restore_data(changed), std::nullopt) << from_end;
    }
    EXPECT_EQ(restore_data(genuine.substr(0, genuine.size() - 1)), std::nullopt);
    EXPECT_EQ(restore_data("short"), std::nullopt);
    EXPECT_EQ(restore_data(""), std::nullopt);
}

#ifndef _WIN32

namespace fs = std::filesystem;

TEST(DataProtection, RacingFirstUsesAgreeOnOnePrivateKey)
{
    constexpr int RACERS = 16;
    const std::string of_another_user = protect_data("secret").value();
    const ScopedEnvironment new_user("LOCALAPPDATA", sandbox_folder() / "racers");

    std::vector<std::optional<std::string>> results(RACERS);
    {
        Latch start(RACERS);
        std::vector<std::jthread> racers;
        for (auto& result : results) {
            racers.emplace_back([&] {
                start.arrive_and_wait();
                result = protect_data("secret");
            });
        }
    }

    for (const auto& result : results) {
        EXPECT_EQ(restore_data(result.value()), "secret");
    }
    EXPECT_EQ(restore_data(of_another_user), std::nullopt);
    EXPECT_EQ(platform::damaged_key_file(), std::nullopt);
    EXPECT_EQ(fs::status(platform::user_data_folder() / "protection.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(DataProtection, NeitherUsesNorReplacesADamagedKey)
{
    const ScopedEnvironment new_user("LOCALAPPDATA", sandbox_folder() / "damaged");
    const fs::path key = platform::user_data_folder() / "protection.key";
    fs::create_directories(key.parent_path());
    std::ofstream(key) << "short";

    EXPECT_EQ(protect_data("secret"), std::nullopt);
    EXPECT_EQ(platform::damaged_key_file(), key);
    EXPECT_EQ(fs::file_size(key), 5U);
}

#endif

} // namespace
} // namespace vantrel::test
