/*
 * Turns the stored monitors into the flat rows of a grouped list. Data passes through three
 * layers: `_monitors` holds what was read, `_listed_groups` is its filtered and grouped view, and
 * `_rows` is what the view sees. The later layers point into the earlier ones, so whenever
 * monitors are replaced all must be rebuilt within one model reset. Statuses and uptimes are
 * changed in place and need just a repaint. Uptimes come from a worker and are matched to monitors
 * by id.
 */
#include "ui/monitor_center/list/monitor_list_model.h"

#include "core/console.h"
#include "store/stores.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr int UPTIME_HOURS = 24;

} // namespace

MonitorListModel::MonitorListModel(const Translator& translator, const Stores& stores, QObject* parent)
    : QAbstractListModel(parent), _translator(translator), _stores(stores)
{
    // The label for monitors without a group is built into the rows, so a new language needs a
    // rebuild.
    connect(&translator, &Translator::language_changed, this, &MonitorListModel::_rebuild);
}

void MonitorListModel::refresh_monitor_list(const StatusMap& statuses)
{
    // Both reads come before any change to the model, so an exception from either leaves the old
    // list whole.
    const std::vector<MonitorItem> items = _stores.monitors.get_monitor_items();
    std::vector<MonitorGroup> groups = _stores.groups.get_monitor_groups();

    // The last known uptimes are carried over by id, so that rows don't fall back to the
    // placeholder while new ones are read. A new monitor starts without one.
    QHash<MonitorId, std::optional<double>> known_uptimes;
    for (const ListedMonitor& monitor : _monitors) {
        known_uptimes[monitor.id] = monitor.uptime;
    }

    beginResetModel();
    _groups = std::move(groups);
    _monitors.clear();
    for (const MonitorItem& item : items) {
        _monitors.push_back({.id = item.id,
                             .name = item.name,
                             .tags = item.tags,
                             .group_id = item.group_id,
                             .enabled = item.enabled,
                             .reported_status = entry_of(statuses, item.id),
                             .uptime = known_uptimes.value(item.id)});
    }
    // Must follow within the same reset, since the old rows point to monitors that have just been
    // cleared.
    _build_rows();
    endResetModel();

    _read_uptimes();
    emit monitors_changed();
}

void MonitorListModel::update_statuses(const StatusMap& statuses)
{
    bool changed = false;
    for (ListedMonitor& monitor : _monitors) {
        const auto status = entry_of(statuses, monitor.id);
        // Stores the new status and compares the old one with it. `|=` doesn't cut the loop short,
        // so every monitor is updated even after a first change.
        changed |= std::exchange(monitor.reported_status, status) != status;
    }
    if (changed) {
        _repaint_rows();
        emit monitors_changed();
    }
    if (_has_uptime_read_failed) {
        _read_uptimes();
    }
}

void MonitorListModel::set_filter(const MonitorFilter& filter)
{
    _filter = filter;
    _rebuild();
}

void MonitorListModel::toggle_group(GroupId group_id)
{
    // `remove` is false when the group was not collapsed, and then it is added instead.
    if (!_collapsed_groups.remove(group_id)) {
        _collapsed_groups.insert(group_id);
    }
    _rebuild();
}

bool MonitorListModel::toggle_all_groups()
{
    QSet<GroupId> all;
    for (const MonitorGroup& group : _groups) {
        all.insert(group.id);
    }
    // Monitors without a stored group are listed under a group that `_groups` lacks, so its id is
    // taken from an unfiltered grouping. Only the ids are used, which is why no label is given.
    for (const ListedGroup& group : group_monitors(apply_filters(_monitors, {}), _groups, {})) {
        all.insert(group.id);
    }

    // Collapses unless all are collapsed already: of groups 1, 2 and 3 with only 1 collapsed, all
    // end up collapsed, and the next call expands them. Without any group it also reports a
    // collapse.
    const bool collapse = all.isEmpty() || !_collapsed_groups.contains(all);
    _collapsed_groups = collapse ? _collapsed_groups | all : QSet<GroupId>();
    _rebuild();
    return collapse;
}

// The row must exist; unlike `is_bar`, this doesn't check the range. The result is a copy, so it
// outlives a rebuild.
ListRow MonitorListModel::row_at(int row) const
{
    const auto& [group, monitor] = _rows[static_cast<std::size_t>(row)];
    if (monitor != nullptr) {
        return UptimeBar{
            .monitor_id = monitor->id, .name = monitor->name, .status = monitor->status(), .uptime = monitor->uptime};
    }
    return GroupHeader{.group_id = group->id,
                       .group_name = group->label,
                       .count = static_cast<int>(group->monitors.size()),
                       .is_expanded = !_collapsed_groups.contains(group->id),
                       .status = group_status(group->monitors),
                       .rate = group_uptime(group->monitors)};
}

