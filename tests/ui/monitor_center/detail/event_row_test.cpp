/*
 * Checks how a stored event becomes a table row of time, status, tone and message. Messages stored
 * as a key with arguments are translated, while older plain Chinese sentences are searched for the
 * status they name. What cannot be interpreted is shown as it was stored, so no event is lost from
 * view.
 */
#include "support/support.h"
#include "support/test_translator.h"
#include "ui/monitor_center/detail/event_row.h"

namespace vantrel::test {
namespace {

TEST(EventRow, TellsTheStatusAndTheMessageOfEveryKindOfEvent)
{
    using enum MonitorStatus;
    struct Case {
        QString type;
        QString stored;
        QString status;
        std::optional<MonitorStatus> tone;
        /// No value when it is shown as stored.
        std::optional<QString> message;
    };
    // A change takes its status from the last argument. With an argument missing the message stays
    // raw and the status is unknown, whereas a notification gets its status from the event type
    // even if its key is unknown. In plain sentences an ideographic space after the ASCII colon is
    // skipped, but a full-width colon is not matched. A status word without a translation is shown
    // as it is, without a tone.
    const std::vector<Case> cases{
        {"status_change", "status_changed|status_normal|status_failure", "Failure", failure,
         "Status changed from Normal to Failure"},
        {"status_change", "status_changed|未知|正常", "Normal", normal, "Status changed from 未知 to Normal"},
        {"status_initial", "monitor_started|status_maintenance", "Maintenance", maintenance,
         "Monitoring started, current status: Maintenance"},
        {"pause", "monitor_paused", "Paused", paused, "Monitor “{shop}” paused"},
        {"resume", "monitor_resumed", "Unknown", unknown, "Monitor “{shop}” resumed"},
        {"notification_success", "notification_slack_success", "Notified", normal, "Slack notification sent"},
        {"notification_error", "no_such_key", "Not notified", failure},
        {"status_change", "status_changed|status_normal", "Unknown", unknown},
        {"", "监控状态从正常变为故障", "Failure", failure},
        {"", "已启动，当前状态:\u3000维护", "Maintenance", maintenance},
        {"", "当前状态：维护", "Unknown", unknown},
        {"", "当前状态: 重试中", "重试中", std::nullopt},
        {"", "", "Unknown", unknown},
    };
    const TestTranslator translator;
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.stored.toStdString());
        // The monitor's name contains braces to show that it comes through as plain text and is
        // not taken for a placeholder.
        const EventRow row = event_row(translator, {.event_type = expected.type, .message = expected.stored}, "{shop}");
        EXPECT_EQ(row.status, expected.status);
        EXPECT_EQ(row.tone, expected.tone);
        EXPECT_EQ(row.message, expected.message.value_or(expected.stored));
    }
}

TEST(EventRow, ShowsTheStoredClockTimeWithoutItsFraction)
{
    const TestTranslator translator;
    // The fraction is cut and not rounded, or 23:59:59.999999 would move to the next day. A zone
    // suffix is dropped without converting the hour, a bare date means midnight, and text that is
    // no date stays as it is.
    for (const auto& [stored, shown] : {std::pair{"2025-03-01T23:59:59.999999", "2025-03-01 23:59:59"},
                                        {"2025-03-01T08:30:00Z", "2025-03-01 08:30:00"},
                                        {"2025-03-01T08:30:00+08:00", "2025-03-01 08:30:00"},
                                        {"2025-03-01", "2025-03-01 00:00:00"},
                                        {"yesterday", "yesterday"}}) {
        EXPECT_EQ(event_row(translator, {.event_time = stored}, {}).time, shown);
    }
}

} // namespace
} // namespace vantrel::test
