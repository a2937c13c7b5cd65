/*
 * Sorts a selection of monitors into labelled groups and sums up a group as one status and one
 * average uptime. The groups hold the selection's pointers, not copies, so the listed monitors
 * must outlive them.
 */
#include "monitor/monitor_grouping.h"

#include "core/text.h"

#include <algorithm>
#include <map>

namespace vantrel {

std::vector<ListedGroup> group_monitors(const MonitorSelection& monitors, const std::vector<MonitorGroup>& groups,
                                        const QString& ungrouped_label)
{
    std::map<GroupId, ListedGroup> buckets{{UNGROUPED, {.label = ungrouped_label}}};
    for (const MonitorGroup& group : groups) {
        // The first group with an id keeps its place; a later one with the same id is ignored.
        buckets.try_emplace(group.id, ListedGroup{.id = group.id, .label = group.name});
    }
    for (const ListedMonitor* monitor : monitors) {
        const GroupId id = monitor->group_id.value_or(UNGROUPED);
        // The id is looked up first because the index operator would create an unlabelled bucket
        // for a deleted group.
        buckets[buckets.contains(id) ? id : UNGROUPED].monitors.push_back(monitor);
    }

    std::vector<ListedGroup> listed;
    for (auto& [id, bucket] : buckets) {
        if (!bucket.monitors.empty()) {
            listed.push_back(std::move(bucket));
        }
    }
    // Being stable, the sort leaves groups with equal labels in the order of their ids, which the
    // map supplied.
    std::ranges::stable_sort(listed, code_point_less, &ListedGroup::label);
    return listed;
}

MonitorStatus group_status(const MonitorSelection& monitors)
{
    MonitorStatus overall = MonitorStatus::normal;
    for (const ListedMonitor* monitor : monitors) {
        const MonitorStatus status = monitor->status();
        if (status == MonitorStatus::failure) {
            return status;
        }
        // Only the first status other than normal is kept, but the loop goes on, since a later
        // failure still overrides it: unknown, maintenance, failure gives failure.
        if (overall == MonitorStatus::normal && monitor->reported_status && status != MonitorStatus::paused) {
            overall = status;
        }
    }
    return overall;
}

std::optional<double> group_uptime(const MonitorSelection& monitors)
{
    double total = 0;
    for (const ListedMonitor* monitor : monitors) {
        if (!monitor->uptime) {
            return std::nullopt;
        }
        total += *monitor->uptime;
    }
    // An empty selection has no average, which also avoids dividing by zero. 99 and 100 give 99.5.
    return monitors.empty() ? std::nullopt : std::optional(total / static_cast<double>(monitors.size()));
}

} // namespace vantrel
