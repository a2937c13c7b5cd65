/*
 * Connects the list column, the right column and the scheduler. The right column shows one of
 * three things at a time: the summary, the details of a monitor or a form, and
 * _show_in_right_column makes each switch. Results from the scheduler are logged at once, while
 * the bars follow after a short delay that gathers several results. Changes made by the user go
 * through the actions or the form, after which the list is read again. When that fails, a flag
 * makes the next status pass try once more.
 */
#include "ui/monitor_center/monitor_center_panel.h"

#include "monitor/log_message.h"
#include "monitor/monitor_scheduler.h"
#include "store/stores.h"
#include "ui/alerts/notification_manager.h"
#include "ui/common/layout.h"
#include "ui/common/theme.h"
#include "ui/monitor_center/components/status_summary_card.h"
#include "ui/monitor_center/dashboard/fullscreen_window.h"
#include "ui/monitor_center/detail/monitor_detail_panel.h"
#include "ui/monitor_center/form/add_monitor_form.h"
#include "ui/monitor_center/list_column.h"
#include "ui/monitor_center/summary_column.h"

#include <QPushButton>

namespace vantrel {
namespace {

using namespace std::chrono_literals;

// The time the scheduler has to announce its own counts before the stored results are counted
// instead.
constexpr auto INITIAL_STATS_DELAY = 100ms;
/// The results that arrive within this time cause one recount.
constexpr auto STATUS_DELAY = 50ms;

} // namespace

MonitorCenterPanel::MonitorCenterPanel(const Translator& translator, Stores& stores, MonitorScheduler& scheduler,
                                       AlertRateLimiter& limiter, NotificationManager& notifications, QWidget* parent)
    : QWidget(parent),
      _translator(translator),
      _stores(stores),
      _scheduler(scheduler),
      _notifications(notifications),
      _actions(translator, stores.monitors, scheduler, limiter, *this),
      _monitors(new MonitorListModel(translator, stores, this)),
      _log(new MonitorLogModel(translator, this)),
      // The columns are built in their places: a styled tree that moves is styled again, every widget in it.
      _list_column(new ListColumn(translator, *_monitors, stores.notification_config, this)),
      _right_group(frame(column({}, {.margins = Margins(10, 10, 0, 10)}),
                         theme::sheet("background-color: $PANEL; border-radius: 8px;")))
{
    setObjectName("monitor_panel");
    setLayout(row({{_list_column, 1}, {_right_group, 3}}, {.margins = Margins(15, 15, 15, 0), .spacing = 15}));
    // Created with its final parent and then added to the layout, for the same reason as the
    // columns.
    _summary = new SummaryColumn(translator, *_log, _right_group);
    _right_group->layout()->addWidget(_summary);

    const MonitorListView* list = &_list_column->list();
    connect(list, &MonitorListView::monitor_clicked, this, &MonitorCenterPanel::_on_monitor_clicked);
    connect(list, &MonitorListView::silence_requested, this,
            [this](MonitorId monitor_id, std::optional<int> minutes) { _actions.silence(monitor_id, minutes); });
    connect(_list_column, &ListColumn::add_clicked, this, &MonitorCenterPanel::_toggle_add_monitor_form);
    connect(&_summary->fullscreen_btn(), &QPushButton::clicked, this, &MonitorCenterPanel::_open_fullscreen);

    _follow_statuses();
    _start_monitor_timer();
}

// Defined here, where FullscreenMonitorWindow is a complete type, which the unique_ptr needs to
// delete it.
MonitorCenterPanel::~MonitorCenterPanel() = default;

void MonitorCenterPanel::close_fullscreen()
{
    // Closing is enough: _on_fullscreen_closed frees the window when it emits closed.
    if (_fullscreen_window) {
        _fullscreen_window->close();
    }
}

void MonitorCenterPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The log is sized by the height of the parent; the panel's own height stands in when there is
    // none.
    _summary->resize_monitor_log_height(parentWidget() != nullptr ? parentWidget()->height() : height());
}

