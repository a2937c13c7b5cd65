#pragma once

#include "core/monitor_item.h"

#include <QString>

#include <map>
#include <optional>

namespace vantrel {

/// One check of a monitor.
struct MonitorHistoryRecord {
    qint64 id = 0;
    MonitorId monitor_id = 0;
    /// As stored; `parse_monitor_status` reads it.
    QString status;
    /// In milliseconds.
    std::optional<double> response_time;
    /// As stored; `parse_stored_timestamp` reads it.
    QString check_time;
    std::optional<QString> message;

    bool operator==(const MonitorHistoryRecord&) const = default;
};

struct RecentMonitorHistoryRecord : MonitorHistoryRecord {
    QString monitor_name;

    bool operator==(const RecentMonitorHistoryRecord&) const = default;
};

struct MonitorEventRecord {
    qint64 id = 0;
    MonitorId monitor_id = 0;
    /// As stored; `parse_event_type` reads it.
    QString event_type;
    std::optional<QString> message;
    /// As stored; `parse_stored_timestamp` reads it.
    QString event_time;

    bool operator==(const MonitorEventRecord&) const = default;
};

/// The uptime, in percent, of a monitor that has no check in the window.
inline constexpr double FULL_UPTIME = 100;

/// A monitor's checks within a window of time.
struct MonitorStatistics {
    struct CurrentStatus {
        QString status;
        std::optional<double> response_time;

        bool operator==(const CurrentStatus&) const = default;
    };

    /// The newest check, also when it is older than the window.
    std::optional<CurrentStatus> current_status;
    /// By stored text, so a legacy word and its key are counted apart.
    std::map<QString, qint64> status_counts;
    /// In milliseconds; 0 when no check has a response time.
    double avg_response = 0;
    /// The share of normal checks in percent, to two decimals.
    double uptime_rate = FULL_UPTIME;
    qint64 total_checks = 0;

    bool operator==(const MonitorStatistics&) const = default;
};

} // namespace vantrel
