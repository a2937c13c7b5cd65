#include "support/console_capture.h"
#include "support/scripted_server.h"
#include "support/support.h"
#include "support/test_monitoring.h"

#include <QDeadlineTimer>

using namespace std::chrono_literals;

namespace vantrel::test {
namespace {

using enum MonitorStatus;
using testing::ElementsAre;
using testing::IsEmpty;

/// Unlike `wait_until` it delivers no event, because the thread sanitizer can't see the lock of Qt's queue.
bool block_until(const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(30s); !condition() && !deadline.hasExpired();) {
        std::this_thread::sleep_for(2ms);
    }
    return condition();
}

/// Monitors of one web site, with their alerts going to a chat service.
class Threads : public testing::Test, protected ConsoleCapture, protected TestMonitoring {
protected:
    Threads() : TestMonitoring({.configure = [](Settings& stored) { stored.set(setting::BATCH_CONCURRENT, 8); }}) {}

    void SetUp() override
    {
        REQUIRE_PRIVATE_NETWORK();
        site.emplace(0, [this](Peer& peer) { answer_when_let(peer, site_is_held, http_response(site_status)); });
        chat.emplace(0, [this](Peer& peer) { answer_when_let(peer, chat_is_held, http_response(200, "ok")); });
        config = {.desktop_notification = true, .slack_enabled = true, .slack_webhook = chat->url()};
        save_notification_config(config);
    }

    void TearDown() override
    {
        scheduler.stop();
        site_is_held = chat_is_held = false;
    }

    static void answer_when_let(Peer& peer, const std::atomic<bool>& held, const QByteArray& answer)
    {
        peer.read_request();
        while (held) {
            peer.pause(2ms);
        }
        peer.write(answer);
    }

    MonitorId add() { return stores.monitors.add_monitor_item({{.name = "Shop", .url = site->url()}}); }

    /// Lets the check thread begin its next pass.
    void begin_pass()
    {
        scheduler.start(true);
        ASSERT_TRUE(block_until([&] { return clock.sleepers() == 1; }));
        clock.advance(60s);
    }

    void finish_pass()
    {
        ASSERT_TRUE(block_until([&] { return clock.sleepers() == 1; }));
        settle();
    }

    QStringList rows(const QString& sql) const { return run_sql(stores.database.path(), sql); }

    std::atomic<int> site_status = 200;
    std::atomic<bool> site_is_held = false;
    std::atomic<bool> chat_is_held = false;
    std::optional<ScriptedServer> site;
    std::optional<ScriptedServer> chat;
    NotificationConfig config;
};

TEST_F(Threads, NoResultIsLostWhileTheUserWorksBesideThePasses)
{
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "Its workers post to the window's event queue at the same time, and the thread sanitizer can't see "
                    "the lock of Qt's queue.";
#endif
    constexpr int WATCHED = 10;
    constexpr int PASSES = 4;
    for (int count = 0; count < WATCHED; ++count) {
        add();
    }
    const MonitorId handled = add();

    for (int pass = 0; pass < PASSES; ++pass) {
        const MonitorId deleted = add();
        site_status = pass % 2 == 0 ? 500 : 200;
        begin_pass();
        scheduler.pause_monitor(handled);
        translator.set_language(pass % 2 == 0 ? Language::chinese : Language::english);
        limiter.silence(handled, 1);
        scheduler.resume_monitor(handled);
        save_notification_config(config);
        scheduler.get_all_status();
        stores.monitors.delete_monitor_with_history(deleted);
        scheduler.forget_monitor(deleted);
        finish_pass();
    }

    for (MonitorId id = 1; id <= WATCHED; ++id) {
        const QStringList events = events_of(id);
        EXPECT_EQ(stores.monitor_history.get_monitor_history_records(id).size(), std::size_t{PASSES});
        EXPECT_EQ(events.filter("status_").size(), PASSES);
        EXPECT_GE(events.filter("notification_slack_success").size(), PASSES / 2) << "each recovery is sent";
        EXPECT_EQ(scheduler.get_monitor_status(id), normal);
    }
    EXPECT_THAT(rows("SELECT monitor_id FROM monitor_history UNION SELECT monitor_id FROM monitor_events "
                     "EXCEPT SELECT id FROM monitors"),
                IsEmpty());
}

TEST_F(Threads, AnAlertDoesNotWaitForALockedDatabaseButItsRowsDo)
{
    const MonitorId shop = add();
    site_status = 500;
    site_is_held = true;
    scheduler.trigger_immediate_check();
    {
        const LockedDatabase locked(stores.database, 10min);
        site_is_held = false;
        ASSERT_TRUE(block_until([&] { return chat->requests().size() == 1; }));
    }
    settle();

    EXPECT_THAT(rows("SELECT status FROM monitor_history"), ElementsAre("status_failure"));
    EXPECT_THAT(events_of(shop), testing::UnorderedElementsAre("status_initial monitor_started|status_failure",
                                                               "notification_success notification_desktop_success",
                                                               "notification_success notification_slack_success"));
}

TEST_F(Threads, ASendThatOutlastsItsMonitorLeavesNoRow)
{
    const MonitorId shop = add();
    site_status = 500;
    chat_is_held = true;
    scheduler.trigger_immediate_check(shop);

    stores.monitors.delete_monitor_with_history(shop);
    chat_is_held = false;
    settle();

    EXPECT_EQ(chat->requests().size(), 1);
    EXPECT_THAT(events_of(shop), IsEmpty());
}

TEST_F(Threads, ASilentServerHoldsEightSendsAndNoOtherChannel)
{
    const ScriptedServer robot(0, script::answer(http_response(200, R"({"errcode":0})")));
    config.wechat_work_webhook = robot.url();
    const Alert alert{.monitor_id = add()};
    chat_is_held = true;

    for (int count = 0; count < 20; ++count) {
        senders.send_chat_notification(SLACK, config, alert, Language::english);
    }
    senders.send_chat_notification(WECHAT_WORK, config, alert, Language::english);
    ASSERT_TRUE(block_until([&] { return chat->requests().size() >= 8 && !events_of(alert.monitor_id).isEmpty(); }));
    senders.stop();

    EXPECT_EQ(chat->connection_count(), 8);
    EXPECT_THAT(events_of(alert.monitor_id), ElementsAre("notification_success notification_wechat_work_success"));
}

} // namespace
} // namespace vantrel::test
