#pragma once

#include "core/clock.h"

namespace vantrel {

class AlertRateLimiter;
class AlertSenders;
class MonitorHistoryStore;
class MonitorStore;
class NotificationConfigStore;
class Settings;
class TaskbarFlash;
class Translator;

/// What the scheduler works with. All of it must outlive the scheduler.
struct SchedulerDependencies {
    MonitorStore& monitors;
    MonitorHistoryStore& history;
    NotificationConfigStore& notification_config;
    const Settings& settings;
    const Translator& translator;
    AlertRateLimiter& limiter;
    AlertSenders& senders;
    /// In the program, the notification manager.
    TaskbarFlash& taskbar;
    const Clock& clock = real_clock();
};

} // namespace vantrel
