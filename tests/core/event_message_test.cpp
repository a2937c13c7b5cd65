/*
 * Takes each kind of event through its stored text and back, then to the sentence shown to the
 * user, and checks that other texts are not read as events.
 */
#include "core/event_message.h"
#include "support/support.h"
#include "support/test_translator.h"

namespace vantrel::test {
namespace {

TEST(EventMessage, IsWrittenReadAndShown)
{
    // Stored words are kept as they are and translated just for display: 故障 shows as Failure,
    // while 未知 and retrying have no match and show unchanged. The last field may hold bars, so a|b
    // survives the way back.
    const struct {
        EventMessage message;
        QString stored;
        QString shown;
    } cases[] = {
        {MonitorStarted{"status_unknown"}, "monitor_started|status_unknown",
         "Monitoring started, current status: Unknown"},
        {StatusChanged{"status_normal", "故障"}, "status_changed|status_normal|故障",
         "Status changed from Normal to Failure"},
        {StatusChanged{"未知", "retrying"}, "status_changed|未知|retrying", "Status changed from 未知 to retrying"},
        {MonitorPaused{}, "monitor_paused", "Monitor “{db}” paused"},
        {MonitorResumed{}, "monitor_resumed", "Monitor “{db}” resumed"},
        {NotificationSendFailed{"Slack", "a|b"}, "notification_send_failed|Slack|a|b",
         "Notification failed (Slack): a|b"},
    };
    const TestTranslator translator;
    for (const auto& [message, stored, shown] : cases) {
        EXPECT_EQ(format_event_message(message), stored);
        EXPECT_TRUE(parse_event_message(stored) == message) << stored.toStdString();
        EXPECT_EQ(event_message_text(translator, message, "{db}"), shown);
    }
}

TEST(EventMessage, OtherTextsAreNone)
{
    // Known keys with a field missing fail too, and so does a certificate note, although it uses
    // the same bars.
    for (const char* text : {"", "monitor_started", "status_changed|status_normal", "notification_send_failed|Slack",
                             "notification_slack_error", "cert_valid|30|2025-03-31|Example"}) {
        EXPECT_FALSE(parse_event_message(text)) << text;
    }
}

} // namespace
} // namespace vantrel::test
