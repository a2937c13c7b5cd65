#pragma once

#include "monitor/alert_rate_limiter.h"
#include "monitor/monitor_scheduler.h"
#include "notify/alert_senders.h"
#include "notify/taskbar_flash.h"
#include "support/manual_clock.h"
#include "support/test_stores.h"
#include "support/test_translator.h"

#include <atomic>
#include <functional>

namespace vantrel::test {

/// Counts the requests, and passes them on when `next` is set.
struct RecordingTaskbar final : TaskbarFlash {
    void start_taskbar_flash() override;
    void stop_taskbar_flash() override;

    std::atomic<int> starts = 0;
    std::atomic<int> stops = 0;
    TaskbarFlash* next = nullptr;
};

struct MonitoringOptions {
    Language language = Language::english;
    /// Writes settings before the scheduler reads them. Retries are off unless it turns them on, since their pauses
    /// would wait for the manual clock.
    std::function<void(Settings&)> configure;
    /// Nothing listens there unless a test starts a `RecordingWebServer`.
    QString telegram_api_base = "http://127.0.0.1:8470";
};

/// Stores, settings, limiter, senders and scheduler, wired as in the program, on a temporary folder and a manual clock.
struct TestMonitoring {
    explicit TestMonitoring(const MonitoringOptions& options = {});

    /// Starts the scheduler unless it runs, and moves the clock to its next pass. Returns once that has handed over its
    /// monitors.
    void start_pass();
    /// Waits for every check and every send, and delivers their signals. The recount that follows takes a moment more.
    void settle();
    /// The two above.
    void run_pass();

    void save_notification_config(const NotificationConfig& config);
    /// Once the queued rows are written: oldest first, each as its type, a blank and its message.
    QStringList events_of(MonitorId monitor_id);

    ManualClock clock;
    TestStores stores{clock};
    Settings settings;
    TestTranslator translator;
    RecordingTaskbar taskbar;
    AlertRateLimiter limiter{clock};
    AlertSenders senders;
    MonitorScheduler scheduler;
};

/// A "TCP Port" monitor of a port on loopback.
MonitorInput tcp_monitor(const QString& name, int port);

} // namespace vantrel::test
