/*
 * Pins small helpers for numbers, text, timestamps, monitor status and console lines, mainly at
 * their edges: ties, surrogate pairs, the last microsecond of a day and control characters.
 */
#include "core/clock.h"
#include "core/monitor_status.h"
#include "core/text.h"
#include "support/console_capture.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

TEST(Text, ReadsWholeNumbersAsPeopleTypeThem)
{
    // An underscore is allowed singly between digits; a number too large stops at the maximum
    // instead of failing.
    const std::pair<QString, std::optional<qint64>> cases[] = {
        {" +080 ", 80}, {"-1", -1}, {"８０", 80}, {"8_0", 80}, {"99999999999999999999", INT64_MAX},
        {"", {}},       {"-", {}},  {"8__0", {}}, {"_8", {}},  {"8_", {}},
        {"8.0", {}},    {"8o", {}}, {"8 0", {}},  {"²", {}},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(parse_whole_number(text), number) << text.toStdString();
    }
}

TEST(Text, RoundsTiesAsCDoes)
{
    // These values are exact in binary, so they are true ties and go to the even digit: 3.125 to
    // 3.12, 99.375 to 99.38.
    EXPECT_EQ(format_fixed(3.125, 2), "3.12");
    EXPECT_EQ(format_fixed(2.5, 0), "2");
    EXPECT_EQ(round_to(99.375, 2), 99.38);
}

TEST(Text, CountsCutsAndOrdersByCodePoint)
{
    // The emoji takes two UTF-16 units, so counting units would give 4. Its first unit, D83D, is
    // below the FF08 of the fullwidth bracket, so comparing units would reverse the order.
    EXPECT_EQ(code_point_count(u"a😀b"), 3);
    EXPECT_EQ(first_code_points(u"a😀b", 2), "a😀");
    EXPECT_TRUE(code_point_less("（", "😀"));
}

TEST(Timestamps, KeepMicrosecondsAndNeverRoundIntoTheNextDay)
{
    const WallTime time = to_wall_time(QDateTime(QDate(2025, 3, 1), QTime(23, 59, 59)));
    EXPECT_EQ(stored_timestamp(time), "2025-03-01T23:59:59");
    EXPECT_EQ(stored_timestamp(time + 250us), "2025-03-01T23:59:59.000250");
    // Rounding 999,999 µs up to the next millisecond would show 2025-03-02; the fraction is cut
    // off instead.
    EXPECT_EQ(display_timestamp(parse_stored_timestamp(stored_timestamp(time + 999'999us))), "2025-03-01 23:59:59");
    EXPECT_EQ(display_timestamp(parse_stored_timestamp("2025-03-01 08:00:00")), "2025-03-01 08:00:00");
    EXPECT_FALSE(parse_stored_timestamp("yesterday").isValid());
}

TEST(MonitorStatus, IsReadFromItsKeyAndFromItsLegacyWord)
{
    EXPECT_EQ(parse_monitor_status("status_paused"), MonitorStatus::paused);
    EXPECT_EQ(parse_monitor_status("故障"), MonitorStatus::failure);
    EXPECT_EQ(parse_monitor_status("Normal"), std::nullopt);
}

TEST(Console, OutsideTextCannotForgeALine)
{
    const ConsoleCapture capture;
    // CR and LF become a space each, hence two in a row; ESC becomes one as well.
    console::line("[监控检测]", "web\r\n[清理] forged\x1b[2J");
    EXPECT_THAT(capture.lines(), testing::ElementsAre("[监控检测] web  [清理] forged [2J"));
}

} // namespace
} // namespace vantrel::test
