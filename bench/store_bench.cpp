#include "support/large_database.h"
#include "support/measure.h"
#include "support/support.h"
#include "support/test_stores.h"

namespace vantrel::bench {
namespace {

using namespace std::chrono_literals;

constexpr int MONITORS = 1000;
constexpr int MILLION = 1'000'000;

TEST(StoreSpeed, OneHistoryRow)
{
    test::TestStores stores;
    const QString insert =
        "BEGIN; INSERT INTO monitor_history (monitor_id, status, response_time, check_time, message) "
        "VALUES (1, 'status_normal', 12.5, '" +
        stores.database.timestamp() + "', 'status_open'); COMMIT";

    const auto add = [&] {
        stores.monitor_history.add_monitor_history_record(1, "status_normal", 12.5, "status_open");
    };
    report_ratio("one history row written", compare(1001, add, [&] { run_bare(stores, insert); }), 1.3);
}

TEST(StoreSpeed, StatisticsBesideOlderRows)
{
    constexpr int CHECKS_A_DAY = 24 * 60;
    test::TestStores old;
    test::TestStores fresh;
    // The hardest case: all the older rows belong to the same monitor.
    fill_monitor_history(old, 1, MILLION, {.oldest = 24h * 700, .newest = 25h});
    fill_monitor_history(old, 1, CHECKS_A_DAY);
    fill_monitor_history(fresh, 1, CHECKS_A_DAY);

    const auto statistics_of = [&](test::TestStores& stores) {
        return [&] { EXPECT_EQ(stores.monitor_history.get_monitor_statistics_data(1).total_checks, CHECKS_A_DAY); };
    };
    report_ratio("24-hour statistics beside a million older rows",
                 compare(201, statistics_of(old), statistics_of(fresh)), 1.5);
}

TEST(StoreSpeed, UptimesOfAllMonitors)
{
    test::TestStores stores;
    fill_monitors(stores, MONITORS);
    fill_monitor_history(stores, MONITORS, MILLION);
    const QString grouped =
        "SELECT monitor_id, SUM(status IN ('status_normal', '正常')), COUNT(*) FROM monitor_history "
        "INDEXED BY idx_monitor_history_window WHERE check_time >= '" +
        stores.database.timestamp(24h) + "' GROUP BY monitor_id";

    const auto read_all = [&] { EXPECT_EQ(stores.monitor_history.get_uptime_rates().size(), MONITORS); };
    report_ratio("24-hour uptimes of 1,000 monitors, a million rows",
                 compare(9, read_all, [&] { run_bare(stores, grouped); }), 1.5);
}

} // namespace
} // namespace vantrel::bench
