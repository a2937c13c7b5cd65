#pragma once

#include "ui/monitor_center/list/monitor_list_model.h"

#include <QMainWindow>

namespace vantrel {

class HoverTitleBar;
class MonitorLogModel;
class MonitorScheduler;
class StatusCards;

/// The full-screen dashboard. Its log is the page's own, and the page pushes the counts; its list is a snapshot of all
/// monitors, taken whenever the window is shown or a group is toggled. Once closed, it is not shown again.
class FullscreenMonitorWindow : public QMainWindow {
    Q_OBJECT

public:
    FullscreenMonitorWindow(const Translator& translator, const Stores& stores, const MonitorScheduler& scheduler,
                            MonitorLogModel& log);

    void update_status_counts(const StatusCounts& counts);

signals:
    /// `closed` follows.
    void monitor_clicked(vantrel::MonitorId monitor_id);
    void closed();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void _refresh_monitor_list();

    const MonitorScheduler& _scheduler;
    MonitorListModel* _model;
    StatusCards* _status_cards;
    HoverTitleBar* _title_bar;
};

} // namespace vantrel
