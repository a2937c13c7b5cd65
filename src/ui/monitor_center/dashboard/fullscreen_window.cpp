#include "ui/monitor_center/dashboard/fullscreen_window.h"

#include "monitor/monitor_scheduler.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/monitor_center/components/monitor_list_widget.h"
#include "ui/monitor_center/components/status_summary_card.h"
#include "ui/monitor_center/dashboard/hover_title_bar.h"
#include "ui/monitor_center/list/monitor_list_view.h"

#include <QHoverEvent>
#include <QKeyEvent>

namespace vantrel {
namespace {

QFrame* block(const QColor& background, QLayout* layout)
{
    return frame(layout, QStringLiteral("background-color: %1; border-radius: 12px;").arg(background.name()));
}

QLabel* title(const Translated& text, int size)
{
    return plain_label(text, theme::heading(theme::FOREGROUND, size));
}

} // namespace

FullscreenMonitorWindow::FullscreenMonitorWindow(const Translator& translator, const Stores& stores,
                                                 const MonitorScheduler& scheduler, MonitorLogModel& log)
    : _scheduler(scheduler),
      _model(new MonitorListModel(translator, stores, this)),
      _status_cards(new StatusCards(translator, 20)),
      _title_bar(new HoverTitleBar(translator, this))
{
    setObjectName("fullscreen_window");
    follow_language(translator, this, [this, &translator] { setWindowTitle(dashboard_title(translator)); });
    setStyleSheet(theme::window_sheet() + theme::sheet("QMainWindow { background-color: $MONITOR_WINDOW; }"));

    auto* list = new MonitorListView(translator, *_model, 12);
    list->setContextMenuPolicy(Qt::NoContextMenu);
    QFrame* left_group = block(
        theme::PANEL, column({title({translator, "monitor_list", "📈 "}, 18), list}, {.margins = 20, .spacing = 15}));
    QFrame* summary_group =
        block(theme::BLOCK, column({title({translator, "status_overview", "📊 "}, 20), _status_cards},
                                   {.margins = 20, .spacing = 20}));
    QFrame* monitor_group =
        block(theme::BLOCK, column({title({translator, "monitor_log", "🔍 "}, 18), live_log_table(translator, log)},
                                   {.margins = 20, .spacing = 15}));
    QFrame* right_group =
        block(theme::PANEL, column({summary_group, {monitor_group, 1}}, {.margins = 15, .spacing = 15}));
    setCentralWidget(frame(row({{left_group, 1}, {right_group, 3}}, {.margins = 20, .spacing = 20})));
    _title_bar->raise();
    setFocus();

    connect(_title_bar, &HoverTitleBar::close_clicked, this, &QWidget::close);
    connect(list, &MonitorListView::monitor_clicked, this, [this](MonitorId monitor_id) {
        emit monitor_clicked(monitor_id);
        close();
    });
    connect(list, &MonitorListView::group_toggled, this, [this](GroupId group_id) {
        _model->toggle_group(group_id);
        _refresh_monitor_list();
    });
}

void FullscreenMonitorWindow::update_status_counts(const StatusCounts& counts)
{
    _status_cards->update_counts(counts);
}

bool FullscreenMonitorWindow::event(QEvent* event)
{
    // A main window is told of every move, whichever child is under the pointer.
    if (event->type() == QEvent::HoverMove) {
        _title_bar->follow_pointer(static_cast<QHoverEvent*>(event)->position().toPoint().y());
    }
    return QMainWindow::event(event);
}

void FullscreenMonitorWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    _refresh_monitor_list();
}

void FullscreenMonitorWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    _title_bar->setFixedWidth(width());
}

void FullscreenMonitorWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
    } else {
        QMainWindow::keyPressEvent(event);
    }
}

void FullscreenMonitorWindow::closeEvent(QCloseEvent* event)
{
    _title_bar->stop();
    _model->stop();
    emit closed();
    QMainWindow::closeEvent(event);
}

void FullscreenMonitorWindow::_refresh_monitor_list()
{
    guarded("[监控看板] 刷新监控列表失败", [this] { _model->refresh_monitor_list(_scheduler.get_all_status()); });
}

} // namespace vantrel
