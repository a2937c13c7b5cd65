#pragma once

#include "core/settings.h"
#include "monitor/monitor_checks.h"

namespace vantrel {

class AlertRateLimiter;

/// The settings that monitoring reads once, at start-up.
struct SchedulerSettings {
    CheckOptions check;
    /// The pause between two passes.
    std::chrono::seconds monitor_interval;
    int batch_concurrent;
};

/// Prints what it has read, and hands the do-not-disturb period to the limiter.
SchedulerSettings load_global_settings(const Settings& settings, AlertRateLimiter& limiter);

} // namespace vantrel
