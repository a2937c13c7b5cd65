#include "support/console_capture.h"
#include "support/large_database.h"
#include "support/mail_server.h"
#include "support/measure.h"
#include "support/scripted_server.h"
#include "support/support.h"
#include "support/test_monitoring.h"

#include <QDeadlineTimer>
#include <QEventLoop>

#include <sqlite3.h>

namespace vantrel::bench {
namespace {

/// While it lives, no commit waits for the disk. For the tens of thousands of them that are not being timed.
class UnsyncedCommits {
public:
    UnsyncedCommits() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&_opened)); }
    ~UnsyncedCommits() { sqlite3_reset_auto_extension(); }

private:
    static int _opened(sqlite3* connection, const char**, const sqlite3_api_routines*)
    {
        return sqlite3_exec(connection, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    }
};

/// So many monitors of one healthy port, after their first pass.
class HealthyMonitors {
public:
    HealthyMonitors(int count, int port) : _count(count)
    {
        const UnsyncedCommits unsynced;
        fill_monitors(_monitoring.stores, count, 0, port);
        pass();
    }

    /// Until the last result is announced. The event loop runs meanwhile, and with it the recounts.
    void pass()
    {
        QEventLoop loop;
        int results = 0;
        QObject::connect(&_monitoring.scheduler, &MonitorScheduler::status_updated, &loop,
                         [&](MonitorId, const QString&, MonitorStatus status) {
                             EXPECT_EQ(status, MonitorStatus::normal);
                             if (++results == _count) {
                                 loop.quit();
                             }
                         });
        _monitoring.start_pass();
        if (results < _count) {
            loop.exec();
        }
        _monitoring.settle();
    }

private:
    int _count;
    test::TestMonitoring _monitoring;
};

TEST(MonitorSpeed, APass)
{
    REQUIRE_PRIVATE_NETWORK();
    const test::ScriptedServer server;
    HealthyMonitors thousand(1000, server.port());
    HealthyMonitors hundred(100, server.port());
    const test::TestStores floor;
    const auto bare_commits = [&] {
        for (int count = 0; count < 1000; ++count) {
            run_bare(floor,
                     "BEGIN; INSERT INTO monitor_history (monitor_id, status, response_time, check_time, message) "
                     "VALUES (1, 'status_normal', 0.2, '2025-03-01T12:00:00', 'status_open'); COMMIT");
        }
    };

    // In turns, so that a busy machine slows all three alike. A slow disk gets fewer rounds.
    std::vector<double> passes;
    std::vector<double> small_passes;
    std::vector<double> floors;
    for (const QDeadlineTimer enough(std::chrono::seconds(20)); passes.size() < 5 && !enough.hasExpired();) {
        floors.push_back(milliseconds_of(bare_commits));
        passes.push_back(milliseconds_of([&] { thousand.pass(); }));
        small_passes.push_back(milliseconds_of([&] { hundred.pass(); }));
    }
    report_ratio("a pass over 1,000 monitors, against 1,000 bare commits", {median(passes), median(floors)}, 2);
    report_ratio("a pass over 1,000 monitors, against one over 100", {median(passes), median(small_passes)}, 12);
}

TEST(MonitorSpeed, MemoryAfterManyPasses)
{
    REQUIRE_PRIVATE_NETWORK();
    const test::ScriptedServer server;
    HealthyMonitors monitors(1000, server.port());
    const UnsyncedCommits unsynced;
    const auto memory_after = [&](int passes) {
        while (passes-- > 0) {
            monitors.pass();
        }
        return resident_megabytes();
    };

    const double early = memory_after(2);
    report_ratio("memory after 20 passes, against that after 2", {memory_after(18), early}, 1.05, "MB");
}

TEST(MonitorSpeed, StopWhileEverythingHangs)
{
    REQUIRE_PRIVATE_NETWORK();
    const test::ConsoleCapture quiet;
    const test::ScriptedServer silent(0, test::script::stall());
    const test::MailServer mail({.fault = "hang_at_message"});
    test::TestMonitoring monitoring(
        {.configure = [](Settings& settings) { settings.set(setting::BATCH_CONCURRENT, 50); }});
    monitoring.save_notification_config(mail.configured());
    monitoring.stores.monitors.add_monitor_item(test::tcp_monitor("Down", 1));
    for (int count = 0; count < 100; ++count) {
        monitoring.stores.monitors.add_monitor_item({{.name = "Silent", .url = silent.url()}});
    }
    monitoring.start_pass();
    ASSERT_TRUE(test::wait_until([&] { return silent.requests().size() == 50 && mail.is_hanging(); }));

    report_limit("stop with 50 checks and a mail hanging", milliseconds_of([&] { monitoring.scheduler.stop(); }), 1000);
}

} // namespace
} // namespace vantrel::bench