// A failure is shown to the user and remembered in _is_list_outdated. _follow_statuses then
// repeats the read through guarded, and so without the dialog of attempt.
void MonitorCenterPanel::_refresh_monitor_list()
{
    _is_list_outdated = !_actions.attempt("monitor_list_failed",
                                          [this] { _monitors->refresh_monitor_list(_scheduler.get_all_status()); });
}

void MonitorCenterPanel::_start_monitor_timer()
{
    connect(&_scheduler, &MonitorScheduler::status_updated, this,
            [this](MonitorId, const QString& name, MonitorStatus status, const QString& datetime_str,
                   const QString& message) { _on_status_updated(name, status, datetime_str, message); });
    connect(&_scheduler, &MonitorScheduler::statistics_updated, this, &MonitorCenterPanel::_update_status_summary);
    connect(&_scheduler, &MonitorScheduler::monitor_history_updated, this,
            &MonitorCenterPanel::_on_monitor_history_updated);
    connect(&_scheduler, &MonitorScheduler::notification_signal, this, &MonitorCenterPanel::_on_notification);
    // Started after the connections above, so that a signal sent during the start is not lost.
    _scheduler.start(true);

    // Single-shot, because _on_status_updated takes an active timer to mean that a pass is already
    // due. A repeating timer would stay active and run a pass every 50 ms.
    _status_timer.setSingleShot(true);
    connect(&_status_timer, &QTimer::timeout, this, &MonitorCenterPanel::_follow_statuses);
    _initial_stats_timer.setSingleShot(true);
    connect(&_initial_stats_timer, &QTimer::timeout, this, &MonitorCenterPanel::_refresh_initial_stats);
    _initial_stats_timer.start(INITIAL_STATS_DELAY);
}

// Fills the cards from the stored results when the scheduler has announced no counts within the
// first 100 ms.
void MonitorCenterPanel::_refresh_initial_stats()
{
    guarded("[监控中心] 读取初始状态失败", [this] {
        _update_status_summary(count_at_start(_monitors->monitors(), _stores.monitor_history.get_latest_statuses()));
    });
}

void MonitorCenterPanel::_on_status_updated(const QString& name, MonitorStatus status, const QString& datetime_str,
                                            const QString& message)
{
    _log->add_monitor_item(name, status, datetime_str, translate_message(_translator, message, name));
    // The bars ask the scheduler: a failed notification is announced as a failure too, and is none of the monitor's.
    if (!_status_timer.isActive()) {
        // A running timer isn't restarted, so a steady stream of results can't put the pass off.
        // Results at 0, 20 and 45 ms share the pass at about 50 ms; one at 60 ms starts the timer
        // again.
        _status_timer.start(STATUS_DELAY);
    }
}

// Hands the detail panel the monitor it already holds, so that it takes in the new history.
// Updates for other monitors are ignored, and before the first pick there is no panel.
void MonitorCenterPanel::_on_monitor_history_updated(MonitorId monitor_id)
{
    if (_detail_panel != nullptr && _detail_panel->current_monitor() &&
        _detail_panel->current_monitor()->id == monitor_id) {
        _detail_panel->set_monitor(_detail_panel->current_monitor());
    }
}

void MonitorCenterPanel::_on_notification(const Alert& alert)
{
    // An exception must not leave a slot that Qt calls. The failure becomes a log entry under the
    // monitor's name, stamped with the present time.
    try {
        _notifications.show_monitor_notification(alert);
    } catch (...) {
        _log->add_monitor_item(alert.monitor_name, MonitorStatus::failure, display_timestamp(real_clock().wall_now()),
                               _translator.text("desktop_notification_failed") +
                                   ": desktop_notification_error: " + current_error_text());
    }
}

