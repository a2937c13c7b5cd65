#pragma once

#include "core/monitor_history.h"
#include "store/database_manager.h"

#include <QHash>

#include <vector>

namespace vantrel {

/// What becomes of a row whose monitor does not exist. Background work skips it, since it may end after a deletion.
enum class OrphanRow { write, skip };

/// The monitors' check results and events, and the figures made from them. Lists come newest first. Every operation
/// throws a StoreError when it fails.
class MonitorHistoryStore {
public:
    explicit MonitorHistoryStore(DatabaseManager& database) : _database(database) {}

    /// Both return the new row's id, or 0 for a row that was skipped.
    qint64 add_monitor_history_record(MonitorId monitor_id, const QString& status,
                                      std::optional<double> response_time = {},
                                      const std::optional<QString>& message = {}, OrphanRow orphan = OrphanRow::write);
    qint64 add_monitor_event_record(MonitorId monitor_id, const QString& type,
                                    const std::optional<QString>& message = {}, OrphanRow orphan = OrphanRow::write);

    /// Of the last `hours` hours, or of any age when that is 0.
    std::vector<MonitorHistoryRecord> get_monitor_history_records(MonitorId monitor_id, int limit = 100,
                                                                  int hours = 0) const;
    /// Of all monitors that still exist.
    std::vector<RecentMonitorHistoryRecord> get_recent_monitor_history_data(int hours = 1) const;

    std::vector<MonitorEventRecord> get_monitor_events_records(MonitorId monitor_id, int limit = 50,
                                                               qint64 offset = 0) const;
    qint64 get_monitor_events_count(MonitorId monitor_id) const;

    MonitorStatistics get_monitor_statistics_data(MonitorId monitor_id, int hours = 24) const;
    /// The `uptime_rate` of every monitor. It reads the whole window, so call it on a worker.
    /// After a stop request it returns those that it has.
    QHash<MonitorId, double> get_uptime_rates(int hours = 24, std::stop_token stop = {}) const;
    /// The stored status of every monitor's newest check. A monitor that was never checked has no entry.
    QHash<MonitorId, QString> get_latest_statuses() const;

    /// Both return the number of rows deleted.
    qint64 delete_monitor_history(MonitorId monitor_id);
    qint64 delete_monitor_events(MonitorId monitor_id);

private:
    qint64 _add_row(MonitorId monitor_id, OrphanRow orphan, const QString& insert, const SqlValues& values);
    QString _window_start(int hours) const;

    DatabaseManager& _database;
};

} // namespace vantrel
