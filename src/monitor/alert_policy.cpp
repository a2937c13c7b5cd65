/*
 * Decides what a check result leads to, in two steps that keep no state of their own. react_to
 * compares the status with the previous one and names the transition; admit_alert takes that
 * transition and asks the rate limiter where a limit applies. The limiter holds all that is
 * remembered between calls.
 */
#include "monitor/alert_policy.h"

#include "core/console.h"
#include "monitor/alert_rate_limiter.h"

namespace vantrel {
namespace {

constexpr char TAG[] = "[监控通知]";

Transition first_transition(MonitorStatus status)
{
    switch (status) {
    case MonitorStatus::normal: return Transition::first_normal;
    case MonitorStatus::failure: return Transition::first_failure;
    default: return Transition::first_other;
    }
}

// Expects two different statuses, which react_to ensures; normal after normal would pass for a
// recovery here. Failure to normal is a recovery, normal to failure an outage.
Transition transition_between(MonitorStatus previous, MonitorStatus status)
{
    if (status == MonitorStatus::normal) {
        return Transition::recovery;
    }
    return previous == MonitorStatus::normal ? Transition::outage : Transition::other_change;
}

} // namespace

std::optional<Reaction> react_to(std::optional<MonitorStatus> previous, MonitorStatus status)
{
    if (!previous) {
        return Reaction{EventType::status_initial, MonitorStarted{status_key(status)}, first_transition(status)};
    }
    if (*previous == status || *previous == MonitorStatus::paused) {
        return std::nullopt;
    }
    return Reaction{EventType::status_change, StatusChanged{status_key(*previous), status_key(status)},
                    transition_between(*previous, status)};
}

bool admit_alert(AlertRateLimiter& limiter, MonitorId monitor_id, Transition transition)
{
    const auto claim = [&](const QString& refusal) {
        // A first failure is forced, which skips only the wait between alerts; silence,
        // do-not-disburb and the global limit can still refuse it.
        const AlertDecision decision = limiter.claim_alert(monitor_id, transition == Transition::first_failure);
        if (!decision.allowed) {
            console::line(TAG, refusal + decision.reason);
        }
        return decision.allowed;
    };

    switch (transition) {
    case Transition::first_normal:
        // It may have been repaired while it was paused. Its old alerts must not hold back the next outage.
        limiter.record_recovery(monitor_id);
        return false;
    case Transition::first_other: return false;
    case Transition::first_failure:
        console::line(TAG, "首次检测到故障，使用频率限制器判断是否发送");
        return claim("首次故障被频率限制: ");
    case Transition::outage:
        if (!claim("故障告警被频率限制: ")) {
            return false;
        }
        console::line(TAG, "故障告警通过频率检查，发送通知");
        return true;
    case Transition::other_change: return claim("状态变化告警被频率限制: ");
    case Transition::recovery:
        // Clears the count, so that the next outage alerts without a wait. The recovery itself
        // goes out without a claim: no limit holds it back, and it takes no place in the global
        // window.
        limiter.record_recovery(monitor_id);
        console::line(TAG, "监控恢复，发送恢复通知");
        return true;
    }
    return false;
}

} // namespace vantrel