void MonitorCenterPanel::_update_status_summary(const StatusCounts& counts)
{
    // Counts from the scheduler are newer than the stored ones, which would overwrite them if the
    // timer still fired. When the call comes from that timer itself, stopping it changes nothing.
    _initial_stats_timer.stop();
    _summary->status_cards().update_counts(counts);
    if (_fullscreen_window) {
        _fullscreen_window->update_status_counts(counts);
    }
}

void MonitorCenterPanel::_follow_statuses()
{
    // One snapshot serves both steps, so the bars and a repeated list read work from the same
    // statuses.
    const StatusMap statuses = _scheduler.get_all_status();
    _monitors->update_statuses(statuses);
    if (_is_list_outdated) {
        _is_list_outdated = !guarded("[监控中心] 读取监控列表失败", [&] { _monitors->refresh_monitor_list(statuses); });
    }
}

// Any switch discards an open form along with what was typed in it, while the summary and the
// detail panel are hidden and used again.
void MonitorCenterPanel::_show_in_right_column(QWidget* content)
{
    if (_add_monitor_form) {
        _add_monitor_form->hide();
        // Deletion waits for the event loop, because the call can come from the form's own saved
        // or cancelled signal. The pointer is cleared at once, so that _toggle_add_monitor_form no
        // longer sees a form.
        _add_monitor_form->deleteLater();
        _add_monitor_form.clear();
    }
    // The detail panel is null until the first pick. Hiding comes before showing, so that two
    // contents don't share the column for a moment.
    for (QWidget* other : std::initializer_list<QWidget*>{_summary, _detail_panel}) {
        if (other != nullptr && other != content) {
            other->hide();
        }
    }
    content->show();
}

// Looks the monitor up before touching anything: when it is gone, the highlight and the right
// column stay as they are. A press alone doesn't move the highlight; set_selected does, and it
// emits nothing that could lead back here.
void MonitorCenterPanel::_on_monitor_clicked(MonitorId monitor_id)
{
    const auto monitor = _actions.find(monitor_id);
    if (!monitor) {
        return;
    }
    if (_detail_panel == nullptr) {
        _create_detail_panel();
    }
    _list_column->list().set_selected(monitor_id);
    _detail_panel->set_monitor(monitor);
    _show_in_right_column(_detail_panel);
}

// Runs once, at the first pick. The handlers for pausing and deleting are reached through this
// panel's signals, so they can use it without a null check.
void MonitorCenterPanel::_create_detail_panel()
{
    _detail_panel = new MonitorDetailPanel(_translator, _stores.monitor_history, _right_group);
    _right_group->layout()->addWidget(_detail_panel);
    connect(_detail_panel, &MonitorDetailPanel::back_clicked, this, [this] { _show_in_right_column(_summary); });
    connect(_detail_panel, &MonitorDetailPanel::edit_clicked, this,
            [this](const MonitorItem& monitor) { _show_monitor_form(monitor, false); });
    connect(_detail_panel, &MonitorDetailPanel::clone_clicked, this, &MonitorCenterPanel::_show_clone_monitor_form);
    connect(_detail_panel, &MonitorDetailPanel::pause_clicked, this, &MonitorCenterPanel::_on_pause_monitor);
    connect(_detail_panel, &MonitorDetailPanel::delete_clicked, this, &MonitorCenterPanel::_on_delete_monitor);
}

void MonitorCenterPanel::_on_pause_monitor(const MonitorItem& monitor)
{
    if (!_actions.pause_or_resume(monitor)) {
        return;
    }
    // The panel holds its own copy, which is changed to match: a monitor passed in as enabled is
    // now paused. Nothing is changed when the panel shows a different monitor.
    if (auto shown = _detail_panel->current_monitor(); shown && shown->id == monitor.id) {
        shown->enabled = !monitor.enabled;
        _detail_panel->set_monitor(shown);
    }
    _refresh_monitor_list();
}

