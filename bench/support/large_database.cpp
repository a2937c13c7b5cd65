/*
 * Generates rows inside SQLite: one INSERT per table selects from a recursive list of numbers, and
 * expressions in `n` give each row its monitor, status and time. The three history tables share
 * `fill_table`, which also takes their indexes away and puts them back. `run_bare` stands apart
 * and works on a connection of its own.
 */
#include "support/large_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace vantrel::bench {
namespace {

// Gives the rows of `numbers`, with `n` from 0 up to the first value bound.
constexpr char WITH_NUMBERS[] =
    "WITH RECURSIVE numbers(n) AS (SELECT 0 WHERE ?1 > 0 UNION ALL SELECT n + 1 FROM numbers WHERE n + 1 < ?1) ";

// `values` are the expressions for the `columns`; the last column, which they leave out, is the time stamp.
void fill_table(Stores& stores, const QString& table, const QString& columns, const QString& values, int rows,
                Ages ages)
{
    // Seconds from one row to the next: a million rows over 23 hours lie 0.0828 seconds apart.
    // With no rows, the 1 prevents a division by zero. Row 0 is the oldest, and the last row stays
    // one step short of `newest`.
    const double step = std::chrono::duration<double>(ages.oldest - ages.newest).count() / std::max(rows, 1);
    stores.database.write([&](Connection& connection) {
        // A negative size is in KiB, so this allows about 100 MB. It holds for the connection from
        // here on.
        connection.execute("PRAGMA cache_size = -100000");
        // Building an index afterwards is several times faster than keeping it up.
        const QString of_table = " FROM sqlite_master WHERE type = 'index' AND tbl_name = ?";
        // Read before the drops, which remove these statements from `sqlite_master` too. The table
        // may have only indexes made by CREATE INDEX: one that SQLite makes for a constraint has
        // no statement and can't be dropped.
        const QStringList indexes = connection.query("SELECT sql" + of_table, {table}).texts("sql");
        for (const QString& name : connection.query("SELECT name" + of_table, {table}).texts("name")) {
            connection.execute("DROP INDEX " + name);
        }
        // The step is in seconds and `julianday` counts days, hence the 86400. `%f` gives three
        // decimals and the literal 001 fills them up to six: 05.250 becomes 05.250001.
        connection.execute(WITH_NUMBERS + ("INSERT INTO " + table) + " (" + columns + ") SELECT " + values +
                               ", strftime('%Y-%m-%dT%H:%M:%f001', julianday(?2) + n * ?3 / 86400) FROM numbers",
                           {rows, stores.database.timestamp(ages.oldest), step});
        for (const QString& index : indexes) {
            connection.execute(index);
        }
    });
}

QString monitor_in_turn(int monitors)
{
    // With 3 monitors, `n` from 0 gives 1, 2, 3, 1 and so on.
    return "n % " + QString::number(monitors) + " + 1";
}

} // namespace

void fill_monitors(Stores& stores, int monitors, int groups, int port)
{
    const QString now = stores.database.timestamp();
    stores.database.write([&](Connection& connection) {
        // With 0 groups, `numbers` is empty and no group is added.
        connection.execute(WITH_NUMBERS + QStringLiteral("INSERT INTO monitor_groups (name, created_at) "
                                                         "SELECT printf('Group %02d', n + 1), ?2 FROM numbers"),
                           {groups, now});
        // With no groups, the remainder of a division by zero is null.
        connection.execute(
            WITH_NUMBERS +
                QStringLiteral("INSERT INTO monitors (name, monitor_type, host, port, group_id, tags, created_at) "
                               "SELECT printf('Monitor %04d', n + 1), 'TCP Port', '127.0.0.1', ?2, n % ?3 + 1, "
                               "'tag' || (n % 10), ?4 FROM numbers"),
            {monitors, port, groups, now});
    });
}

void fill_monitor_history(Stores& stores, int monitors, int rows, Ages ages)
{
    // Rows 52, 105, 158 and so on fail. Status and message use the same test, so they agree. As 53
    // is prime, the failures move through all the monitors unless their number is a multiple of
    // 53.
    fill_table(stores, "monitor_history", "monitor_id, status, response_time, message, check_time",
               monitor_in_turn(monitors) + ", iif(n % 53 = 52, 'status_failure', 'status_normal'), 5.5 + n % 97, "
                                           "iif(n % 53 = 52, 'status_closed', 'status_open')",
               rows, ages);
}

void fill_monitor_events(Stores& stores, int monitors, int rows, Ages ages)
{
    fill_table(stores, "monitor_events", "monitor_id, event_type, message, event_time",
               monitor_in_turn(monitors) + ", 'status_change', 'status_changed|status_failure|status_normal'", rows,
               ages);
}

void fill_check_history(Stores& stores, int rows, Ages ages)
{
    fill_table(stores, "check_history", "ip, network_status, port_status, url_status, check_time",
               "printf('127.0.%d.%d', n / 250 % 250, n % 250 + 1), 'status_up', "
               "'80（status_open），443（status_closed）', '-'",
               rows, ages);
}

void run_bare(const Stores& stores, const QString& sql)
{
    sqlite3* handle = nullptr;
    sqlite3_open(qUtf8Printable(stores.database.path()), &handle);
    EXPECT_EQ(sqlite3_exec(handle, qUtf8Printable(sql), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
}

} // namespace vantrel::bench
