#pragma once

#include "core/clock.h"
#include "core/monitor_item.h"
#include "core/monitor_status.h"

#include <stop_token>

namespace vantrel {

struct MonitorCheckResult {
    /// Normal, failure or unknown.
    MonitorStatus status = MonitorStatus::unknown;
    /// A translation key, a certificate note, the probe's own text or an error's.
    QString message;
    /// In milliseconds; exactly 0 when the monitor names no target to probe.
    double response_time = 0;

    bool operator==(const MonitorCheckResult&) const = default;
};

struct CheckOptions {
    std::chrono::seconds timeout{10};
    /// Further tries, a second apart, while the result is not normal.
    int retry_count = 2;
};

/// Probes the monitor's target once. Every failure becomes a result.
MonitorCheckResult check_monitor(const MonitorDefinition& monitor, std::chrono::seconds timeout, const Clock& clock,
                                 const std::stop_token& stop = {});

/// The first normal result, or else the last. After a stop request the result means nothing.
MonitorCheckResult check_with_retry(const MonitorDefinition& monitor, const CheckOptions& options, const Clock& clock,
                                    const std::stop_token& stop = {});

/// What the check engine's text says about a monitor of this type, without a response time.
MonitorCheckResult interpret_probe(MonitorType type, const QString& text);

} // namespace vantrel
