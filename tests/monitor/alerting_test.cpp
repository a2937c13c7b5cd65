#include "support/chat_services.h"
#include "support/console_capture.h"
#include "support/mail_server.h"
#include "support/support.h"
#include "support/test_monitoring.h"

using namespace std::chrono_literals;

namespace vantrel::test {
namespace {

using enum MonitorStatus;
using testing::ElementsAre;
using testing::IsEmpty;

/// One monitor of a web site, with the chat services and the pop-ups watching.
class Alerting : public testing::Test, protected ConsoleCapture, protected TestMonitoring {
protected:
    void SetUp() override
    {
        REQUIRE_PRIVATE_NETWORK();
        services.emplace();
        shop = stores.monitors.add_monitor_item(definition());
        QObject::connect(&scheduler, &MonitorScheduler::notification_signal,
                         [this](const Alert& alert) { pop_ups << alert.status; });
        QObject::connect(&scheduler, &MonitorScheduler::status_updated,
                         [this](MonitorId, auto, MonitorStatus status, auto, auto message) {
                             log << status_key(status) + ' ' + message;
                         });
    }

    MonitorInput definition() const { return {{.name = "Shop", .url = services->url("/shop")}}; }

    /// Makes the next check end with this status, and runs it.
    void turn(MonitorStatus status)
    {
        services->set_reply("/shop", status == normal ? 200 : 503);
        ASSERT_TRUE(stores.monitors.update_monitor_item(shop, status == unknown ? MonitorInput() : definition()));
        run_pass();
    }

