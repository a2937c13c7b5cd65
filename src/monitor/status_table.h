#pragma once

#include "core/clock.h"
#include "core/monitor_item.h"
#include "core/monitor_status.h"

#include <QHash>
#include <QSet>

#include <mutex>
#include <optional>

namespace vantrel {

/// The latest status of each monitor, by id. A monitor without a result has no entry.
using StatusMap = QHash<MonitorId, MonitorStatus>;

template <typename Value>
std::optional<Value> entry_of(const QHash<MonitorId, Value>& table, MonitorId monitor_id)
{
    const auto found = table.find(monitor_id);
    return found == table.end() ? std::nullopt : std::optional(*found);
}

/// What the scheduler remembers about each monitor. Every operation is one locked step.
class StatusTable {
public:
    std::optional<MonitorStatus> status_of(MonitorId monitor_id) const;
    StatusMap statuses() const;

    /// Marks the monitor as handed over at `now`, unless it still is or was less than `interval` ago.
    bool claim_if_due(MonitorId monitor_id, std::chrono::seconds interval, SteadyTime now);
    /// Ends the claim.
    void release(MonitorId monitor_id);
    /// For a check outside the passes: the interval counts from its start too.
    void note_check_start(MonitorId monitor_id, SteadyTime now);

    /// Stores a result's status and returns the one before. A paused entry stays as it is.
    std::optional<MonitorStatus> exchange(MonitorId monitor_id, MonitorStatus status);

    void pause(MonitorId monitor_id);
    /// The next result counts as the monitor's first.
    void resume(MonitorId monitor_id);

    /// Final: the store never gives the id to another monitor.
    void forget(MonitorId monitor_id);
    bool is_forgotten(MonitorId monitor_id) const;

private:
    mutable std::mutex _mutex;
    StatusMap _monitor_status;
    QHash<MonitorId, SteadyTime> _last_check_time;
    QSet<MonitorId> _handed_over;
    QSet<MonitorId> _forgotten;
};

} // namespace vantrel
