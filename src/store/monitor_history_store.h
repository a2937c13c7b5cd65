#pragma once

#include "core/monitor_history.h"
#include "store/database_manager.h"
#include "store/row_queue.h"

#include <QHash>

#include <vector>

namespace vantrel {

/// The monitors' check results and events, and the figures made from them. Lists come newest first. Every operation
/// but the queued ones throws a StoreError when it fails.
class MonitorHistoryStore {
public:
    explicit MonitorHistoryStore(DatabaseManager& database) : _database(database), _queue(database) {}

    /// Both return the new row's id.
    qint64 add_monitor_history_record(MonitorId monitor_id, const QString& status,
                                      std::optional<double> response_time = {},
                                      const std::optional<QString>& message = {});
    qint64 add_monitor_event_record(MonitorId monitor_id, const QString& type,
                                    const std::optional<QString>& message = {});

    /// For background work: the row gets its time stamp now and is written later, in order with the other queued
    /// rows, whatever the state of the file. A row whose monitor no longer exists is dropped, since the work may end
    /// after a deletion.
    RowTicket queue_monitor_history_record(MonitorId monitor_id, const QString& status,
                                           std::optional<double> response_time, const std::optional<QString>& message);
    RowTicket queue_monitor_event_record(MonitorId monitor_id, const QString& type,
                                         const std::optional<QString>& message);
    /// See `RowQueue`.
    RowFate wait_for(const RowTicket& ticket, std::chrono::milliseconds patience)
    {
        return _queue.wait_for(ticket, patience);
    }
    void wait_until_written() { _queue.wait_until_written(); }
    /// For exit. See `RowQueue::finish`.
    void finish_queued_rows() { _queue.finish(); }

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
    QString _window_start(int hours) const;

    DatabaseManager& _database;
    RowQueue _queue;
};

} // namespace vantrel
