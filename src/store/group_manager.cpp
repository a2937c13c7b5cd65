#include "store/group_manager.h"

namespace vantrel {
namespace {

MonitorGroup to_group(const Statement& row)
{
    return {
        .id = row.integer("id").value_or(0),
        .name = row.text("name"),
        .description = row.text("description"),
        .created_at = row.text("created_at"),
    };
}

} // namespace

GroupId GroupManager::add_monitor_group(const QString& name, const QString& description)
{
    const SqlValues values{name, description, _database.timestamp()};
    return _database.write([&](Connection& connection) {
        return connection.insert("INSERT INTO monitor_groups (name, description, created_at) VALUES (?, ?, ?)", values);
    });
}

std::vector<MonitorGroup> GroupManager::get_monitor_groups() const
{
    return _database.read([](Connection& connection) {
        return connection.query("SELECT * FROM monitor_groups ORDER BY name").all(to_group);
    });
}

QStringList GroupManager::get_monitor_group_names() const
{
    return _database.read([](Connection& connection) {
        return connection.query("SELECT name FROM monitor_groups ORDER BY name").texts("name");
    });
}

std::optional<MonitorGroup> GroupManager::get_monitor_group_by_id(std::optional<GroupId> group_id) const
{
    return _database.read([&](Connection& connection) {
        return connection.query("SELECT * FROM monitor_groups WHERE id = ?", {group_id}).first(to_group);
    });
}

std::optional<MonitorGroup> GroupManager::get_monitor_group_by_name(const QString& name) const
{
    return _database.read([&](Connection& connection) {
        return connection.query("SELECT * FROM monitor_groups WHERE name = ?", {name}).first(to_group);
    });
}

bool GroupManager::update_monitor_group(GroupId group_id, const QString& name, const QString& description)
{
    return _database.write([&](Connection& connection) {
        return connection.execute("UPDATE monitor_groups SET name = ?, description = ? WHERE id = ?",
                                  {name, description, group_id}) > 0;
    });
}

bool GroupManager::delete_monitor_group(GroupId group_id)
{
    return _database.write([&](Connection& connection) {
        connection.execute("UPDATE monitors SET group_id = NULL WHERE group_id = ?", {group_id});
        return connection.execute("DELETE FROM monitor_groups WHERE id = ?", {group_id}) > 0;
    });
}

} // namespace vantrel
