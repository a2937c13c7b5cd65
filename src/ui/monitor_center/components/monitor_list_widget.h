#pragma once

#include "core/translator.h"

#include <QTableView>

#include <initializer_list>

namespace vantrel {

class MonitorLogModel;

/// The dark, read-only table of the monitor views: the live log and a monitor's events. The model's text colours show.
class MonitorListWidget : public QTableView {
    Q_OBJECT

public:
    /// The model must outlive the table. The column after those with a fixed width takes the rest.
    MonitorListWidget(QAbstractItemModel& model, std::initializer_list<int> fixed_widths);

protected:
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;
};

MonitorListWidget* live_log_table(const Translator& translator, MonitorLogModel& log);

} // namespace vantrel
