#pragma once

#include "core/clock.h"
#include "core/monitor_item.h"

#include <QString>

#include <deque>
#include <mutex>
#include <unordered_map>
#include <variant>

namespace vantrel {

struct AlertDecision {
    bool allowed;
    /// "ok", "silenced", "do_not_disturb", "global_rate_limited" or "interval_not_reached(300s)".
    QString reason;
};

/// Decides whether a failure alert may go out now. Recoveries never ask it. It remembers nothing across a restart, and
/// is safe to use from any thread.
class AlertRateLimiter {
public:
    explicit AlertRateLimiter(const Clock& clock = real_clock());

    /// A daily period without alerts, as two local times "HH:MM". It may span midnight.
    void set_do_not_disturb_config(bool enabled, const QString& start = "22:00", const QString& end = "08:00");

    /// Tests silence, do-not-disturb, the limit for all monitors together and, unless `force` is set, the monitor's own
    /// growing interval.
    AlertDecision should_send_alert(MonitorId monitor_id, bool force = false);
    void record_alert(MonitorId monitor_id);
    /// The two above in one step, so that checks which end together can't all pass the limit.
    AlertDecision claim_alert(MonitorId monitor_id, bool force = false);
    /// The monitor's next alert will be its first again.
    void record_recovery(MonitorId monitor_id);

    /// A silence replaces the one before, even a longer one.
    void silence(MonitorId monitor_id, int duration_minutes);
    /// Until 08:00 local time of the next date.
    void silence_until_tomorrow(MonitorId monitor_id);
    void unsilence(MonitorId monitor_id);

    /// The alerts since the monitor's last recovery.
    int get_alert_count(MonitorId monitor_id) const;
    std::chrono::seconds get_next_alert_interval(MonitorId monitor_id) const;

    /// Forgets alerts and silences; the do-not-disturb period stays.
    void reset();

private:
    struct Escalation {
        int alert_count = 0;
        SteadyTime last_alert_time;
    };

    struct DoNotDisturb {
        bool enabled = false;
        QString start;
        QString end;
    };

    /// "In 30 minutes" must not move with the wall clock; "at 08:00" must.
    using Deadline = std::variant<SteadyTime, WallTime>;

    // These expect the mutex to be held.
    AlertDecision _decide(MonitorId monitor_id, bool force);
    void _record(MonitorId monitor_id);
    Escalation _escalation(MonitorId monitor_id) const;
    bool _is_silenced(MonitorId monitor_id);
    bool _is_in_do_not_disturb() const;
    bool _check_global_rate_limit();
    void _drop_old_alert_times();

    const Clock& _clock;
    mutable std::mutex _mutex;
    std::unordered_map<MonitorId, Escalation> _escalations;
    std::unordered_map<MonitorId, Deadline> _silenced_monitors;
    std::deque<SteadyTime> _global_alert_times;
    DoNotDisturb _do_not_disturb;
};

} // namespace vantrel
