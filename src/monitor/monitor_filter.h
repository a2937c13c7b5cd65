#pragma once

#include "core/monitor_item.h"
#include "monitor/status_table.h"

#include <array>
#include <vector>

namespace vantrel {

/// What a list shows of a monitor, and filters and groups it by.
struct ListedMonitor {
    MonitorId id = 0;
    QString name;
    QStringList tags;
    std::optional<GroupId> group_id;
    bool enabled = true;
    /// The scheduler's; none before the first result.
    std::optional<MonitorStatus> reported_status;
    /// Of the last 24 hours, in percent; none until it has been read.
    std::optional<double> uptime;

    /// The one status for bars, filters and counts.
    MonitorStatus status() const
    {
        return enabled ? reported_status.value_or(MonitorStatus::unknown) : MonitorStatus::paused;
    }
};

/// Some monitors of a list, which must outlive this.
using MonitorSelection = std::vector<const ListedMonitor*>;

/// The only tags that are counted and offered as a filter.
inline constexpr std::array FILTER_TAGS{"HTTP", "HTTPS", "TCP", "SSH"};

/// An empty member lets every monitor pass. Search text and tag count without case and the white space around them.
struct MonitorFilter {
    /// A piece of the name.
    QString search_text;
    std::optional<MonitorStatus> status;
    QString tag;
};

/// The monitors that pass all three filters, in their order.
MonitorSelection apply_filters(const std::vector<ListedMonitor>& monitors, const MonitorFilter& filter);

struct FilterCounts {
    StatusCounts statuses;
    /// In the order of FILTER_TAGS. A tag that a monitor has twice counts twice.
    std::array<int, FILTER_TAGS.size()> tags{};
};

FilterCounts count_for_filters(const std::vector<ListedMonitor>& monitors);

/// The summary until the scheduler sends its own: a monitor without a result counts by its last stored status.
StatusCounts count_at_start(const std::vector<ListedMonitor>& monitors,
                            const QHash<MonitorId, QString>& stored_statuses);

} // namespace vantrel
