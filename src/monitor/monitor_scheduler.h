#pragma once

#include "core/worker_pool.h"
#include "monitor/alert_dispatcher.h"
#include "monitor/alert_policy.h"
#include "monitor/scheduler_dependencies.h"
#include "monitor/scheduler_settings.h"
#include "monitor/status_table.h"
#include "notify/alert.h"
#include "store/row_queue.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace vantrel {

/// Checks the stored monitors in the background, records and announces the results, and raises the alerts.
///
/// A thread of its own runs a pass at the global interval and hands the monitors that are due to a pool of workers.
/// The scheduler belongs to the GUI thread: call it there, and its signals are emitted there. Results and summaries are
/// announced from the first pass on.
class MonitorScheduler : public QObject {
    Q_OBJECT

public:
    /// Reads the monitoring settings; later changes to them apply at the next start of the program.
    explicit MonitorScheduler(const SchedulerDependencies& dependencies, QObject* parent = nullptr);
    ~MonitorScheduler() override;

    /// The first pass comes after three seconds with `immediate_check`, else after one interval. Only the first call
    /// counts.
    void start(bool immediate_check = false);
    /// Drops the waiting checks and sends, interrupts those that run, and joins every thread, the senders' too. Final.
    void stop();

    /// Nothing until the monitor has a result. A monitor that was paused before this run has none either.
    std::optional<MonitorStatus> get_monitor_status(MonitorId monitor_id) const;
    StatusMap get_all_status() const;

    /// Checks the monitor on this thread, retries included, even when it is paused. Its status is up to date on return;
    /// the signals follow through the event loop. Throws a StoreError when the monitor can't be read.
    ///
    /// Without an id it hands over the monitors that are due, like a pass, and does not wait for them.
    void trigger_immediate_check(std::optional<MonitorId> monitor_id = {});

    /// Both are stored. They throw a StoreError when that fails, and have then changed nothing.
    void pause_monitor(MonitorId monitor_id);
    /// Includes an immediate check.
    void resume_monitor(MonitorId monitor_id);

    /// While all are paused, the passes hand over nothing. No status changes, and nothing is stored.
    void pause_all_monitors() { _all_paused = true; }
    void resume_all_monitors() { _all_paused = false; }

    /// For a monitor that has been deleted: drops its status and the result of any check in flight, and recounts.
    void forget_monitor(MonitorId monitor_id);

    /// Waits until no check and no send is queued or running, and their rows are written. That is never, while the
    /// database refuses writes.
    void wait_until_idle();

signals:
    /// A row for the live log: the result of a check, or a notification that could not be sent. The latter has the
    /// status failure whatever the monitor's is, and a `NotificationSendFailed` as its message. So a monitor's own
    /// status comes from `get_monitor_status`. `datetime_str` is a `display_timestamp`.
    void status_updated(vantrel::MonitorId monitor_id, const QString& monitor_name, vantrel::MonitorStatus status,
                        const QString& datetime_str, const QString& message);
    /// Follows the `status_updated` of every result.
    void monitor_history_updated(vantrel::MonitorId monitor_id);
    /// At once after a pause, a resume or a deletion; once for all the results that arrive within a moment.
    void statistics_updated(const vantrel::StatusCounts& status_summary);
    /// Asks for a desktop pop-up: `NotificationManager::show_monitor_notification`.
    void notification_signal(const vantrel::Alert& alert);

private:
    // On the check thread and the workers
    void _run_passes(std::chrono::seconds first_wait);
    void _do_check_all_monitors(SteadyTime pass_start);
    void _hand_over(const MonitorItem& monitor, SteadyTime pass_start);
    void _check_monitor(const MonitorItem& monitor);
    /// Queues the rows of a result, and returns the ticket of the last.
    RowTicket _record(MonitorId monitor_id, const MonitorCheckResult& result, const std::optional<Reaction>& reaction);

    // On the GUI thread
    void _end_start_up();
    void _emit_update_signals(const MonitorItem& monitor, const MonitorCheckResult& result, WallTime time);
    void _emit_notification_failed_signal(MonitorId monitor_id, const QString& monitor_name, const QString& message);
    void _update_statistics();

    const SchedulerDependencies _uses;
    const SchedulerSettings _settings;
    AlertDispatcher _dispatcher;
    StatusTable _statuses;

    std::mutex _pass_mutex;
    std::vector<MonitorItem> _last_monitors;

    QTimer _recount_timer{this};
    bool _is_starting = true;
    std::atomic<bool> _first_check = true;
    std::atomic<bool> _all_paused = false;

    std::stop_source _stop;
    WorkerPool _executor;
    std::jthread _check_thread;
};

} // namespace vantrel
