#pragma once

#include <QString>

#include <optional>

namespace vantrel {

/// The kinds of check that this program writes. A stored record may hold any other text.
namespace check_type {

inline constexpr char QUICK[] = "quick";
inline constexpr char BATCH_IP[] = "batch_ip";
inline constexpr char BATCH_URL[] = "batch_url";

} // namespace check_type

/// The result for one target, on its way into the history.
struct BatchCheckRecord {
    /// The address, or the URL of a batch URL check.
    QString ip;
    QString network_status;
    QString port_status;
    QString url_status;
    std::optional<double> duration;
    std::optional<QString> port;
    std::optional<QString> url;
    QString system_type = QStringLiteral("unknown");

    bool operator==(const BatchCheckRecord&) const = default;
};

/// One target of a past check. The three statuses are the texts that the writer gave; a missing one is empty.
struct CheckHistoryRecord {
    qint64 id = 0;
    QString ip;
    QString network_status;
    QString port_status;
    QString url_status;
    /// As stored; `parse_stored_timestamp` reads it.
    QString check_time;
    std::optional<double> duration;
    std::optional<QString> port;
    std::optional<QString> url;
    QString check_type = QStringLiteral("quick");
    QString system_type = QStringLiteral("unknown");

    bool operator==(const CheckHistoryRecord&) const = default;
};

/// Selects records of the check history. An empty text sets no condition.
struct CheckHistoryFilter {
    /// A piece of the target. ASCII letters match in either case, and "%" and "_" are wildcards.
    QString ip_filter;
    /// Inclusive bounds, compared as text with the stored time stamps: "2025-03-01", "2025-03-01T23:59:59".
    QString start_time;
    QString end_time;

    bool operator==(const CheckHistoryFilter&) const = default;
};

struct CheckStatistics {
    qint64 total_checks = 0;
    qint64 unique_ips = 0;
    qint64 down_count = 0;
    /// In percent, to two decimals; 0 for an empty history.
    double up_rate = 0;

    bool operator==(const CheckStatistics&) const = default;
};

} // namespace vantrel
