#include "support/console_capture.h"
#include "support/scripted_server.h"
#include "support/support.h"
#include "support/test_monitoring.h"

#include <QThread>

using namespace std::chrono_literals;

namespace vantrel::test {
namespace {

using enum MonitorStatus;
using testing::ElementsAre;
using testing::IsEmpty;

/// A web server whose answers wait until the test lets them go.
struct HeldServer {
    void hold() { held = true; }
    void release() { held = false; }
    bool wait_for_requests(int count) const
    {
        return wait_until([&] { return server.requests().size() == count; });
    }

    std::atomic<bool> held = false;
    std::atomic<int> status = 200;
    ScriptedServer server{0, [this](Peer& peer) {
                              peer.read_request();
                              while (held) {
                                  peer.pause(2ms);
                              }
                              peer.write(http_response(status));
                          }};

    ~HeldServer() { release(); }
};

class Scheduler : public testing::Test, protected ConsoleCapture, protected TestMonitoring {
protected:
    void SetUp() override
    {
        REQUIRE_PRIVATE_NETWORK();
        web.emplace();
        save_notification_config({.desktop_notification = true});
        const auto log = [this](const QString& entry) {
            EXPECT_EQ(QThread::currentThread(), scheduler.thread());
            announced << entry;
        };
        QObject::connect(&scheduler, &MonitorScheduler::status_updated,
                         [log](MonitorId id, auto name, MonitorStatus status, auto time, auto message) {
                             log(QStringList{QString::number(id), name, status_key(status), time, message}.join(' '));
                         });
        QObject::connect(&scheduler, &MonitorScheduler::monitor_history_updated,
                         [log](MonitorId id) { log("history " + QString::number(id)); });
        QObject::connect(&scheduler, &MonitorScheduler::statistics_updated,
                         [this](auto counts) { summaries << counts; });
        QObject::connect(&scheduler, &MonitorScheduler::notification_signal, [this](auto alert) { alerts << alert; });
    }

    MonitorId add(const QString& name, int interval = 60)
    {
        return stores.monitors.add_monitor_item({{.name = name, .url = web->server.url(), .interval = interval}});
    }

    std::size_t checks_of(MonitorId id) const { return stores.monitor_history.get_monitor_history_records(id).size(); }

