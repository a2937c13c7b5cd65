/*
 * Builds the monitoring system on a manual clock, so that a test decides when a pass happens. A
 * pass is started by moving the clock one interval on; settling then waits for the work and
 * delivers its signals in the test's thread. Results are read back from the stored history.
 */
#include "support/test_monitoring.h"

#include "support/support.h"

#include <QCoreApplication>

namespace vantrel::test {
namespace {

Settings make_settings(const MonitoringOptions& options)
{
    Settings settings(make_temporary_folder() + "/settings.ini");
    // Set before the test's own function runs, so that the function can turn retries on again.
    settings.set(setting::RETRY_COUNT, 0);
    if (options.configure) {
        options.configure(settings);
    }
    return settings;
}

} // namespace

void RecordingTaskbar::start_taskbar_flash()
{
    ++starts;
    if (next != nullptr) {
        next->start_taskbar_flash();
    }
}

void RecordingTaskbar::stop_taskbar_flash()
{
    ++stops;
    if (next != nullptr) {
        next->stop_taskbar_flash();
    }
}

// Members are built in the order of their declaration, not of this list. The scheduler refers to
// the others, so it is declared last and destroyed first.
TestMonitoring::TestMonitoring(const MonitoringOptions& options)
    : settings(make_settings(options)),
      translator(options.language),
      senders(stores.monitor_history, translator, clock, options.telegram_api_base),
      scheduler({.monitors = stores.monitors,
                 .history = stores.monitor_history,
                 .notification_config = stores.notification_config,
                 .settings = settings,
                 .translator = translator,
                 .limiter = limiter,
                 .senders = senders,
                 .taskbar = taskbar,
                 .clock = clock})
{
}

void TestMonitoring::start_pass()
{
    const auto check_thread_sleeps = [this] { return clock.sleepers() > 0; };
    scheduler.start(true);
    // A failed assertion leaves only this function; `run_pass` would still go on to settle.
    ASSERT_TRUE(wait_until(check_thread_sleeps));
    clock.advance(std::chrono::seconds(settings.get(setting::MONITOR_INTERVAL)));
    ASSERT_TRUE(wait_until(check_thread_sleeps));
}

void TestMonitoring::settle()
{
    scheduler.wait_until_idle();
    // Signals from other threads wait as posted events, so they are delivered after the work is
    // done and not before.
    QCoreApplication::sendPostedEvents();
}

void TestMonitoring::run_pass()
{
    start_pass();
    settle();
}

void TestMonitoring::save_notification_config(const NotificationConfig& config)
{
    ASSERT_TRUE(stores.notification_config.save_notification_config(config));
}

QStringList TestMonitoring::events_of(MonitorId monitor_id)
{
    // Rows are written from a queue, and reading at once could miss the latest.
    stores.monitor_history.wait_until_written();
    QStringList events;
    for (const MonitorEventRecord& event : stores.monitor_history.get_monitor_events_records(monitor_id, 1000)) {
        // Prepending reverses the order in which the history returns its records. An event without
        // a message keeps the blank after its type.
        events.prepend(event.event_type + ' ' + event.message.value_or(QString()));
    }
    return events;
}

MonitorInput tcp_monitor(const QString& name, int port)
{
    return {{.name = name, .monitor_type = MonitorType::tcp_port, .host = "127.0.0.1", .port = port}};
}

} // namespace vantrel::test
