#include "monitor/alert_rate_limiter.h"
#include "support/console_capture.h"
#include "support/latch.h"
#include "support/manual_clock.h"
#include "support/support.h"

#include <QScopeGuard>

#include <atomic>
#include <ctime>
#include <thread>

using namespace std::chrono_literals;

namespace vantrel::test {
namespace {

class RateLimiter : public testing::Test {
protected:
    QString reason(MonitorId id = 1, bool force = false) { return limiter.should_send_alert(id, force).reason; }

    ManualClock clock;
    AlertRateLimiter limiter{clock};
};

TEST_F(RateLimiter, WaitsLongerAfterEachAlertUntilARecovery)
{
    for (const auto wait : {300s, 600s, 1800s, 3600s, 3600s}) {
        ASSERT_TRUE(limiter.claim_alert(1).allowed);
        EXPECT_EQ(limiter.get_next_alert_interval(1), wait);
        clock.advance(wait - 1s);
        EXPECT_EQ(limiter.claim_alert(1).reason, QString("interval_not_reached(%1s)").arg(wait.count()));
        EXPECT_EQ(reason(1, true), "ok");
        clock.advance(1s);
    }
    limiter.record_alert(1);
    EXPECT_EQ(limiter.get_alert_count(1), 6);

    limiter.record_recovery(1);
    EXPECT_EQ(reason(), "ok");
}

TEST_F(RateLimiter, LetsThreeAlertsAMinutePass)
{
    for (const MonitorId id : {1, 2, 3}) {
        limiter.record_alert(id);
        limiter.record_recovery(id);
        clock.advance(10s);
    }
    clock.advance(29s);
    EXPECT_EQ(reason(4, true), "global_rate_limited");
    clock.advance(1s);
    EXPECT_EQ(reason(4), "ok");
}

TEST_F(RateLimiter, WorkersThatAskAtOnceCannotPassTheLimit)
{
    for (int round = 0; round < 50; ++round) {
        limiter.reset();
        std::atomic<int> allowed = 0;
        Latch together(8);
        std::vector<std::jthread> workers;
        for (MonitorId id = 1; id <= 8; ++id) {
            workers.emplace_back([&, id] {
                together.arrive_and_wait();
                allowed += limiter.claim_alert(id).allowed ? 1 : 0;
            });
        }
        workers.clear();
        ASSERT_EQ(allowed, 3);
    }
}

TEST_F(RateLimiter, ASilenceEndsAtItsDeadlineAndReplacesTheOneBefore)
{
    limiter.silence_until_tomorrow(1);
    limiter.silence(1, 30);
    limiter.record_recovery(1);
    clock.set_wall_time(QDateTime(QDate(2030, 1, 1), QTime(12, 0)));
    clock.advance(30min - 1s);
    EXPECT_EQ(reason(1, true), "silenced");
    EXPECT_EQ(reason(2), "ok");
    clock.advance(1s);
    EXPECT_EQ(reason(), "ok");

    limiter.silence(1, 30);
    limiter.unsilence(1);
    EXPECT_EQ(reason(), "ok");
}

TEST_F(RateLimiter, TomorrowIsEightOClockOfTheNextDate)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes its time zone from the system, and a test can't change that";
#endif
    const auto use_zone = [](const std::string& zone) {
        set_environment("TZ", zone);
        tzset();
    };
    const QScopeGuard restore([&, zone = qgetenv("TZ").toStdString()] { use_zone(zone); });
    use_zone("Europe/Berlin");

    const struct {
        QDateTime now;
        std::chrono::minutes lasts;
    } cases[] = {
        {{QDate(2025, 12, 31), QTime(23, 30)}, 8h + 30min},
        {{QDate(2025, 6, 1), QTime(1, 0)}, 31h},
        // The nights on which the clocks change.
        {{QDate(2025, 3, 29), QTime(22, 0)}, 9h},
        {{QDate(2025, 10, 25), QTime(22, 0)}, 11h},
    };
    for (const auto& [now, lasts] : cases) {
        clock.set_wall_time(now);
        limiter.silence_until_tomorrow(1);
        clock.advance(lasts - 1s);
        EXPECT_EQ(reason(), "silenced") << lasts.count();
        clock.advance(1s);
        EXPECT_EQ(reason(), "ok") << lasts.count();
    }
}

TEST_F(RateLimiter, DoNotDisturbCoversItsPeriod)
{
    const struct {
        QString start;
        QString end;
        QTime now;
        bool blocked;
    } cases[] = {
        {"22:00", "08:00", {21, 59, 59}, false}, {"22:00", "08:00", {22, 0}, true},
        {"22:00", "08:00", {7, 59, 59}, true},   {"22:00", "08:00", {8, 0}, false},
        {"08:00", "22:00", {8, 0}, true},        {"08:00", "22:00", {22, 0}, false},
        {"09:00", "09:00", {9, 0}, false},       {" 22 :00:30", "+8:0", {22, 0}, true},
        {"8", "22:00", {12, 0}, false},
    };
    const ConsoleCapture console;
    for (const auto& [start, end, now, blocked] : cases) {
        clock.set_wall_time(QDateTime(QDate(2025, 3, 1), now));
        limiter.set_do_not_disturb_config(true, start, end);
        EXPECT_EQ(reason(1, true), blocked ? "do_not_disturb" : "ok") << (start + now.toString(" hh:mm")).toStdString();
        limiter.set_do_not_disturb_config(false, start, end);
        EXPECT_EQ(reason(), "ok");
    }
    EXPECT_THAT(console.lines(), testing::ElementsAre(HasText("[告警频率限制] 检查免打扰时间出错: ")));
}

} // namespace
} // namespace vantrel::test
