#pragma once

#include "monitor/monitor_filter.h"

namespace vantrel {

/// The id of the bucket for monitors without a group, or with one that no longer exists. No stored group has it.
inline constexpr GroupId UNGROUPED = 0;

struct ListedGroup {
    GroupId id = UNGROUPED;
    QString label;
    MonitorSelection monitors;
};

/// The groups that hold any of the monitors, by label in the order of code points. The monitors keep their order.
std::vector<ListedGroup> group_monitors(const MonitorSelection& monitors, const std::vector<MonitorGroup>& groups,
                                        const QString& ungrouped_label);

/// Failure when any monitor has failed, else the first unknown or maintenance result, else normal. Monitors that are
/// paused or have no result yet don't count.
MonitorStatus group_status(const MonitorSelection& monitors);

/// The plain average; none while any monitor's uptime is missing.
std::optional<double> group_uptime(const MonitorSelection& monitors);

} // namespace vantrel
