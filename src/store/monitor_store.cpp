#include "store/monitor_store.h"

#include "store/notification_json.h"

#include <algorithm>
#include <limits>

namespace vantrel {
namespace {

struct Cell {
    QString column;
    SqlValue value;
};

std::optional<GroupId> find_group(Connection& connection, const QString& name)
{
    if (name.isEmpty()) {
        return std::nullopt;
    }
    Statement row = connection.query("SELECT id FROM monitor_groups WHERE name = ?", {name});
    return row.next() ? row.integer("id") : std::nullopt;
}

// What both adding and updating write.
std::vector<Cell> to_cells(Connection& connection, const MonitorInput& input)
{
    std::vector<Cell> cells{
        {"name", input.name},
        {"monitor_type", monitor_type_name(input.monitor_type)},
        {"url", input.url},
        {"host", input.host},
        {"port", input.port},
        {"interval", input.interval},
        {"retries", input.retries},
        {"method", input.method},
        {"body_encoding", input.body_encoding},
        {"body", input.body},
        {"headers", input.headers},
        {"cert_expiry_notification", input.cert_expiry_notification},
        {"ignore_tls_errors", input.ignore_tls_errors},
        {"reverse_mode", input.reverse_mode},
        {"max_redirects", input.max_redirects},
        {"validation_method", input.validation_method},
        {"status_codes", input.status_codes},
        {"group_id", find_group(connection, input.group)},
        {"description", input.description},
        {"tags", input.tags.join(u',')},
        {"ping_host", input.ping_host},
        {"dns_domain", input.dns_domain},
        {"dns_record_type", input.dns_record_type},
        {"dns_server", input.dns_server},
        {"dns_port", input.dns_port},
        {"dns_expected", input.dns_expected},
    };
    if (input.notification_settings) {
        cells.push_back({"notification_settings", encode_notification_json(*input.notification_settings)});
    }
    return cells;
}

std::optional<int> number(const Statement& row, std::string_view column)
{
    using Limits = std::numeric_limits<int>;
    const std::optional<qint64> value = row.integer(column);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<int>(std::clamp<qint64>(*value, Limits::min(), Limits::max()));
}

bool flag(const Statement& row, std::string_view column, bool fallback)
{
    const std::optional<qint64> value = row.integer(column);
    return value ? *value != 0 : fallback;
}

MonitorDefinition to_definition(const Statement& row)
{
    const MonitorDefinition defaults;
    const QString tags = row.text("tags");
    return {
        .name = row.text("name"),
        .monitor_type = parse_monitor_type(row.text("monitor_type")),
        .url = row.text("url"),
        .host = row.text("host"),
        .port = number(row, "port"),
        .interval = number(row, "interval").value_or(defaults.interval),
        .retries = number(row, "retries").value_or(defaults.retries),
        .method = row.text("method", defaults.method),
        .body_encoding = row.text("body_encoding", defaults.body_encoding),
        .body = row.text("body"),
        .headers = row.text("headers"),
        .cert_expiry_notification = flag(row, "cert_expiry_notification", defaults.cert_expiry_notification),
        .ignore_tls_errors = flag(row, "ignore_tls_errors", defaults.ignore_tls_errors),
        .reverse_mode = flag(row, "reverse_mode", defaults.reverse_mode),
        .max_redirects = number(row, "max_redirects").value_or(defaults.max_redirects),
        .validation_method = row.text("validation_method"),
        .status_codes = row.text("status_codes", defaults.status_codes),
        .description = row.text("description"),
        .tags = tags.isEmpty() ? QStringList() : tags.split(u','),
        .ping_host = row.text("ping_host"),
        .dns_domain = row.text("dns_domain"),
        .dns_record_type = row.text("dns_record_type", defaults.dns_record_type),
        .dns_server = row.text("dns_server"),
        .dns_port = number(row, "dns_port").value_or(defaults.dns_port),
        .dns_expected = row.text("dns_expected"),
    };
}

MonitorSwitch to_switch(const Statement& row)
{
    return {.id = row.integer("id").value_or(0), .enabled = flag(row, "enabled", true)};
}

UndecodedMonitorItem to_undecoded_item(const Statement& row)
{
    const auto [id, enabled] = to_switch(row);
    return {
        .item = {to_definition(row), id, row.integer("group_id"), enabled, row.text("created_at")},
        .notification_settings = row.text("notification_settings", QStringLiteral("{}")),
    };
}

MonitorItem to_item(const Statement& row)
{
    auto [item, settings] = to_undecoded_item(row);
    item.notification_settings = decode_notification_json(settings).value_or(NotificationOverrides());
    return std::move(item);
}

bool delete_definition(Connection& connection, MonitorId monitor_id)
{
    return connection.execute("DELETE FROM monitors WHERE id = ?", {monitor_id}) > 0;
}

} // namespace

MonitorId MonitorStore::add_monitor_item(const MonitorInput& input)
{
    const QString now = _database.timestamp();
    return _database.write([&](Connection& connection) {
        std::vector<Cell> cells = to_cells(connection, input);
        cells.push_back({"enabled", true});
        cells.push_back({"created_at", now});

        // An old table may lack a column that no upgrade adds. With no table at all, let SQLite say so.
        const QStringList present = connection.column_names("monitors");
        QStringList columns;
        SqlValues values;
        for (const auto& [column, value] : cells) {
            if (present.isEmpty() || present.contains(column)) {
                columns.append(column);
                values.push_back(value);
            }
        }
        return connection.insert(QStringLiteral("INSERT INTO monitors (%1) VALUES (%2)")
                                     .arg(columns.join(", "), QStringList(columns.size(), "?").join(", ")),
                                 values);
    });
}

bool MonitorStore::update_monitor_item(MonitorId monitor_id, const MonitorInput& input)
{
    return _database.write([&](Connection& connection) {
        QStringList assignments;
        SqlValues values;
        for (const auto& [column, value] : to_cells(connection, input)) {
            assignments.append(column + " = ?");
            values.push_back(value);
        }
        values.emplace_back(monitor_id);
        return connection.execute("UPDATE monitors SET " + assignments.join(", ") + " WHERE id = ?", values) > 0;
    });
}

bool MonitorStore::toggle_monitor_enabled(MonitorId monitor_id, bool enabled)
{
    return _database.write([&](Connection& connection) {
        return connection.execute("UPDATE monitors SET enabled = ? WHERE id = ?", {enabled, monitor_id}) > 0;
    });
}

std::vector<MonitorItem> MonitorStore::get_monitor_items(std::optional<GroupId> group_id) const
{
    return _database.read([&](Connection& connection) {
        return connection
            .query("SELECT * FROM monitors WHERE ?1 IS NULL OR group_id = ?1 ORDER BY name, id", {group_id})
            .all(to_item);
    });
}

std::vector<MonitorItem> MonitorStore::get_monitor_items_within(std::chrono::milliseconds patience) const
{
    return _database.read_within(patience, [](Connection& connection) {
        return connection.query("SELECT * FROM monitors ORDER BY name, id").all(to_item);
    });
}

std::vector<UndecodedMonitorItem> MonitorStore::get_all_monitors_with_disabled() const
{
    return _database.read([](Connection& connection) {
        return connection.query("SELECT * FROM monitors ORDER BY name, id").all(to_undecoded_item);
    });
}

std::optional<MonitorItem> MonitorStore::get_monitor_by_id(MonitorId monitor_id) const
{
    return _database.read([&](Connection& connection) {
        return connection.query("SELECT * FROM monitors WHERE id = ?", {monitor_id}).first(to_item);
    });
}

std::vector<MonitorSwitch> MonitorStore::get_monitor_switches() const
{
    return _database.read_within(std::chrono::seconds(1), [](Connection& connection) {
        return connection.query("SELECT id, enabled FROM monitors ORDER BY id").all(to_switch);
    });
}

bool MonitorStore::delete_monitor_item(MonitorId monitor_id)
{
    return _database.write([&](Connection& connection) { return delete_definition(connection, monitor_id); });
}

bool MonitorStore::delete_monitor_with_history(MonitorId monitor_id)
{
    return _database.write([&](Connection& connection) {
        connection.execute("DELETE FROM monitor_history WHERE monitor_id = ?", {monitor_id});
        connection.execute("DELETE FROM monitor_events WHERE monitor_id = ?", {monitor_id});
        return delete_definition(connection, monitor_id);
    });
}

} // namespace vantrel
