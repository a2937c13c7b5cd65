#include "platform/auto_start.h"
#include "platform/windows/wide_text.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <system_error>

namespace vantrel::test {
namespace {

constexpr wchar_t SCRATCH_KEY[] = L"Software\\VantrelAutoStartTest";
constexpr wchar_t RUN_KEY[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

/// For this process, the current user's hive is an empty scratch key: the real Run key is never touched.
class AutoStart : public testing::Test {
protected:
    void SetUp() override
    {
        HKEY scratch = nullptr;
        ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, SCRATCH_KEY, &scratch), ERROR_SUCCESS);
        ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, scratch), ERROR_SUCCESS);
        RegCloseKey(scratch);
    }

    void TearDown() override
    {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, SCRATCH_KEY);
    }

    static std::optional<std::wstring> stored_command()
    {
        std::array<wchar_t, MAX_PATH> data{};
        DWORD size = sizeof data;
        const LSTATUS status =
            RegGetValueW(HKEY_CURRENT_USER, RUN_KEY, L"VantrelTest", RRF_RT_REG_SZ, nullptr, data.data(), &size);
        return status == ERROR_SUCCESS ? std::optional<std::wstring>(data.data()) : std::nullopt;
    }
};

TEST_F(AutoStart, TheValueIsWrittenReplacedAndRemoved)
{
    HKEY run = nullptr;
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, RUN_KEY, &run), ERROR_SUCCESS);
    RegCloseKey(run);

    platform::add_auto_start("VantrelTest", R"("C:\old\vantrel.exe")");
    platform::add_auto_start("VantrelTest", R"("C:\Program Files\澜丘\vantrel.exe")");
    EXPECT_EQ(stored_command(), LR"("C:\Program Files\澜丘\vantrel.exe")");

    EXPECT_TRUE(platform::remove_auto_start("VantrelTest"));
    EXPECT_EQ(stored_command(), std::nullopt);
    EXPECT_FALSE(platform::remove_auto_start("VantrelTest"));
}

TEST_F(AutoStart, AMissingRunKeyIsAFailureAndIsNotCreated)
{
    EXPECT_THROW(platform::add_auto_start("VantrelTest", "vantrel.exe"), std::system_error);
    EXPECT_THROW(platform::remove_auto_start("VantrelTest"), std::system_error);
}

} // namespace
} // namespace vantrel::test
