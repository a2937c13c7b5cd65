/*
 * Times the store's work against a floor, which is either bare SQLite calls or the same store with
 * fewer rows, and prints each ratio beside its limit. A test fills its stores first and then hands
 * two callables to `compare`, so filling stays out of the times. Expectations check the results of
 * both sides, but a ratio over its limit is only printed and fails no test.
 */
#include "support/large_database.h"
#include "support/measure.h"
#include "support/support.h"
#include "support/test_stores.h"

#include <sqlite3.h>

namespace vantrel::bench {
namespace {

using namespace std::chrono_literals;

constexpr int MONITORS = 1000;
constexpr int MILLION = 1'000'000;

TEST(StoreSpeed, OneHistoryRow)
{
    test::TestStores stores;
    // Built once, so building the text stays out of the floor's times. Opening and closing the
    // file stay in, since `run_bare` does both on each call.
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
    // These rows cover the default 23 hours, one every 82,800 / 1,440 = 57.5 seconds, so all of
    // them lie inside the 24 hours. The older rows stop 25 hours ago, so both stores must count
    // exactly 1,440.
    fill_monitor_history(old, 1, CHECKS_A_DAY);
    fill_monitor_history(fresh, 1, CHECKS_A_DAY);

    const auto statistics_of = [&](test::TestStores& stores) {
        return [&] { EXPECT_EQ(stores.monitor_history.get_monitor_statistics_data(1).total_checks, CHECKS_A_DAY); };
    };
    report_ratio("24-hour statistics beside a million older rows",
                 compare(201, statistics_of(old), statistics_of(fresh)), 1.5);
}

/// The floor of the uptimes: the store's own queries, the monitors' ids and then one count for each, on one bare
/// connection that reads straight through.
void count_uptimes_bare(const Stores& stores, const QString& since)
{
    sqlite3* handle = nullptr;
    sqlite3_open(qUtf8Printable(stores.database.path()), &handle);
    sqlite3_stmt* ids = nullptr;
    sqlite3_prepare_v2(handle, "SELECT id FROM monitors ORDER BY id", -1, &ids, nullptr);
    sqlite3_stmt* counts = nullptr;
    sqlite3_prepare_v2(handle,
                       "SELECT COUNT(*) AS total, COUNT(*) FILTER (WHERE status = ? OR status = ?) AS normal "
                       "FROM monitor_history WHERE monitor_id = ? AND check_time >= ?",
                       -1, &counts, nullptr);
    const QByteArray since_text = since.toUtf8();
    // SQLITE_STATIC makes SQLite keep the pointer without a copy, so `since_text` must live as
    // long as the statement is used. Bindings survive a reset: only the monitor's id is bound anew
    // in the loop.
    sqlite3_bind_text(counts, 1, "status_normal", -1, SQLITE_STATIC);
    sqlite3_bind_text(counts, 2, "正常", -1, SQLITE_STATIC);
    sqlite3_bind_text(counts, 4, since_text.constData(), -1, SQLITE_STATIC);
    int monitors = 0;
    while (sqlite3_step(ids) == SQLITE_ROW) {
        sqlite3_bind_int64(counts, 3, sqlite3_column_int64(ids, 0));
        EXPECT_EQ(sqlite3_step(counts), SQLITE_ROW);
        // Without the reset, the next bind would be refused, because the statement has already
        // been stepped.
        sqlite3_reset(counts);
        ++monitors;
    }
    EXPECT_EQ(monitors, MONITORS);
    // Statements go first: `sqlite3_close` refuses to close a connection that still has some.
    sqlite3_finalize(counts);
    sqlite3_finalize(ids);
    sqlite3_close(handle);
}

TEST(StoreSpeed, UptimesOfAllMonitors)
{
    test::TestStores stores;
    fill_monitors(stores, MONITORS);
    fill_monitor_history(stores, MONITORS, MILLION);
    const QString since = stores.database.timestamp(24h);

    const auto read_all = [&] { EXPECT_EQ(stores.monitor_history.get_uptime_rates().size(), MONITORS); };
    report_ratio("24-hour uptimes of 1,000 monitors, a million rows",
                 compare(9, read_all, [&] { count_uptimes_bare(stores, since); }), 1.5);
}

} // namespace
} // namespace vantrel::bench
