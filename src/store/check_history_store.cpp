#include "store/check_history_store.h"

#include "core/text.h"

namespace vantrel {
namespace {

constexpr char INSERT_RECORD[] =
    "INSERT INTO check_history "
    "(ip, network_status, port_status, url_status, check_time, duration, port, url, check_type, system_type) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

SqlValues insert_values(const BatchCheckRecord& record, const QString& type, const QString& time)
{
    return {record.ip, record.network_status, record.port_status, record.url_status,
            time,      record.duration,       record.port,        record.url,
            type,      record.system_type};
}

CheckHistoryRecord to_record(const Statement& row)
{
    const CheckHistoryRecord defaults;
    return {
        .id = row.integer("id").value_or(0),
        .ip = row.text("ip"),
        .network_status = row.text("network_status"),
        .port_status = row.text("port_status"),
        .url_status = row.text("url_status"),
        .check_time = row.text("check_time"),
        .duration = row.real("duration"),
        .port = row.optional_text("port"),
        .url = row.optional_text("url"),
        .check_type = row.text("check_type", defaults.check_type),
        .system_type = row.text("system_type", defaults.system_type),
    };
}

struct Condition {
    /// Empty, or a WHERE clause with a blank in front.
    QString sql;
    SqlValues values;
};

Condition to_condition(const CheckHistoryFilter& filter)
{
    Condition condition;
    const auto add = [&](const char* clause, const QString& value) {
        condition.sql += (condition.values.empty() ? " WHERE " : " AND ") + QString(clause);
        condition.values.emplace_back(value);
    };
    if (!filter.ip_filter.isEmpty()) {
        add("ip LIKE ?", like_pattern(filter.ip_filter));
    }
    if (!filter.start_time.isEmpty()) {
        add("check_time >= ?", filter.start_time);
    }
    if (!filter.end_time.isEmpty()) {
        add("check_time <= ?", filter.end_time);
    }
    return condition;
}

} // namespace

qint64 CheckHistoryStore::add_check_record(const BatchCheckRecord& record, const QString& type)
{
    const SqlValues values = insert_values(record, type, _database.timestamp());
    return _database.write([&](Connection& connection) { return connection.insert(INSERT_RECORD, values); });
}

void CheckHistoryStore::add_batch_check_records(const std::vector<BatchCheckRecord>& records, const QString& type)
{
    _database.write([&](Connection& connection) {
        Statement insert = connection.query(INSERT_RECORD);
        for (const BatchCheckRecord& record : records) {
            insert.bind(insert_values(record, type, _database.timestamp()));
            insert.next();
        }
    });
}

std::vector<CheckHistoryRecord> CheckHistoryStore::get_check_history(int limit, qint64 offset,
                                                                     const CheckHistoryFilter& filter) const
{
    Condition condition = to_condition(filter);
    const QString sql =
        "SELECT * FROM check_history" + condition.sql + " ORDER BY check_time DESC, id DESC LIMIT ? OFFSET ?";
    condition.values.emplace_back(limit);
    condition.values.emplace_back(offset);
    return _database.read(
        [&](Connection& connection) { return connection.query(sql, condition.values).all(to_record); });
}

qint64 CheckHistoryStore::count_check_history(const CheckHistoryFilter& filter) const
{
    const Condition condition = to_condition(filter);
    return _database.read([&](Connection& connection) {
        return connection.count("SELECT COUNT(*) FROM check_history" + condition.sql, condition.values);
    });
}

std::vector<CheckHistoryRecord> CheckHistoryStore::search_by_ip(const QString& ip, int limit) const
{
    return get_check_history(limit, 0, {.ip_filter = ip});
}

CheckStatistics CheckHistoryStore::get_check_statistics() const
{
    CheckStatistics statistics = _database.read([](Connection& connection) {
        return CheckStatistics{
            .total_checks = connection.count("SELECT COUNT(*) FROM check_history"),
            .unique_ips = connection.count("SELECT COUNT(DISTINCT ip) FROM check_history"),
            .down_count = connection.count("SELECT COUNT(*) FROM check_history "
                                           "WHERE network_status = 'status_down' OR url_status LIKE '%inaccessible%'"),
        };
    });
    if (statistics.total_checks > 0) {
        const auto up = static_cast<double>(statistics.total_checks - statistics.down_count);
        statistics.up_rate = round_to(up / static_cast<double>(statistics.total_checks) * 100, 2);
    }
    return statistics;
}

bool CheckHistoryStore::delete_check_record(qint64 record_id)
{
    return _database.write([&](Connection& connection) {
        return connection.execute("DELETE FROM check_history WHERE id = ?", {record_id}) > 0;
    });
}

qint64 CheckHistoryStore::clear_check_history()
{
    return _database.write([](Connection& connection) { return connection.execute("DELETE FROM check_history"); });
}

} // namespace vantrel
