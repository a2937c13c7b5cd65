#pragma once

#include "core/monitor_history.h"
#include "core/monitor_status.h"
#include "core/status_text.h"

#include <vector>

namespace vantrel {

class MonitorHistoryStore;

inline constexpr int EVENTS_PER_PAGE = 10;

/// All that the detail view shows of a monitor's past.
struct DetailData {
    /// Of the chosen range.
    MonitorStatistics stats;
    /// The newest 50 results of the chosen range, newest first.
    std::vector<MonitorHistoryRecord> history;
    double uptime_24h = FULL_UPTIME;
    double uptime_30d = FULL_UPTIME;
    std::optional<CertificateNote> certificate;
    qint64 events_count = 0;
    /// The first page of the event log.
    std::vector<MonitorEventRecord> newest_events;
};

/// Reads up to a month of results, so call it on a worker. Throws a StoreError.
DetailData load_detail_data(const MonitorHistoryStore& store, const MonitorItem& monitor, int hours);

/// Paused while the monitor is; otherwise the status of its newest result, however old that is.
MonitorStatus badge_status(const MonitorItem& monitor, const MonitorStatistics& stats);

/// The response times that were measured, oldest first.
QList<double> chart_values(const std::vector<MonitorHistoryRecord>& history);

/// By its address alone, whatever its type.
bool counts_as_https(const MonitorItem& monitor);
/// The first usable note among the rows' messages.
std::optional<CertificateNote> find_certificate(const std::vector<MonitorHistoryRecord>& history);

/// At least 1. The log ends after the newest 100 events.
int event_page_count(qint64 events_count);

} // namespace vantrel
