#pragma once

#include "ui/monitor_center/components/monitor_log_model.h"
#include "ui/monitor_center/list/monitor_list_model.h"
#include "ui/monitor_center/monitor_actions.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vantrel {

class AddMonitorForm;
class FullscreenMonitorWindow;
class ListColumn;
class MonitorDetailPanel;
class NotificationManager;
class SummaryColumn;
struct Alert;

/// The monitor centre's tab. It wires the list on the left, the scheduler and the dashboard to the right column, which
/// shows one of three things: the summary with the live log, the selected monitor's details, or the monitor form.
class MonitorCenterPanel : public QWidget {
    Q_OBJECT

public:
    /// Starts the scheduler. All that it is given must outlive it.
    MonitorCenterPanel(const Translator& translator, Stores& stores, MonitorScheduler& scheduler,
                       AlertRateLimiter& limiter, NotificationManager& notifications, QWidget* parent = nullptr);
    ~MonitorCenterPanel() override;

    /// For exit: the dashboard is a window of its own, with a worker of its own.
    void close_fullscreen();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The list and the scheduler
    void _refresh_monitor_list();
    void _start_monitor_timer();
    void _refresh_initial_stats();
    void _on_status_updated(const QString& name, MonitorStatus status, const QString& datetime_str,
                            const QString& message);
    void _on_monitor_history_updated(MonitorId monitor_id);
    void _on_notification(const Alert& alert);
    void _update_status_summary(const StatusCounts& counts);
    void _follow_statuses();

    // The right column
    void _show_in_right_column(QWidget* content);
    void _on_monitor_clicked(MonitorId monitor_id);
    void _create_detail_panel();
    void _on_pause_monitor(const MonitorItem& monitor);
    void _on_delete_monitor(MonitorId monitor_id);
    void _toggle_add_monitor_form();
    void _show_monitor_form(const std::optional<MonitorItem>& monitor, bool is_clone);
    void _show_clone_monitor_form(MonitorItem monitor);
    void _on_save_monitor(MonitorId monitor_id);

    // The dashboard
    void _open_fullscreen();
    void _on_fullscreen_closed();

    const Translator& _translator;
    Stores& _stores;
    MonitorScheduler& _scheduler;
    NotificationManager& _notifications;
    MonitorActions _actions;

    MonitorListModel* _monitors;
    MonitorLogModel* _log;
    bool _is_list_outdated = true;
    QTimer _initial_stats_timer{this};
    QTimer _status_timer{this};

    ListColumn* _list_column;
    QWidget* _right_group;
    SummaryColumn* _summary = nullptr;
    /// Made at the first pick.
    MonitorDetailPanel* _detail_panel = nullptr;
    /// Only while it is shown.
    QPointer<AddMonitorForm> _add_monitor_form;
    /// Only while it is open. It has no parent, so that it stays when the main window goes to the tray.
    std::unique_ptr<FullscreenMonitorWindow> _fullscreen_window;
};

} // namespace vantrel
