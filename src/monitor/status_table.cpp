#include "monitor/status_table.h"

namespace vantrel {

std::optional<MonitorStatus> StatusTable::status_of(MonitorId monitor_id) const
{
    const std::lock_guard lock(_mutex);
    return entry_of(_monitor_status, monitor_id);
}

StatusMap StatusTable::statuses() const
{
    const std::lock_guard lock(_mutex);
    // A copy of its own, so that the caller shares no memory with the workers.
    StatusMap copy = _monitor_status;
    copy.detach();
    return copy;
}

bool StatusTable::claim_if_due(MonitorId monitor_id, std::chrono::seconds interval, SteadyTime now)
{
    const std::lock_guard lock(_mutex);
    const auto last = entry_of(_last_check_time, monitor_id);
    // In whole seconds, because an absurd interval would overflow the clock's finer unit.
    const bool too_early = last && std::chrono::floor<std::chrono::seconds>(now - *last) < interval;
    if (too_early || _handed_over.contains(monitor_id)) {
        return false;
    }
    _handed_over.insert(monitor_id);
    _last_check_time[monitor_id] = now;
    return true;
}

void StatusTable::release(MonitorId monitor_id)
{
    const std::lock_guard lock(_mutex);
    _handed_over.remove(monitor_id);
}

void StatusTable::note_check_start(MonitorId monitor_id, SteadyTime now)
{
    const std::lock_guard lock(_mutex);
    _last_check_time[monitor_id] = now;
}

std::optional<MonitorStatus> StatusTable::exchange(MonitorId monitor_id, MonitorStatus status)
{
    const std::lock_guard lock(_mutex);
    const auto previous = entry_of(_monitor_status, monitor_id);
    if (previous != MonitorStatus::paused && !_forgotten.contains(monitor_id)) {
        _monitor_status[monitor_id] = status;
    }
    return previous;
}

void StatusTable::pause(MonitorId monitor_id)
{
    const std::lock_guard lock(_mutex);
    _monitor_status[monitor_id] = MonitorStatus::paused;
}

void StatusTable::resume(MonitorId monitor_id)
{
    const std::lock_guard lock(_mutex);
    _monitor_status.remove(monitor_id);
}

void StatusTable::forget(MonitorId monitor_id)
{
    const std::lock_guard lock(_mutex);
    _monitor_status.remove(monitor_id);
    _last_check_time.remove(monitor_id);
    _forgotten.insert(monitor_id);
}

bool StatusTable::is_forgotten(MonitorId monitor_id) const
{
    const std::lock_guard lock(_mutex);
    return _forgotten.contains(monitor_id);
}

} // namespace vantrel