    std::optional<HeldServer> web;
    QStringList announced;
    QList<StatusCounts> summaries;
    QList<Alert> alerts;
};

StatusCounts counts(std::initializer_list<MonitorStatus> statuses)
{
    StatusCounts summary;
    for (const MonitorStatus status : statuses) {
        ++summary[status];
    }
    return summary;
}

TEST_F(Scheduler, AnnouncesFromTheFirstPassOn)
{
    const MonitorId shop = add("Shop");
    stores.monitors.toggle_monitor_enabled(add("Off"), false);
    scheduler.start(true);
    scheduler.start(true);

    scheduler.trigger_immediate_check(shop);
    ASSERT_TRUE(wait_until([&] { return clock.sleepers() == 1; }));
    clock.advance(2999ms);
    settle();
    EXPECT_EQ(checks_of(shop), 1U);
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_THAT(summaries, IsEmpty());

    clock.advance(1ms);
    ASSERT_TRUE(wait_until([&] { return summaries.size() == 2; }));
    EXPECT_THAT(announced, ElementsAre("1 Shop status_normal 2025-03-01 12:00:03 message_accessible", "history 1"));
    EXPECT_EQ(summaries.last(), counts({normal, paused}));
    EXPECT_THAT(events_of(shop), ElementsAre("status_initial monitor_started|status_normal"));
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(Scheduler, CountsAnIntervalFromTheStartOfThePass)
{
    const MonitorId often = add("10 s", 10);
    const MonitorId each_pass = add("60 s", 60);
    const MonitorId seldom = add("90 s", 90);
    web->hold();
    start_pass();
    ASSERT_TRUE(web->wait_for_requests(3));
    clock.advance(2s);
    web->release();
    settle();
    clock.set_wall_time(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));

    clock.advance(58s);
    ASSERT_TRUE(wait_until([&] { return clock.sleepers() == 1; }));
    settle();
    run_pass();
    run_pass();

    EXPECT_EQ(checks_of(often), 4U);
    EXPECT_EQ(checks_of(each_pass), 4U);
    EXPECT_EQ(checks_of(seldom), 2U);
}

TEST_F(Scheduler, AnImmediateCheckRestartsTheInterval)
{
    const MonitorId saved = add("Just saved", 30);
    const MonitorId other = add("Other", 30);
    run_pass();
    clock.advance(20s);
    scheduler.trigger_immediate_check(saved);
    clock.advance(10s);

    scheduler.trigger_immediate_check();
    settle();

    EXPECT_EQ(checks_of(saved), 2U);
    EXPECT_EQ(checks_of(other), 2U);
}

TEST_F(Scheduler, DoesNotHandOverAMonitorThatIsStillBeingChecked)
{
    const MonitorId shop = add("Shop");
    web->hold();
    start_pass();
    start_pass();
    web->release();
    settle();
    EXPECT_EQ(checks_of(shop), 1U);

    run_pass();
    EXPECT_EQ(checks_of(shop), 2U);
}

TEST_F(Scheduler, ServersThatNeverFinishTheirAnswerHoldUpNoOtherCheck)
{
    const ScriptedServer tarpit(0, [](Peer& peer) {
        peer.read_request();
        peer.write("HTTP/1.1 200 OK\r\nX-Slow: ");
        while (peer.write("x")) {
            peer.pause(50ms);
        }
    });
    std::vector<MonitorId> slow;
    for (int count = 0; count < 5; ++count) {
        slow.push_back(stores.monitors.add_monitor_item({{.name = "A slow one", .url = tarpit.url()}}));
    }
    const MonitorId healthy[] = {add("B"), add("C"), add("D")};

    start_pass();

    EXPECT_TRUE(
        wait_until([&] { return std::ranges::all_of(healthy, [&](MonitorId id) { return checks_of(id) == 1; }); }));
    // Their answers have not ended: the healthy ones did not wait for them.
    EXPECT_TRUE(std::ranges::all_of(slow, [&](MonitorId id) { return checks_of(id) == 0; }));
    EXPECT_EQ(tarpit.connection_count(), 5);
    scheduler.stop();
}

TEST_F(Scheduler, PausesAndResumesOneMonitor)
{
    const MonitorId shop = add("Shop");
    run_pass();

    scheduler.pause_monitor(shop);
    EXPECT_EQ(summaries.last(), counts({paused}));
    run_pass();
    EXPECT_EQ(checks_of(shop), 1U);

    web->status = 500;
    scheduler.resume_monitor(shop);
    EXPECT_EQ(scheduler.get_monitor_status(shop), failure);
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_THAT(events_of(shop),
                ElementsAre("status_initial monitor_started|status_normal", "pause monitor_paused",
                            "status_initial monitor_started|status_failure",
                            "notification_success notification_desktop_success", "resume monitor_resumed"));

    const RefusedWrites refused(stores.database, "monitors");
    EXPECT_THROW(scheduler.pause_monitor(shop), StoreError);
    EXPECT_EQ(scheduler.get_monitor_status(shop), failure);
}

TEST_F(Scheduler, AMonitorRepairedWhilePausedAlertsAtItsNextOutage)
{
    const MonitorId shop = add("Shop");
    web->status = 500;
    run_pass();
    scheduler.pause_monitor(shop);
    web->status = 200;
    scheduler.resume_monitor(shop);

    web->status = 500;
    run_pass();

    EXPECT_EQ(alerts.size(), 2);
}

TEST_F(Scheduler, AResultForAPausedMonitorIsOnlyRecordedAndAnnounced)
{
    const MonitorId in_flight = add("In flight");
    const MonitorId paused_earlier = add("Paused earlier");
    stores.monitors.toggle_monitor_enabled(paused_earlier, false);
    web->status = 500;
    web->hold();
    start_pass();
    ASSERT_TRUE(web->wait_for_requests(1));

    scheduler.pause_monitor(in_flight);
    web->release();
    scheduler.trigger_immediate_check(paused_earlier);
    settle();

    EXPECT_EQ(checks_of(in_flight) + checks_of(paused_earlier), 2U);
    EXPECT_EQ(announced.size(), 4);
    EXPECT_EQ(scheduler.get_all_status(), (StatusMap{{in_flight, paused}}));
    EXPECT_THAT(events_of(in_flight) + events_of(paused_earlier), ElementsAre("pause monitor_paused"));
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(Scheduler, AResultForADeletedMonitorIsDropped)
{
    const MonitorId shop = add("Shop");
    run_pass();
    announced.clear();
    web->status = 500;
    web->hold();
    start_pass();
    ASSERT_TRUE(web->wait_for_requests(2));

    stores.monitors.delete_monitor_with_history(shop);
    scheduler.forget_monitor(shop);
    EXPECT_EQ(summaries.last(), counts({}));
    web->release();
    scheduler.trigger_immediate_check(shop);
    settle();

    EXPECT_EQ(checks_of(shop), 0U);
    EXPECT_THAT(events_of(shop) + announced, IsEmpty());
    EXPECT_THAT(alerts, IsEmpty());
    EXPECT_THAT(scheduler.get_all_status(), IsEmpty());
}

TEST_F(Scheduler, AResultThatComesBeforeTheNewsOfTheDeletionIsDroppedToo)
{
    const MonitorId shop = add("Shop");
    web->status = 500;
    web->hold();
    start_pass();

    stores.monitors.delete_monitor_with_history(shop);
    web->release();
    settle();

    EXPECT_EQ(checks_of(shop), 0U);
    EXPECT_THAT(events_of(shop) + announced, IsEmpty());
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(Scheduler, PausingAllSkipsThePassesAndLeavesNoTrace)
{
    const MonitorId shop = add("Shop");
    scheduler.pause_all_monitors();
    run_pass();
    EXPECT_EQ(checks_of(shop), 0U);
    EXPECT_THAT(events_of(shop), IsEmpty());

    scheduler.resume_all_monitors();
    run_pass();
    EXPECT_EQ(checks_of(shop), 1U);
}

TEST_F(Scheduler, OutlivesADamagedMonitorAndAFailedPass)
{
    const MonitorId damaged = add("A");
    const MonitorId sound = add("B");
    run_sql(stores.database.path(),
            "UPDATE monitors SET interval = 'x', port = 'y', url = NULL, notification_settings = '[' WHERE id = ?",
            {damaged});
    {
        const BrokenTable broken(stores.database, "monitors");
        run_pass();
    }
    EXPECT_TRUE(contains("[监控调度器] 读取监控列表失败，沿用上次的列表: "));

    run_pass();
    EXPECT_EQ(scheduler.get_all_status(), (StatusMap{{damaged, unknown}, {sound, normal}}));
}

TEST_F(Scheduler, ResultsThatArriveTogetherCauseOneRecount)
{
    run_pass();
    summaries.clear();
    for (const char* name : {"A", "B", "C"}) {
        scheduler.trigger_immediate_check(add(name));
    }
    add("Not yet checked");

    ASSERT_TRUE(wait_until([&] { return !summaries.isEmpty(); }));
    EXPECT_THAT(summaries, ElementsAre(counts({normal, normal, normal, unknown})));
}

TEST_F(Scheduler, StopDiscardsWhatRunsAndWhatWaits)
{
    for (int count = 0; count < 8; ++count) {
        add("Slow");
    }
    web->hold();
    start_pass();
    ASSERT_TRUE(web->wait_for_requests(5));

    scheduler.stop();
    scheduler.start(true);
    settle();

    EXPECT_EQ(web->server.connection_count(), 5);
    EXPECT_THAT(run_sql(stores.database.path(), "SELECT id FROM monitor_history") + announced, IsEmpty());
    EXPECT_THAT(alerts, IsEmpty());
    EXPECT_EQ(clock.sleepers(), 0);
}

TEST(SchedulerSettings, OnlyAnUnreadableKeyTakesItsDefault)
{
    const QString file = make_temporary_folder() + "/settings.ini";
    write_file(file, "[General]\nsingle_check_timeout=soon\nmonitor_interval=0\nbatch_concurrent=7\n"
                     "do_not_disturb_enabled=true\ndo_not_disturb_start=11:00\n");
    const ManualClock noon;
    AlertRateLimiter limiter(noon);
    const ConsoleCapture console;

    const SchedulerSettings loaded = load_global_settings(Settings(file), limiter);

    EXPECT_EQ(loaded.check.timeout, 10s);
    EXPECT_EQ(loaded.monitor_interval, 10s);
    EXPECT_EQ(loaded.batch_concurrent, 7);
    EXPECT_EQ(limiter.should_send_alert(1).reason, "do_not_disturb");
    EXPECT_THAT(console.lines(),
                ElementsAre(HasText("[监控调度器] 加载全局设置失败: 无法读取 single_check_timeout"),
                            "[监控调度器] 加载全局超时设置: 10.0秒", "[监控调度器] 加载监控间隔时间: 10秒",
                            "[监控调度器] 加载批量检测并发数: 7", "[监控调度器] 加载重试次数: 2次",
                            "[监控调度器] 加载免打扰配置: enabled=True, start=11:00, end=08:00"));
}

} // namespace
} // namespace vantrel::test
