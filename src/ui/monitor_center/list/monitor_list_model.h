#pragma once

#include "core/translator.h"
#include "monitor/monitor_grouping.h"
#include "ui/common/tab_worker.h"
#include "ui/monitor_center/list/list_rows.h"

#include <QAbstractListModel>
#include <QSet>

namespace vantrel {

struct Stores;

/// The grouped monitor list: a header row for each group, followed by its monitors unless it is collapsed.
///
/// Only `refresh_monitor_list` reads the monitors; filters and groups work on what it has read. Each rebuild of the
/// rows has the uptimes read anew on a worker, and they are filled in when they arrive.
class MonitorListModel : public QAbstractListModel {
    Q_OBJECT

public:
    MonitorListModel(const Translator& translator, const Stores& stores, QObject* parent = nullptr);

    /// Throws when the store can't be read, and the list stays as it was.
    void refresh_monitor_list(const StatusMap& statuses);
    /// Recolours the rows. Which monitors are listed, and their uptimes, change only with the next rebuild; but uptimes
    /// that could not be read are tried again.
    void update_statuses(const StatusMap& statuses);

    void set_filter(const MonitorFilter& filter);
    void toggle_group(GroupId group_id);
    /// Collapses every stored group, listed or not, or expands them when all are collapsed. True when it collapsed.
    bool toggle_all_groups();

    /// All of them, whatever the filter.
    const std::vector<ListedMonitor>& monitors() const { return _monitors; }
    bool is_reading_uptimes() const { return _uptime_reader.is_running(); }
    /// Joins the worker. No uptime is read afterwards.
    void stop() { _uptime_reader.stop(); }

    ListRow row_at(int row) const;
    bool is_bar(int row) const;
    /// Invalid when the monitor or the group has no row.
    QModelIndex index_of_monitor(MonitorId monitor_id) const;
    QModelIndex index_of_group(GroupId group_id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    /// `monitors()` was read anew, or a status in it has changed.
    void monitors_changed();

private:
    struct Row {
        const ListedGroup* group;
        /// Null for the group's header.
        const ListedMonitor* monitor;
    };

    void _rebuild();
    void _build_rows();
    void _read_uptimes();
    void _repaint_rows();
    QModelIndex _find(const std::function<bool(const Row&)>& matches) const;
    QString _accessible_text(const ListRow& row) const;

    const Translator& _translator;
    const Stores& _stores;

    std::vector<ListedMonitor> _monitors;
    std::vector<MonitorGroup> _groups;
    MonitorFilter _filter;
    QSet<GroupId> _collapsed_groups;

    std::vector<ListedGroup> _listed_groups;
    std::vector<Row> _rows;

    bool _has_uptime_read_failed = false;
    TabWorker _uptime_reader{this};
};

} // namespace vantrel