bool MonitorListModel::is_bar(int row) const
{
    return row >= 0 && row < rowCount() && _rows[static_cast<std::size_t>(row)].monitor != nullptr;
}

QModelIndex MonitorListModel::index_of_monitor(MonitorId monitor_id) const
{
    return _find([=](const Row& row) { return row.monitor != nullptr && row.monitor->id == monitor_id; });
}

QModelIndex MonitorListModel::index_of_group(GroupId group_id) const
{
    // A group's header comes before its monitors, so the first match is the header even though
    // they share the group.
    return _find([=](const Row& row) { return row.group->id == group_id; });
}

int MonitorListModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant MonitorListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const auto& [group, monitor] = _rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole: return monitor != nullptr ? monitor->name : group->label;
    case Qt::AccessibleTextRole: return _accessible_text(row_at(index.row()));
    default: return {};
    }
}

Qt::ItemFlags MonitorListModel::flags(const QModelIndex& index) const
{
    // Headers can't be selected but keep their other flags, so they can still take the keyboard
    // focus.
    return QAbstractListModel::flags(index).setFlag(Qt::ItemIsSelectable, is_bar(index.row()));
}

void MonitorListModel::_rebuild()
{
    beginResetModel();
    _build_rows();
    endResetModel();

    // A read that is under way is left to finish: a filter or a collapsed group doesn't change
    // `_monitors`, so its result still fits.
    if (!is_reading_uptimes()) {
        _read_uptimes();
    }
}

void MonitorListModel::_build_rows()
{
    // Assigned in full before the loop takes addresses of its elements, which must not move as
    // long as `_rows` exists.
    _listed_groups = group_monitors(apply_filters(_monitors, _filter), _groups, _translator.text("ungrouped"));
    _rows.clear();
    for (const ListedGroup& group : _listed_groups) {
        _rows.push_back({&group, nullptr});
        // A collapsed group keeps its header, so it can be expanded again.
        if (!_collapsed_groups.contains(group.id)) {
            for (const ListedMonitor* monitor : group.monitors) {
                _rows.push_back({&group, monitor});
            }
        }
    }
}

void MonitorListModel::_read_uptimes()
{
    _has_uptime_read_failed = false;
    if (_monitors.empty()) {
        return;
    }
    _uptime_reader.start(
        [&history = _stores.monitor_history](const TabWorker::Job& job) {
            // Ties the store's work on this job to the job's stop token, which is also passed to
            // the query itself.
            const StoreStopScope stop_scope(job.stop_token());
            return history.get_uptime_rates(UPTIME_HOURS, job.stop_token());
        },
        [this](const QHash<MonitorId, double>& uptimes) {
            for (ListedMonitor& monitor : _monitors) {
                // A monitor that the result lacks loses its old uptime and shows the placeholder.
                monitor.uptime = entry_of(uptimes, monitor.id);
            }
            _repaint_rows();
        },
        [this](const QString& error) {
            // Old uptimes stay as they are. The next call of `update_statuses` sees the flag and
            // reads again, so a lasting failure is not retried in a tight loop.
            _has_uptime_read_failed = true;
            console::line("[监控中心]", "读取在线率失败: " + error);
        });
}

void MonitorListModel::_repaint_rows()
{
    // An empty list has no first or last index to report.
    if (!_rows.empty()) {
        emit dataChanged(index(0), index(rowCount() - 1));
    }
}

QModelIndex MonitorListModel::_find(const std::function<bool(const Row&)>& matches) const
{
    const auto found = std::ranges::find_if(_rows, matches);
    return found == _rows.end() ? QModelIndex() : index(static_cast<int>(found - _rows.begin()));
}

QString MonitorListModel::_accessible_text(const ListRow& row) const
{
    if (const auto* bar = std::get_if<UptimeBar>(&row)) {
        return QStringList{bar->name, _translator.text(status_key(bar->status)), uptime_text(bar->uptime)}.join(", ");
    }
    const auto& header = std::get<GroupHeader>(row);
    // A group of three is read out as its name with "(3)", its status, its uptime and whether it
    // is expanded, since the arrow and colours are only painted.
    return QStringList{header.group_name + QStringLiteral(" (%1)").arg(header.count),
                       _translator.text(status_key(header.status)), uptime_text(header.rate),
                       header.is_expanded ? _translator.text("group_expanded") : _translator.text("group_collapsed")}
        .join(", ");
}

} // namespace vantrel
