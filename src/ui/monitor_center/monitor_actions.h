#pragma once

#include "core/monitor_item.h"
#include "core/translator.h"

class QWidget;

namespace vantrel {

class AlertRateLimiter;
class MonitorScheduler;
class MonitorStore;

/// What the user can do to one monitor, with the questions and messages that go with it. A failure is shown, not
/// thrown.
class MonitorActions {
public:
    MonitorActions(const Translator& translator, MonitorStore& monitors, MonitorScheduler& scheduler,
                   AlertRateLimiter& limiter, QWidget& page);

    /// The stored monitor. When it can't be read or no longer exists, the user is told.
    std::optional<MonitorItem> find(MonitorId monitor_id) const;

    /// Resuming checks the monitor, and returns when that check has ended. False when it failed.
    bool pause_or_resume(const MonitorItem& monitor);
    /// For so many minutes, or without a value until tomorrow morning.
    void silence(MonitorId monitor_id, std::optional<int> minutes);
    /// Asks first. True when the monitor is gone.
    bool remove(MonitorId monitor_id);

    /// Runs `action`. When that throws, shows the text of the key with the `{error}` filled in, and returns false.
    bool attempt(const QString& failure_key, const std::function<void()>& action) const;

private:
    void _show_error(const QString& message) const;

    const Translator& _translator;
    MonitorStore& _monitors;
    MonitorScheduler& _scheduler;
    AlertRateLimiter& _limiter;
    QWidget& _page;
};

} // namespace vantrel
