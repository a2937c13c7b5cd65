#pragma once

#include "core/settings.h"
#include "core/translator.h"
#include "monitor/alert_rate_limiter.h"
#include "monitor/monitor_scheduler.h"
#include "notify/alert_senders.h"
#include "store/stores.h"
#include "ui/alerts/notification_manager.h"

namespace vantrel {

/// Where the program keeps what it remembers.
struct DataLocations {
    /// The current user's. Throws a StoreError when the data folder can't be created.
    static DataLocations of_user();
    /// Everything in one folder.
    static DataLocations in_folder(const QString& folder);

    /// Empty for the system's per-user store.
    QString settings_file;
    QString database_file;
    QString review_file;
    QString known_hosts_file;
};

/// Owns everything of which the program has exactly one. It outlives the main window, which hands each panel the
/// services that it uses. Each member may use those declared before it.
class Services {
public:
    /// Throws an Error when a translation file can't be used, and a StoreError when the database can't be set up.
    explicit Services(const DataLocations& locations, const Clock& clock = real_clock());

    const DataLocations& get_locations() const { return _locations; }
    const Clock& get_clock() const { return _clock; }
    Settings& get_settings() { return _settings; }
    Translator& get_translator() { return _translator; }
    Stores& get_stores() { return _stores; }
    AlertRateLimiter& get_alert_rate_limiter() { return _alert_rate_limiter; }
    NotificationManager& get_notification_manager() { return _notification_manager; }
    /// It runs once the monitor centre has started it.
    MonitorScheduler& get_monitor_scheduler() { return _monitor_scheduler; }

    /// For exit: interrupts the checks and the alerts that are under way, and joins their threads.
    void stop_monitor_scheduler();

private:
    const DataLocations _locations;
    const Clock& _clock;
    Settings _settings;
    Translator _translator;
    Stores _stores;
    AlertRateLimiter _alert_rate_limiter;
    AlertSenders _alert_senders;
    NotificationManager _notification_manager;
    MonitorScheduler _monitor_scheduler;
};

} // namespace vantrel
