#include "monitor/monitor_scheduler.h"

#include "core/console.h"
#include "core/guard.h"
#include "monitor/alert_rate_limiter.h"
#include "notify/alert_senders.h"
#include "store/monitor_history_store.h"
#include "store/monitor_store.h"

#include <QScopeGuard>

using namespace std::chrono_literals;

namespace vantrel {
namespace {

constexpr auto START_UP_DELAY = 3s;
/// How long a recount waits for further results, since it reads the list of all monitors.
constexpr auto RECOUNT_DELAY = 100ms;
/// How long a pass waits for the list of monitors before it takes the last one.
constexpr auto LIST_PATIENCE = 500ms;
/// How long a result waits for its rows: a deletion of its monitor shows there, and the views read them when they hear
/// of the result. A file that refuses writes ends the wait at once.
constexpr auto RECORDING_PATIENCE = 1s;
/// A check that has run this long no longer keeps a waiting one from starting: servers that answer slowly, or not at
/// all, must not hold up the others.
constexpr auto SLOW_CHECK = 1s;
/// How many slow checks may run, for each worker of the setting.
constexpr int SLOW_CHECKS_PER_WORKER = 4;

/// A pass that begins later than this sets a new beat: the machine has slept, or the clock was moved.
constexpr auto LATE = 1s;

RowTicket queue_event(MonitorHistoryStore& history, MonitorId monitor_id, const MonitorEvent& event)
{
    return history.queue_monitor_event_record(monitor_id, event_type_key(event.type), event.message);
}

/// Runs the call on the object's thread, once that is back in its event loop.
template <typename Call>
void post(QObject* object, Call call)
{
    QMetaObject::invokeMethod(
        object, [call = std::move(call)] { guarded("[监控调度器] 更新界面失败", call); }, Qt::QueuedConnection);
}

} // namespace

MonitorScheduler::MonitorScheduler(const SchedulerDependencies& dependencies, QObject* parent)
    : QObject(parent),
      _uses(dependencies),
      _settings(load_global_settings(_uses.settings, _uses.limiter)),
      _dispatcher(_uses),
      // Real time, as a check's own time-outs are: whether it has turned slow is a matter of the network.
      _executor(_settings.batch_concurrent,
                WorkerPool::SlowTasks{.after = SLOW_CHECK, .most = SLOW_CHECKS_PER_WORKER * _settings.batch_concurrent},
                real_clock())
{
    _recount_timer.setSingleShot(true);
    connect(&_recount_timer, &QTimer::timeout, this, &MonitorScheduler::_update_statistics);
    connect(&_dispatcher, &AlertDispatcher::pop_up_requested, this, &MonitorScheduler::notification_signal);
    connect(&_dispatcher, &AlertDispatcher::send_failed, this, &MonitorScheduler::_emit_notification_failed_signal,
            Qt::QueuedConnection);
}

MonitorScheduler::~MonitorScheduler()
{
    stop();
}

void MonitorScheduler::start(bool immediate_check)
{
    if (_check_thread.joinable() || _stop.stop_requested()) {
        return;
    }
    const std::chrono::seconds first_wait = immediate_check ? START_UP_DELAY : _settings.monitor_interval;
    _check_thread =
        std::jthread([this, first_wait] { guarded("[监控检查线程] 异常退出", [&] { _run_passes(first_wait); }); });
}

void MonitorScheduler::stop()
{
    _stop.request_stop();
    _executor.stop();
    if (_check_thread.joinable()) {
        _check_thread.join();
    }
    // A mail that fails reports back to the dispatcher, which must then still be there.
    _uses.senders.stop();
}

std::optional<MonitorStatus> MonitorScheduler::get_monitor_status(MonitorId monitor_id) const
{
    return _statuses.status_of(monitor_id);
}

StatusMap MonitorScheduler::get_all_status() const
{
    return _statuses.statuses();
}

void MonitorScheduler::trigger_immediate_check(std::optional<MonitorId> monitor_id)
{
    if (!monitor_id) {
        _do_check_all_monitors(_uses.clock.steady_now());
    } else if (const std::optional<MonitorItem> monitor = _uses.monitors.get_monitor_by_id(*monitor_id)) {
        _statuses.note_check_start(monitor->id, _uses.clock.steady_now());
        _check_monitor(*monitor);
    }
}

void MonitorScheduler::pause_monitor(MonitorId monitor_id)
{
    _uses.monitors.toggle_monitor_enabled(monitor_id, false);
    _statuses.pause(monitor_id);
    _update_statistics();
    queue_event(_uses.history, monitor_id, {EventType::pause, format_event_message(MonitorPaused{})});
}

void MonitorScheduler::resume_monitor(MonitorId monitor_id)
{
    _uses.monitors.toggle_monitor_enabled(monitor_id, true);
    _statuses.resume(monitor_id);
    _update_statistics();
    guarded("[监控调度器] 立即检测失败", [&] { trigger_immediate_check(monitor_id); });
    queue_event(_uses.history, monitor_id, {EventType::resume, format_event_message(MonitorResumed{})});
}

void MonitorScheduler::forget_monitor(MonitorId monitor_id)
{
    _statuses.forget(monitor_id);
    _update_statistics();
}

void MonitorScheduler::wait_until_idle()
{
    _executor.wait_until_idle();
    _uses.senders.wait_until_idle();
    _uses.history.wait_until_written();
}

void MonitorScheduler::_run_passes(std::chrono::seconds first_wait)
{
    const std::stop_token stop = _stop.get_token();
    const StoreStopScope store_scope(stop);
    // The passes keep to their beat however long one of them takes, and a monitor's interval counts from the beat.
    SteadyTime due = _uses.clock.steady_now() + first_wait;
    const auto sleep_until_due = [&] {
        const bool awake =
            _uses.clock.sleep_for(std::chrono::ceil<std::chrono::milliseconds>(due - _uses.clock.steady_now()), stop);
        if (const SteadyTime now = _uses.clock.steady_now(); now - due > LATE) {
            due = now;
        }
        return awake;
    };
    if (!sleep_until_due()) {
        return;
    }
    // Before the pass, or its quickest results would overtake this and stay unannounced.
    post(this, [this] { _end_start_up(); });
    do {
        _do_check_all_monitors(due);
        _first_check = false;
        due += _settings.monitor_interval;
    } while (sleep_until_due());
}

void MonitorScheduler::_do_check_all_monitors(SteadyTime pass_start)
{
    if (_all_paused) {
        return;
    }
    const std::lock_guard lock(_pass_mutex);
    // A database that stays locked or has been damaged must neither end the watching nor delay it, so the last list
    // serves on.
    guarded("[监控调度器] 读取监控列表失败，沿用上次的列表",
            [this] { _last_monitors = _uses.monitors.get_monitor_items_within(LIST_PATIENCE); });
    for (const MonitorItem& monitor : _last_monitors) {
        guarded("[监控调度器] 跳过监控 " + monitor.name, [&] { _hand_over(monitor, pass_start); });
    }
}

void MonitorScheduler::_hand_over(const MonitorItem& monitor, SteadyTime pass_start)
{
    const std::chrono::seconds interval(_first_check ? 0 : monitor.interval);
    if (!monitor.enabled || !_statuses.claim_if_due(monitor.id, interval, pass_start)) {
        return;
    }
    try {
        _executor.submit([this, monitor](const std::stop_token&) {
            const QScopeGuard end_claim([&] { _statuses.release(monitor.id); });
            _check_monitor(monitor);
        });
    } catch (...) {
        _statuses.release(monitor.id);
        throw;
    }
}

void MonitorScheduler::_check_monitor(const MonitorItem& monitor)
{
    const std::stop_token stop = _stop.get_token();
    const StoreStopScope store_scope(stop);
    const MonitorCheckResult result = check_with_retry(monitor, _settings.check, _uses.clock, stop);
    if (stop.stop_requested() || _statuses.is_forgotten(monitor.id)) {
        return;
    }

    const std::optional<MonitorStatus> previous =
        monitor.enabled ? _statuses.exchange(monitor.id, result.status) : MonitorStatus::paused;
    const std::optional<Reaction> reaction = react_to(previous, result.status);
    const bool alerts = reaction && admit_alert(_uses.limiter, monitor.id, reaction->transition);
    // A file that refuses writes keeps the rows waiting, but not the alert: the queue keeps them in order anyway.
    if (_uses.history.wait_for(_record(monitor.id, result, reaction), RECORDING_PATIENCE) == RowFate::orphaned ||
        _statuses.is_forgotten(monitor.id)) {
        return;
    }
    if (alerts) {
        for (const MonitorEvent& outcome : _dispatcher.send_notification(monitor, result.status, result.message)) {
            queue_event(_uses.history, monitor.id, outcome);
        }
    }
    post(this, [this, monitor, result, time = _uses.clock.wall_now()] { _emit_update_signals(monitor, result, time); });
}

RowTicket MonitorScheduler::_record(MonitorId monitor_id, const MonitorCheckResult& result,
                                    const std::optional<Reaction>& reaction)
{
    RowTicket last = _uses.history.queue_monitor_history_record(monitor_id, status_key(result.status),
                                                                result.response_time, result.message);
    if (reaction) {
        last = queue_event(_uses.history, monitor_id, {reaction->event_type, format_event_message(reaction->event)});
    }
    return last;
}

void MonitorScheduler::_end_start_up()
{
    _is_starting = false;
    _update_statistics();
}

void MonitorScheduler::_emit_update_signals(const MonitorItem& monitor, const MonitorCheckResult& result, WallTime time)
{
    if (_is_starting || _statuses.is_forgotten(monitor.id)) {
        return;
    }
    emit status_updated(monitor.id, monitor.name, result.status, display_timestamp(time), result.message);
    emit monitor_history_updated(monitor.id);
    if (!_recount_timer.isActive()) {
        _recount_timer.start(RECOUNT_DELAY);
    }
}

void MonitorScheduler::_emit_notification_failed_signal(MonitorId monitor_id, const QString& monitor_name,
                                                        const QString& message)
{
    console::line("[监控通知]", "_emit_notification_failed_signal 被调用: " + monitor_name + ", " + message);
    emit status_updated(monitor_id, monitor_name, MonitorStatus::failure, display_timestamp(_uses.clock.wall_now()),
                        message);
}

void MonitorScheduler::_update_statistics()
{
    if (_is_starting || _stop.stop_requested()) {
        return;
    }
    _recount_timer.stop();
    guarded("[监控调度器] 统计监控状态失败", [this] {
        const std::vector<MonitorSwitch> monitors = _uses.monitors.get_monitor_switches();
        const StatusMap statuses = _statuses.statuses();
        StatusCounts summary;
        for (const auto& [id, enabled] : monitors) {
            ++summary[enabled ? statuses.value(id, MonitorStatus::unknown) : MonitorStatus::paused];
        }
        emit statistics_updated(summary);
    });
}

} // namespace vantrel
