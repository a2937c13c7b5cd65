#pragma once

#include "core/monitor_item.h"
#include "core/monitor_status.h"

#include <QString>

namespace vantrel {

/// What every channel is told about a monitor's failure or recovery.
struct Alert {
    /// 0 when there is no stored monitor whose event log could record the outcome.
    MonitorId monitor_id = 0;
    QString monitor_name;
    MonitorType monitor_type = MonitorType::http;
    /// The target that the monitor's type checks: a URL, a host or a domain.
    QString host;
    /// 0 when the target has none beside it.
    int port = 0;
    MonitorStatus status = MonitorStatus::failure;
    /// The message of the check, untranslated.
    QString message;

    /// "host:port", or the host alone, or "未知地址".
    QString address() const;
    /// Any other status is bad news, an unknown one too.
    bool is_recovery() const { return status == MonitorStatus::normal; }

    bool operator==(const Alert&) const = default;
};

/// A password inside the monitor's URL is left out.
Alert make_alert(const MonitorItem& monitor, MonitorStatus status, const QString& message);

} // namespace vantrel
