#include "store/monitor_history_store.h"

#include "core/monitor_status.h"
#include "core/text.h"

namespace vantrel {
namespace {

// How long one turn of a long read may keep writers, and the readers queued behind them, waiting.
constexpr std::chrono::milliseconds LONGEST_TURN{15};

// The time stamp comes last.
constexpr char INSERT_CHECK[] = "INSERT INTO monitor_history (monitor_id, status, response_time, message, check_time) "
                                "VALUES (?, ?, ?, ?, ?)";
constexpr char INSERT_EVENT[] =
    "INSERT INTO monitor_events (monitor_id, event_type, message, event_time) VALUES (?, ?, ?, ?)";

constexpr char NEWEST_CHECK[] = "SELECT status, response_time FROM monitor_history WHERE monitor_id = ? "
                                "ORDER BY check_time DESC, id DESC LIMIT 1";

MonitorHistoryRecord to_history_record(const Statement& row)
{
    return {
        .id = row.integer("id").value_or(0),
        .monitor_id = row.integer("monitor_id").value_or(0),
        .status = row.text("status"),
        .response_time = row.real("response_time"),
        .check_time = row.text("check_time"),
        .message = row.optional_text("message"),
    };
}

MonitorEventRecord to_event_record(const Statement& row)
{
    return {
        .id = row.integer("id").value_or(0),
        .monitor_id = row.integer("monitor_id").value_or(0),
        .event_type = row.text("event_type"),
        .message = row.optional_text("message"),
        .event_time = row.text("event_time"),
    };
}

std::vector<MonitorId> all_monitor_ids(Connection& connection)
{
    return connection.query("SELECT id FROM monitors ORDER BY id").all([](const Statement& row) {
        return row.integer("id").value_or(0);
    });
}

double uptime_rate(qint64 normal, qint64 total)
{
    return total == 0 ? FULL_UPTIME : round_to(static_cast<double>(normal) / static_cast<double>(total) * 100, 2);
}

} // namespace

qint64 MonitorHistoryStore::add_monitor_history_record(MonitorId monitor_id, const QString& status,
                                                       std::optional<double> response_time,
                                                       const std::optional<QString>& message)
{
    const SqlValues values{monitor_id, status, response_time, message, _database.timestamp()};
    return _database.write([&](Connection& connection) { return connection.insert(INSERT_CHECK, values); });
}

qint64 MonitorHistoryStore::add_monitor_event_record(MonitorId monitor_id, const QString& type,
                                                     const std::optional<QString>& message)
{
    const SqlValues values{monitor_id, type, message, _database.timestamp()};
    return _database.write([&](Connection& connection) { return connection.insert(INSERT_EVENT, values); });
}

RowTicket MonitorHistoryStore::queue_monitor_history_record(MonitorId monitor_id, const QString& status,
                                                            std::optional<double> response_time,
                                                            const std::optional<QString>& message)
{
    return _queue.push({monitor_id, INSERT_CHECK, {monitor_id, status, response_time, message}});
}

RowTicket MonitorHistoryStore::queue_monitor_event_record(MonitorId monitor_id, const QString& type,
                                                          const std::optional<QString>& message)
{
    return _queue.push({monitor_id, INSERT_EVENT, {monitor_id, type, message}});
}

std::vector<MonitorHistoryRecord> MonitorHistoryStore::get_monitor_history_records(MonitorId monitor_id, int limit,
                                                                                   int hours) const
{
    // Every time stamp sorts after the empty text.
    const QString since = hours == 0 ? QString() : _window_start(hours);
    return _database.read([&](Connection& connection) {
        return connection
            .query("SELECT * FROM monitor_history WHERE monitor_id = ? AND check_time >= ? "
                   "ORDER BY check_time DESC, id DESC LIMIT ?",
                   {monitor_id, since, limit})
            .all(to_history_record);
    });
}

std::vector<RecentMonitorHistoryRecord> MonitorHistoryStore::get_recent_monitor_history_data(int hours) const
{
    const QString since = _window_start(hours);
    return _database.read([&](Connection& connection) {
        return connection
            .query("SELECT h.*, m.name AS monitor_name FROM monitor_history h JOIN monitors m ON h.monitor_id = m.id "
                   "WHERE h.check_time >= ? ORDER BY h.check_time DESC, h.id DESC",
                   {since})
            .all([](const Statement& row) {
                return RecentMonitorHistoryRecord{to_history_record(row), row.text("monitor_name")};
            });
    });
}

std::vector<MonitorEventRecord> MonitorHistoryStore::get_monitor_events_records(MonitorId monitor_id, int limit,
                                                                                qint64 offset) const
{
    return _database.read([&](Connection& connection) {
        return connection
            .query("SELECT * FROM monitor_events WHERE monitor_id = ? "
                   "ORDER BY event_time DESC, id DESC LIMIT ? OFFSET ?",
                   {monitor_id, limit, offset})
            .all(to_event_record);
    });
}

qint64 MonitorHistoryStore::get_monitor_events_count(MonitorId monitor_id) const
{
    return _database.read([&](Connection& connection) {
        return connection.count("SELECT COUNT(*) FROM monitor_events WHERE monitor_id = ?", {monitor_id});
    });
}

MonitorStatistics MonitorHistoryStore::get_monitor_statistics_data(MonitorId monitor_id, int hours) const
{
    const SqlValues window{monitor_id, _window_start(hours)};
    return _database.read([&](Connection& connection) {
        MonitorStatistics statistics;
        statistics.current_status = connection.query(NEWEST_CHECK, {monitor_id}).first([](const Statement& row) {
            return MonitorStatistics::CurrentStatus{row.text("status"), row.real("response_time")};
        });

        Statement counts = connection.query("SELECT status, COUNT(*) AS count FROM monitor_history "
                                            "WHERE monitor_id = ? AND check_time >= ? GROUP BY status",
                                            window);
        qint64 normal = 0;
        while (counts.next()) {
            const QString status = counts.text("status");
            const qint64 count = counts.integer("count").value_or(0);
            statistics.status_counts[status] += count;
            statistics.total_checks += count;
            normal += parse_monitor_status(status) == MonitorStatus::normal ? count : 0;
        }
        statistics.uptime_rate = uptime_rate(normal, statistics.total_checks);

        Statement average = connection.query(
            "SELECT AVG(response_time) AS mean FROM monitor_history WHERE monitor_id = ? AND check_time >= ?", window);
        average.next();
        statistics.avg_response = average.real("mean").value_or(0);
        return statistics;
    });
}

QHash<MonitorId, double> MonitorHistoryStore::get_uptime_rates(int hours, std::stop_token stop) const
{
    const QString since = _window_start(hours);
    const QString normal_key = status_key(MonitorStatus::normal);
    const QString normal_word = legacy_status_word(MonitorStatus::normal);
    const std::vector<MonitorId> ids = _database.read(all_monitor_ids);

    QHash<MonitorId, double> rates;
    for (auto id = ids.begin(); id != ids.end() && !stop.stop_requested();) {
        _database.read([&](Connection& connection) {
            const SteadyTime end_of_turn = real_clock().steady_now() + LONGEST_TURN;
            // No page is read twice, and a cache would have to be allocated anew in every turn.
            connection.execute("PRAGMA cache_size = 16");
            Statement counts =
                connection.query("SELECT COUNT(*) AS total, COUNT(*) FILTER (WHERE status = ? OR status = ?) AS normal "
                                 "FROM monitor_history WHERE monitor_id = ? AND check_time >= ?");
            do {
                counts.bind({normal_key, normal_word, *id, since});
                counts.next();
                rates[*id] = uptime_rate(counts.integer("normal").value_or(0), counts.integer("total").value_or(0));
            } while (++id != ids.end() && real_clock().steady_now() < end_of_turn);
        });
    }
    return rates;
}

QHash<MonitorId, QString> MonitorHistoryStore::get_latest_statuses() const
{
    return _database.read([](Connection& connection) {
        QHash<MonitorId, QString> statuses;
        Statement newest = connection.query(NEWEST_CHECK);
        for (const MonitorId id : all_monitor_ids(connection)) {
            newest.bind({id});
            if (newest.next()) {
                statuses[id] = newest.text("status");
            }
        }
        return statuses;
    });
}

qint64 MonitorHistoryStore::delete_monitor_history(MonitorId monitor_id)
{
    return _database.write([&](Connection& connection) {
        return connection.execute("DELETE FROM monitor_history WHERE monitor_id = ?", {monitor_id});
    });
}

qint64 MonitorHistoryStore::delete_monitor_events(MonitorId monitor_id)
{
    return _database.write([&](Connection& connection) {
        return connection.execute("DELETE FROM monitor_events WHERE monitor_id = ?", {monitor_id});
    });
}

QString MonitorHistoryStore::_window_start(int hours) const
{
    return _database.timestamp(std::chrono::hours(hours));
}

} // namespace vantrel
