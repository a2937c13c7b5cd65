#include "notify/alert_senders.h"
#include "support/chat_services.h"
#include "support/console_capture.h"
#include "support/mail_server.h"
#include "support/support.h"
#include "support/test_stores.h"
#include "support/test_translator.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Senders : public testing::Test {
protected:
    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }

    void send_chat(const ChatChannel& channel, const NotificationConfig& config)
    {
        senders.send_chat_notification(channel, config, alert, Language::english);
    }

    void send_email(const NotificationConfig& config)
    {
        senders.send_email_notification(config, alert, Language::english,
                                        [this](auto channel, auto error) { reports << channel + ' ' + error; });
    }

    QStringList events()
    {
        stores.monitor_history.wait_until_written();
        return run_sql(stores.database.path(), "SELECT monitor_id, event_type, message FROM monitor_events");
    }

    QStringList reports;
    ConsoleCapture console;
    TestStores stores;
    const Alert alert{.monitor_id = stores.monitors.add_monitor_item({{.name = "Shop"}}), .monitor_name = "Shop"};
    TestTranslator translator;
    AlertSenders senders{stores.monitor_history, translator, real_clock(), "http://127.0.0.1:8470"};
};

TEST_F(Senders, ARefusedChatMessageIsRecordedAndNotRepeated)
{
    ChatServices services;
    services.set_reply(ChatServices::path_of(Channel::slack), 403, "invalid_token");

    send_chat(SLACK, services.configured());
    senders.wait_until_idle();

    EXPECT_THAT(events(), ElementsAre("1|notification_error|notification_slack_error"));
    EXPECT_EQ(services.requests().size(), 1U);
}

TEST_F(Senders, AFailedMailIsReportedEvenWhenItCannotBeRecorded)
{
    const RefusedWrites refused(stores.database, "monitor_events");

    send_email({.email_to = "ops@example.test"});
    senders.wait_until_idle();

    EXPECT_THAT(reports, ElementsAre("邮件通知 Failed to send email: The SMTP server's name is missing or invalid"));
    stores.monitor_history.wait_until_written();
    EXPECT_TRUE(console.contains("数据库拒绝了监控项 Shop 的一条记录，已丢弃: refused by the test"));
}

TEST_F(Senders, StopAbandonsAMailThatHangs)
{
    const MailServer server({.fault = "hang_at_message"});
    send_email(server.configured());
    ASSERT_TRUE(wait_until([&] { return server.is_hanging(); }));

    senders.stop();

    EXPECT_TRUE(console.contains("The request was cancelled"));
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Senders, AMailThatOnlyWaitsForQuitCountsAsSent)
{
    const MailServer server({.fault = "hang_at_quit"});
    send_email(server.configured());
    ASSERT_TRUE(wait_until([&] { return server.is_hanging(); }));

    senders.stop();

    EXPECT_THAT(events(), ElementsAre("1|notification_success|notification_email_success"));
}

} // namespace
} // namespace vantrel::test