    std::optional<ChatServices> services;
    MonitorId shop = 0;
    QList<MonitorStatus> pop_ups;
    QStringList log;
};

struct OutageTexts {
    Language language;
    /// As it stands inside the JSON, up to the status.
    QString chat;
    QString down;
    QString up;
    EmailContent alert_mail;
    EmailContent recovery_mail;
};

const OutageTexts ENGLISH{
    Language::english,
    R"([Vantrel] Monitor notification\nName: Shop\nType: HTTP(s)\nAddress: http://127.0.0.1:8470/shop\nStatus: )",
    "❌ Service Down",
    "✅ Service Restored",
    {"[ALERT] Shop Service Abnormal",
     "Monitor Alert Notification\n====================\nMonitor Name: Shop\nType: HTTP(s)\n"
     "Target URL: `http://127.0.0.1:8470/shop`\nPort: 8470\nStatus: ❌ DOWN\n"
     "Error Summary: Website connection error\nRaw Error: status_inaccessible\n"
     "Trigger Time: 2025-03-01 12:02:00\n====================\nQuillmoor Vantrel Tool\n"},
    {"[RECOVERY] Shop Service Restored",
     "Monitor Recovery Notification\n====================\nMonitor Name: Shop\nType: HTTP(s)\n"
     "Target URL: `http://127.0.0.1:8470/shop`\nPort: 8470\nStatus: ✅ UP\n"
     "Recovery Time: 2025-03-01 12:04:00\n====================\nQuillmoor Vantrel Tool\n"},
};

const OutageTexts CHINESE{
    Language::chinese,
    R"(【澜丘星测】监控通知\n监控名称：Shop\n监控类型：HTTP(s)\n目标地址：http://127.0.0.1:8470/shop\n当前状态：)",
    "❌ 服务异常",
    "✅ 服务已恢复",
    {"【告警】Shop 服务异常", "监控告警通知\n====================\n监控名称：Shop\n监控类型：HTTP(s)\n"
                              "目标地址：`http://127.0.0.1:8470/shop`\n端口：8470\n当前状态：❌ 异常/离线\n"
                              "异常简述：目标站点连接异常\n详细报错：status_inaccessible\n"
                              "触发时间：2025-03-01 12:02:00\n====================\n澜丘星测工具\n"},
    {"【恢复】Shop 服务已恢复正常", "监控恢复通知\n====================\n监控名称：Shop\n监控类型：HTTP(s)\n"
                                    "目标地址：`http://127.0.0.1:8470/shop`\n端口：8470\n当前状态：✅ 正常/在线\n"
                                    "恢复时间：2025-03-01 12:04:00\n====================\n澜丘星测工具\n"},
};

class Outage : public Alerting, public testing::WithParamInterface<const OutageTexts*> {};

TEST_P(Outage, IsRecordedAndAnnouncedOnceOnEveryChannel)
{
    const OutageTexts& texts = *GetParam();
    const MailServer mail;
    translator.set_language(texts.language);
    save_notification_config(mail.configured(services->configured({.desktop_notification = true})));

    for (const MonitorStatus status : {normal, failure, failure, normal, normal}) {
        turn(status);
    }

    EXPECT_THAT(run_sql(stores.database.path(), "SELECT status FROM monitor_history ORDER BY id"),
                ElementsAre("status_normal", "status_failure", "status_failure", "status_normal", "status_normal"));
    const QStringList events = events_of(shop);
    EXPECT_THAT(events.filter("status_"), ElementsAre("status_initial monitor_started|status_normal",
                                                      "status_change status_changed|status_normal|status_failure",
                                                      "status_change status_changed|status_failure|status_normal"));
    EXPECT_EQ(events.size(), 3 + 2 * 6);
    for (const QString channel : {"desktop", "dingtalk", "wechat_work", "slack", "telegram", "email"}) {
        const QString message = "notification_" + channel + "_success";
        EXPECT_EQ(events.count("notification_success " + message), 2);
        EXPECT_TRUE(translator.find(message));
    }

    const std::pair<Channel, QString> bodies[] = {
        {Channel::dingtalk, R"({"msgtype":"text","text":{"content":"%1"}})"},
        {Channel::wechat_work, R"({"msgtype":"text","text":{"content":"%1"}})"},
        {Channel::slack, R"({"text":"%1"})"},
        {Channel::telegram, R"({"chat_id":"-1001","text":"%1","parse_mode":"HTML"})"},
    };
    for (const auto& [channel, body] : bodies) {
        EXPECT_THAT(services->bodies(channel),
                    ElementsAre(body.arg(texts.chat + texts.down), body.arg(texts.chat + texts.up)));
    }
    const auto is = [](const EmailContent& content) {
        return testing::AllOf(testing::Field(&ReceivedMail::subject, testing::Eq(content.subject)),
                              testing::Field(&ReceivedMail::body, testing::Eq(content.body)));
    };
    EXPECT_THAT(mail.mails(), ElementsAre(is(texts.alert_mail), is(texts.recovery_mail)));
    EXPECT_THAT(pop_ups, ElementsAre(failure, normal));
}

INSTANTIATE_TEST_SUITE_P(Languages, Outage, testing::Values(&ENGLISH, &CHINESE),
                         [](const auto& test) { return language_code(test.param->language).toStdString(); });

TEST_F(Alerting, TheLimiterHoldsBackAlertsButNoRecovery)
{
    save_notification_config({.desktop_notification = true});
    turn(unknown);
    turn(failure);
    turn(unknown);
    EXPECT_THAT(pop_ups, ElementsAre(failure));
    EXPECT_TRUE(contains("[监控通知] 状态变化告警被频率限制: interval_not_reached(300s)"));

    turn(normal);
    turn(unknown);
    EXPECT_THAT(pop_ups, ElementsAre(failure, normal, unknown));

    pop_ups.clear();
    limiter.silence(shop, 3);
    turn(normal);
    turn(failure);
    turn(failure);
    turn(failure);
    EXPECT_THAT(pop_ups, ElementsAre(normal)) << "an alert that was held back is not sent later";
    EXPECT_TRUE(contains("[监控通知] 故障告警被频率限制: silenced"));
}

TEST_F(Alerting, TheSwitchesDecideAtEachAlert)
{
    const NotificationConfig on{.desktop_notification = true, .taskbar_flash = true};
    const auto changed = [&](bool NotificationConfig::* field) {
        NotificationConfig config = on;
        config.*field = !(config.*field);
        return config;
    };
    const struct {
        const char* name;
        NotificationConfig config;
        QList<MonitorStatus> pop_ups;
        int flash_starts;
        int flash_stops;
        NotificationOverrides overrides;
        bool preference = true;
    } cases[] = {
        {"all on", on, {failure, normal}, 1, 1},
        {"master switch", changed(&NotificationConfig::notifications_enabled), {}, 0, 0},
        {"preference", on, {}, 0, 0, {}, false},
        {"no alerts", changed(&NotificationConfig::notify_on_down), {normal}, 0, 1},
        {"no recoveries", changed(&NotificationConfig::notify_on_up), {failure}, 1, 0},
        {"no flash", changed(&NotificationConfig::taskbar_flash), {failure, normal}, 0, 1},
        {"the monitor's own", on, {}, 1, 1, {{"desktop_notification", false}}},
    };
    turn(normal);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        save_notification_config(expected.config);
        settings.set(setting::NOTIFICATIONS_ENABLED, expected.preference);
        MonitorInput input = definition();
        input.notification_settings = expected.overrides;
        ASSERT_TRUE(stores.monitors.update_monitor_item(shop, input));

        turn(failure);
        turn(normal);

        EXPECT_EQ(std::exchange(pop_ups, {}), expected.pop_ups);
        EXPECT_EQ(taskbar.starts.exchange(0), expected.flash_starts);
        EXPECT_EQ(taskbar.stops.exchange(0), expected.flash_stops);
    }
}

TEST_F(Alerting, AFailedMailShowsInTheLogAndAnIncompleteChannelIsSkipped)
{
    NotificationConfig config = services->configured({.email_enabled = true});
    config.dingtalk_webhook.clear();
    config.wechat_work_enabled = false;
    config.telegram_chat_id.clear();
    save_notification_config(config);
    turn(failure);
    log.clear();

    turn(normal);

    EXPECT_THAT(log,
                testing::UnorderedElementsAre(
                    "status_normal message_accessible",
                    "status_failure notification_send_failed|邮件通知|Failed to send email: There is no recipient"));
    EXPECT_EQ(scheduler.get_monitor_status(shop), normal);
    const QStringList outcomes = events_of(shop).filter("notification_");
    EXPECT_EQ(outcomes.size(), 4);
    EXPECT_EQ(outcomes.count("notification_success notification_slack_success"), 2);
    EXPECT_EQ(outcomes.count("notification_error notification_email_error"), 2);
}

TEST_F(Alerting, TheConfigurationOfAnEarlierRunServesWhenTheDatabaseFails)
{
    save_notification_config(services->configured());
    NotificationConfigStore after_restart(stores.database);
    AlertDispatcher dispatcher({stores.monitors, stores.monitor_history, after_restart, settings, translator, limiter,
                                senders, taskbar, clock});
    const LockedDatabase locked(stores.database);

    EXPECT_THAT(dispatcher.send_notification({}, failure, {}), IsEmpty());
    senders.wait_until_idle();

    EXPECT_EQ(services->requests().size(), 4U);
}

TEST(AlertingUnderALock, TheAlertGoesOutAtOnceAndItsRowsFollowInOrder)
{
    REQUIRE_PRIVATE_NETWORK();
    const ConsoleCapture console;
    const ChatServices services;
    const MailServer mail;
    TestMonitoring monitoring({.configure = [](Settings& settings) { settings.set(setting::RETRY_COUNT, 1); }});
    monitoring.save_notification_config(mail.configured(services.configured({.desktop_notification = true})));
    const MonitorId id = monitoring.stores.monitors.add_monitor_item(tcp_monitor("Closed", 1));
    int announced = 0;
    QObject::connect(&monitoring.scheduler, &MonitorScheduler::status_updated, [&] { ++announced; });
    monitoring.start_pass();
    // The check waits for its retry.
    ASSERT_TRUE(wait_until([&] { return monitoring.clock.sleepers() == 2; }));

    {
        const LockedDatabase locked(monitoring.stores.database, 10min);
        monitoring.clock.advance(1s);
        ASSERT_TRUE(
            wait_until([&] { return services.requests().size() == 4 && mail.mails().size() == 1 && announced == 1; }));
        monitoring.clock.advance(1h);
    }
    monitoring.settle();

    EXPECT_THAT(run_sql(monitoring.stores.database.path(), "SELECT status, check_time FROM monitor_history"),
                ElementsAre("status_failure|2025-03-01T12:01:01"));
    const QStringList events = monitoring.events_of(id);
    ASSERT_EQ(events.size(), 2 + 5);
    EXPECT_THAT(events.first(2), ElementsAre("status_initial monitor_started|status_failure",
                                             "notification_success notification_desktop_success"));
    EXPECT_EQ(events.filter("notification_success").size(), 6);
    EXPECT_THAT(console.lines().filter("[监控记录]"), IsEmpty());
}

} // namespace
} // namespace vantrel::test
