/*
 * Selects and counts monitors for a list, going through the monitors once per call. Filtering and
 * counting compare tags by the same helper and take the status from the same method, so a count
 * and its filter agree on what matches.
 */
#include "monitor/monitor_filter.h"

#include <algorithm>

namespace vantrel {
namespace {

qsizetype count_tag(const ListedMonitor& monitor, QAnyStringView wanted)
{
    return std::ranges::count_if(monitor.tags, [&](QStringView tag) {
        return QAnyStringView::compare(tag.trimmed(), wanted, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

MonitorSelection apply_filters(const std::vector<ListedMonitor>& monitors, const MonitorFilter& filter)
{
    const QString search_text = filter.search_text.trimmed();
    const QString tag = filter.tag.trimmed();

    MonitorSelection passed;
    for (const ListedMonitor& monitor : monitors) {
        // An empty search text is contained in every name, so it needs no test of its own, unlike
        // the status and the tag.
        if (monitor.name.contains(search_text, Qt::CaseInsensitive) &&
            (!filter.status || monitor.status() == filter.status) && (tag.isEmpty() || count_tag(monitor, tag) > 0)) {
            // Points into the caller's vector, so resizing that vector invalidates the selection.
            passed.push_back(&monitor);
        }
    }
    return passed;
}

FilterCounts count_for_filters(const std::vector<ListedMonitor>& monitors)
{
    FilterCounts counts;
    for (const ListedMonitor& monitor : monitors) {
        ++counts.statuses[monitor.status()];
        for (std::size_t index = 0; index < FILTER_TAGS.size(); ++index) {
            counts.tags[index] += static_cast<int>(count_tag(monitor, QLatin1StringView(FILTER_TAGS[index])));
        }
    }
    return counts;
}

StatusCounts count_at_start(const std::vector<ListedMonitor>& monitors,
                            const QHash<MonitorId, QString>& stored_statuses)
{
    StatusCounts counts;
    // A copy on purpose: the stored status is filled in for the count only. A disabled monitor
    // still counts as paused, whatever was stored.
    for (ListedMonitor monitor : monitors) {
        if (!monitor.reported_status) {
            monitor.reported_status = parse_monitor_status(stored_statuses.value(monitor.id));
        }
        ++counts[monitor.status()];
    }
    return counts;
}

} // namespace vantrel
