#include "ui/monitor_center/summary_column.h"

#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/resources.h"
#include "ui/monitor_center/components/monitor_list_widget.h"
#include "ui/monitor_center/components/status_summary_card.h"

namespace vantrel {
namespace {

constexpr int MIN_LOG_HEIGHT = 250;
constexpr int MAX_LOG_HEIGHT = 700;

QFrame* block(QLayout* layout)
{
    return frame(layout, theme::sheet("background-color: $BLOCK; border-radius: 8px;"));
}

} // namespace

SummaryColumn::SummaryColumn(const Translator& translator, MonitorLogModel& log, QWidget* parent)
    : QWidget(parent), _fullscreen_btn(named(new QPushButton, "fullscreen_btn", {translator, "open_fullscreen"}))
{
    // An image, because many fonts lack the character "⛶".
    _fullscreen_btn->setIcon(QIcon(resource_path("static/img/fullscreen.png")));
    _fullscreen_btn->setStyleSheet(theme::button(
        {.background = theme::HEALTHY, .hover = theme::HEALTHY_HOVER, .padding = "3px 8px", .radius = 4}));
    const QString title_style = theme::heading(theme::FOREGROUND);

    // The sheet comes before the content, and each block is placed before it is filled: a styled tree that moves or
    // gets a new sheet is styled again, every widget in it.
    setStyleSheet("QScrollBar:vertical { width: 6px; }"
                  "QScrollBar:vertical, QScrollBar::handle:vertical { border-radius: 3px; }");
    QVBoxLayout* summary_rows = column({}, {.margins = Margins(12, 10, 12, 10), .spacing = 8});
    QFrame* summary_group = block(summary_rows);
    summary_group->setObjectName("summary_group");
    summary_group->setMaximumHeight(150);
    QVBoxLayout* log_rows = column({}, {.margins = 15, .spacing = 10});
    _monitor_group = block(log_rows);
    _monitor_group->setObjectName("monitor_group");
    _monitor_group->setMinimumHeight(MIN_LOG_HEIGHT);
    setLayout(column({{summary_group, 1}, {_monitor_group, 100}, Stretch{0}}, {.margins = 0, .spacing = 10}));

    summary_rows->addLayout(row(
        {plain_label({translator, "status_overview", "📊 "}, title_style, summary_group), STRETCH, _fullscreen_btn}));
    _status_cards = new StatusCards(translator, 10, summary_group);
    summary_rows->addWidget(_status_cards);
    log_rows->addWidget(plain_label({translator, "monitor_log", "🔍 "}, title_style, _monitor_group));
    log_rows->addWidget(live_log_table(translator, log));
}

void SummaryColumn::resize_monitor_log_height(int window_height)
{
    _monitor_group->setMaximumHeight(std::clamp(window_height * 65 / 100, MIN_LOG_HEIGHT, MAX_LOG_HEIGHT));
}

} // namespace vantrel
