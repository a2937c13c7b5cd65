#pragma once

#include "core/monitor_item.h"
#include "store/database_manager.h"

#include <vector>

namespace vantrel {

/// A monitor whose `notification_settings` are left as the stored JSON text.
struct UndecodedMonitorItem {
    MonitorItem item;
    QString notification_settings;
};

/// The monitors' definitions. Every operation throws a StoreError when it fails; those that return a flag return false
/// when no monitor has the id. A stored value that is null, or no number where one belongs, reads as its default.
class MonitorStore {
public:
    explicit MonitorStore(DatabaseManager& database) : _database(database) {}

    /// A new monitor is enabled.
    MonitorId add_monitor_item(const MonitorInput& input);
    /// Rewrites the definition and the group. A paused monitor stays paused.
    [[nodiscard]] bool update_monitor_item(MonitorId monitor_id, const MonitorInput& input);
    bool toggle_monitor_enabled(MonitorId monitor_id, bool enabled);

    /// All monitors, or those of one group, paused ones too. By name in the order of code points, then by id.
    std::vector<MonitorItem> get_monitor_items(std::optional<GroupId> group_id = {}) const;
    /// All monitors, for a caller that has an older list to fall back on: it waits no longer for a locked database.
    std::vector<MonitorItem> get_monitor_items_within(std::chrono::milliseconds patience) const;
    std::vector<UndecodedMonitorItem> get_all_monitors_with_disabled() const;
    std::optional<MonitorItem> get_monitor_by_id(MonitorId monitor_id) const;
    /// Of all monitors, by id. Far cheaper than their definitions. The window asks for them, so this waits only a
    /// second for a locked database.
    std::vector<MonitorSwitch> get_monitor_switches() const;

    /// The definition alone.
    bool delete_monitor_item(MonitorId monitor_id);
    /// The definition, the history and the events: all of them or none.
    bool delete_monitor_with_history(MonitorId monitor_id);

private:
    DatabaseManager& _database;
};

} // namespace vantrel
