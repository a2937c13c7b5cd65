/*
 * Writes settings to a file and reads them back, then loads a damaged file to check what replaces
 * bad values.
 */
#include "core/settings.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

TEST(Settings, KeepsValuesAcrossRuns)
{
    const QString file = make_temporary_folder() + "/settings.ini";
    // Each temporary ends with its statement, so the second and third must keep what the earlier
    // ones wrote.
    Settings(file).set(setting::NOTIFICATIONS_ENABLED, false);
    Settings(file).set(setting::RETRY_COUNT, 0);
    Settings(file).set(setting::DO_NOT_DISTURB_END, "06:00");

    // The copy has a path not used before, so the values must come from the file and not from
    // memory.
    const QString copy = file + ".copy";
    write_file(copy, read_file(file));
    const Settings settings(copy);
    EXPECT_FALSE(settings.get(setting::NOTIFICATIONS_ENABLED));
    EXPECT_EQ(settings.get(setting::RETRY_COUNT), 0);
    EXPECT_EQ(settings.get(setting::DO_NOT_DISTURB_END), "06:00");
    // Not set above, so the default applies; a missing value does not count as unreadable.
    EXPECT_EQ(settings.get(setting::MONITOR_INTERVAL), 60);
    EXPECT_FALSE(settings.is_unreadable(setting::MONITOR_INTERVAL));
}

TEST(Settings, ReplacesUnreadableValuesAndClampsNumbers)
{
    const QString file = make_temporary_folder() + "/settings.ini";
    // Unreadable text gives the default, a number out of range the nearest bound: 5 becomes 10.
    // 4294967297 is 2^32 + 1 and would be 1 if cut to 32 bits, yet it must end at the upper bound,
    // 50.
    write_file(file, "[General]\nauto_start=abc\nretry_count=abc\ndo_not_disturb_start=a, b\n"
                     "monitor_interval=5\nbatch_concurrent=4294967297\n");
    const Settings settings(file);

    EXPECT_FALSE(settings.get(setting::AUTO_START));
    EXPECT_EQ(settings.get(setting::RETRY_COUNT), 2);
    EXPECT_EQ(settings.get(setting::DO_NOT_DISTURB_START), "22:00");
    EXPECT_TRUE(settings.is_unreadable(setting::AUTO_START));
    EXPECT_TRUE(settings.is_unreadable(setting::RETRY_COUNT));
    EXPECT_TRUE(settings.is_unreadable(setting::DO_NOT_DISTURB_START));

    EXPECT_EQ(settings.get(setting::MONITOR_INTERVAL), 10);
    EXPECT_EQ(settings.get(setting::BATCH_CONCURRENT), 50);
}

} // namespace
} // namespace vantrel::test
