#pragma once

#include "core/monitor_status.h"
#include "core/translator.h"

#include <QAbstractTableModel>

#include <deque>

namespace vantrel {

/// The live log, newest row first. The page and the dashboard show the same one.
class MonitorLogModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { name_column, status_column, datetime_column, message_column, column_count };
    static constexpr int MAX_ROWS = 5000;

    explicit MonitorLogModel(const Translator& translator, QObject* parent = nullptr);

    /// The oldest row makes room when the log is full. A row stays in the language in which it was added.
    void add_monitor_item(const QString& name, MonitorStatus status, const QString& datetime_str,
                          const QString& message);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        std::array<QString, column_count> texts;
        MonitorStatus status;
    };

    const Translator& _translator;
    std::deque<Row> _rows;
};

} // namespace vantrel
