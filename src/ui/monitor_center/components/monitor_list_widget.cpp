#include "ui/monitor_center/components/monitor_list_widget.h"

#include "ui/common/controls.h"
#include "ui/common/theme.h"
#include "ui/monitor_center/components/monitor_log_model.h"

#include <QHeaderView>

namespace vantrel {

MonitorListWidget::MonitorListWidget(QAbstractItemModel& model, std::initializer_list<int> fixed_widths)
{
    setModel(&model);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    setVerticalScrollMode(ScrollPerPixel);

    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    for (int section = 0; const int width : fixed_widths) {
        setColumnWidth(section++, width);
    }
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(36);

    // A colour in the item rule would hide the model's.
    setStyleSheet(theme::sheet(R"(
        QTableView { background-color: $BLOCK; color: $FOREGROUND; border: 1px solid $BORDER; border-top: none; }
        QTableView::item { padding: 0 4px; border-bottom: 1px solid $CARD; }
        QTableView::item:hover, QTableView::item:selected { background-color: $CARD; }
        QHeaderView { background-color: $BLOCK; font-size: 12px; font-weight: bold; }
        QHeaderView::section { background-color: $BLOCK; color: $FOREGROUND; padding: 8px; border: 1px solid $BORDER; }
    )"));
}

void MonitorListWidget::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    // Qt would make the neighbour current and scroll there: a full log would jump to its end with every new row.
    if (const int current = currentIndex().row(); current >= first && current <= last) {
        selectionModel()->clear();
    }
    QTableView::rowsAboutToBeRemoved(parent, first, last);
}

MonitorListWidget* live_log_table(const Translator& translator, MonitorLogModel& log)
{
    return named(new MonitorListWidget(log, {180, 160, 150}), "monitor_table", {translator, "monitor_log"});
}

} // namespace vantrel
