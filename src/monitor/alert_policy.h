#pragma once

#include "core/event_message.h"
#include "core/monitor_item.h"
#include "core/monitor_status.h"

#include <optional>

namespace vantrel {

/// How a monitor came to its new status. A first result is the first since start-up or since a resume.
enum class Transition {
    first_normal,
    first_failure,
    first_other,
    /// From normal to anything else.
    outage,
    /// Between two statuses of which neither is normal.
    other_change,
    /// Back to normal.
    recovery,
};

/// What follows from a result beside its history row.
struct Reaction {
    EventType event_type;
    EventMessage event;
    Transition transition;
};

/// Nothing while the status stays the same, so a lasting failure alerts once, and nothing for a paused monitor.
std::optional<Reaction> react_to(std::optional<MonitorStatus> previous, MonitorStatus status);

class AlertRateLimiter;

/// Whether an alert goes out. The limiter counts one that does; one that it holds back is never sent later.
bool admit_alert(AlertRateLimiter& limiter, MonitorId monitor_id, Transition transition);

} // namespace vantrel
