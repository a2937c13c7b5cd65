/*
 * Carries out what the user asks for one monitor and reports the outcome in a dialog. The work on
 * the store, the scheduler and the limiter runs inside attempt, which turns an exception into an
 * error dialog and a false result, so callers test a value and need no handler. The class holds
 * references, so these objects and the page must outlive it.
 */
#include "ui/monitor_center/monitor_actions.h"

#include "core/guard.h"
#include "monitor/alert_rate_limiter.h"
#include "monitor/monitor_scheduler.h"
#include "store/monitor_store.h"
#include "ui/common/message_box.h"

namespace vantrel {

MonitorActions::MonitorActions(const Translator& translator, MonitorStore& monitors, MonitorScheduler& scheduler,
                               AlertRateLimiter& limiter, QWidget& page)
    : _translator(translator), _monitors(monitors), _scheduler(scheduler), _limiter(limiter), _page(page)
{
}

std::optional<MonitorItem> MonitorActions::find(MonitorId monitor_id) const
{
    std::optional<MonitorItem> monitor;
    // One problem gives one message: when reading throws, attempt has already shown the error and
    // returned false, and the second text is skipped.
    if (attempt("monitor_list_failed", [&] { monitor = _monitors.get_monitor_by_id(monitor_id); }) && !monitor) {
        _show_error(_translator.text("monitor_not_found"));
    }
    return monitor;
}

// The direction comes from the caller's copy of the monitor, which isn't read again: enabled means
// pause.
bool MonitorActions::pause_or_resume(const MonitorItem& monitor)
{
    return attempt("monitor_action_failed", [&] {
        if (monitor.enabled) {
            _scheduler.pause_monitor(monitor.id);
            show_info_dialog(_translator.text("monitor_paused", {{"name", monitor.name}}));
        } else {
            _scheduler.resume_monitor(monitor.id);
            show_info_dialog(_translator.text("monitor_resumed", {{"name", monitor.name}}));
        }
    });
}

void MonitorActions::silence(MonitorId monitor_id, std::optional<int> minutes)
{
    attempt("silence_failed", [&] {
        const auto monitor = _monitors.get_monitor_by_id(monitor_id);
        // Unlike in find, a monitor that no longer exists is passed over without a message.
        if (!monitor) {
            return;
        }
        if (minutes) {
            _limiter.silence(monitor_id, *minutes);
            show_info_dialog(_translator.text("silence_for_minutes", {{"name", monitor->name}, {"minutes", *minutes}}));
        } else {
            _limiter.silence_until_tomorrow(monitor_id);
            show_info_dialog(_translator.text("silence_until_tomorrow", {{"name", monitor->name}}));
        }
    });
}

// False covers three cases: the monitor wasn't found, the user declined, or the deletion failed.
bool MonitorActions::remove(MonitorId monitor_id)
{
    const auto monitor = find(monitor_id);
    if (!monitor) {
        return false;
    }
    // Taken before the deletion, because the success message still needs the name.
    const Placeholders name{{"name", monitor->name}};
    if (!ask_yes_no(_translator, _translator.text("confirm_delete_title"),
                    _translator.text("confirm_delete_message", name))) {
        return false;
    }
    return attempt("delete_failed", [&] {
        // The store goes first. When it throws, forget_monitor isn't reached and the scheduler
        // keeps the monitor.
        _monitors.delete_monitor_with_history(monitor_id);
        _scheduler.forget_monitor(monitor_id);
        show_info_dialog(_translator.text("delete_success", name));
    });
}

bool MonitorActions::attempt(const QString& failure_key, const std::function<void()>& action) const
{
    QString error;
    try {
        action();
        return true;
    } catch (...) {
        // The text is read inside the handler, where the exception is still current. The dialog
        // opens after the handler has ended.
        error = current_error_text();
    }
    _show_error(_translator.text(failure_key, {{"error", error}}));
    return false;
}

void MonitorActions::_show_error(const QString& message) const
{
    show_error_dialog(&_page, "错误", message);
}

} // namespace vantrel
