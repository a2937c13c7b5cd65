#pragma once

#include "core/monitor_item.h"
#include "store/database_manager.h"

#include <vector>

namespace vantrel {

/// The monitor groups. Names are unique, compared exactly, and listed in the order of their code points. Every
/// operation throws a StoreError when it fails, also for a name that is taken.
class GroupManager {
public:
    explicit GroupManager(DatabaseManager& database) : _database(database) {}

    GroupId add_monitor_group(const QString& name, const QString& description = {});

    std::vector<MonitorGroup> get_monitor_groups() const;
    QStringList get_monitor_group_names() const;
    std::optional<MonitorGroup> get_monitor_group_by_id(std::optional<GroupId> group_id) const;
    std::optional<MonitorGroup> get_monitor_group_by_name(const QString& name) const;

    /// False when no group has that id.
    bool update_monitor_group(GroupId group_id, const QString& name, const QString& description = {});
    /// Its monitors stay, without a group. False when no group has that id.
    bool delete_monitor_group(GroupId group_id);

private:
    DatabaseManager& _database;
};

} // namespace vantrel