void MonitorCenterPanel::_on_delete_monitor(MonitorId monitor_id)
{
    if (!_actions.remove(monitor_id)) {
        return;
    }
    _show_in_right_column(_summary);
    // Without this, a late history update for the deleted id would still match in
    // _on_monitor_history_updated.
    _detail_panel->set_monitor(std::nullopt);
    _list_column->list().set_selected(std::nullopt);
    _refresh_monitor_list();
}

// An open form counts here whether it adds, edits or clones, and closing it leads to the summary
// even when it was opened from the details.
void MonitorCenterPanel::_toggle_add_monitor_form()
{
    if (_add_monitor_form) {
        _show_in_right_column(_summary);
    } else {
        _show_monitor_form(std::nullopt, false);
    }
}

void MonitorCenterPanel::_show_monitor_form(const std::optional<MonitorItem>& monitor, bool is_clone)
{
    _actions.attempt("monitor_action_failed", [&] {
        // Made without a parent; adding it to the layout gives it one. When the constructor
        // throws, attempt shows the error and the column keeps its content.
        auto* form = new AddMonitorForm(_translator, _stores.monitors, _stores.groups, monitor, is_clone);
        _right_group->layout()->addWidget(form);
        connect(form, &AddMonitorForm::saved, this, &MonitorCenterPanel::_on_save_monitor);
        connect(form, &AddMonitorForm::cancelled, this, [this] { _show_in_right_column(_summary); });
        _show_in_right_column(form);
        // Stored last on purpose: _show_in_right_column deletes the form that this pointer holds,
        // so storing the new one earlier would discard it at once.
        _add_monitor_form = form;
    });
}

// Takes a copy, because the name is changed for the form. With a suffix text of "copy", "API"
// becomes "API copy".
void MonitorCenterPanel::_show_clone_monitor_form(MonitorItem monitor)
{
    monitor.name += ' ' + _translator.text("copy_suffix");
    _show_monitor_form(monitor, true);
}

// Each step catches its own failure, so the statuses are followed even when the list can't be read
// or the check can't be started.
void MonitorCenterPanel::_on_save_monitor(MonitorId monitor_id)
{
    _show_in_right_column(_summary);
    _refresh_monitor_list();
    _actions.attempt("monitor_action_failed", [&] { _scheduler.trigger_immediate_check(monitor_id); });
    // The scheduler announces nothing before its first pass.
    _follow_statuses();
}

void MonitorCenterPanel::_open_fullscreen()
{
    // An open window is brought to the front again and not replaced.
    if (!_fullscreen_window) {
        _fullscreen_window = std::make_unique<FullscreenMonitorWindow>(_translator, _stores, _scheduler, *_log);
        // Once the dashboard has closed: a failed pick shows a box, which it would cover.
        connect(_fullscreen_window.get(), &FullscreenMonitorWindow::monitor_clicked, this,
                [this](MonitorId id) { QTimer::singleShot(0, this, [this, id] { _on_monitor_clicked(id); }); });
        connect(_fullscreen_window.get(), &FullscreenMonitorWindow::closed, this,
                &MonitorCenterPanel::_on_fullscreen_closed);
    }
    // A new window would otherwise have no counts until the scheduler next announces some.
    _fullscreen_window->update_status_counts(_summary->status_cards().counts());
    _fullscreen_window->showFullScreen();
    _fullscreen_window->raise();
    _fullscreen_window->activateWindow();
    _summary->fullscreen_btn().hide();
}

void MonitorCenterPanel::_on_fullscreen_closed()
{
    // It is still inside its own handler, and nothing that it says from now on may reach its successor.
    _fullscreen_window->disconnect(this);
    // release empties the pointer without deleting, so the next opening builds a new window. This
    // one is freed once control is back in the event loop.
    _fullscreen_window.release()->deleteLater();
    _summary->fullscreen_btn().show();
}

} // namespace vantrel
