/*
 * Maps monitor types to their stored names and back, with HTTP(s) as the fallback in both
 * directions.
 */
#include "core/monitor_item.h"

#include <algorithm>

namespace vantrel {

QString monitor_type_name(MonitorType type)
{
    switch (type) {
    case MonitorType::tcp_port: return QStringLiteral("TCP Port");
    case MonitorType::dns: return QStringLiteral("DNS");
    case MonitorType::ping: return QStringLiteral("Ping");
    case MonitorType::http: break;
    }
    return QStringLiteral("HTTP(s)");
}

MonitorType parse_monitor_type(const QString& name)
{
    // Compares the name with each type's own name through the projection, so a type missing from
    // `MONITOR_TYPES` would be read back as HTTP(s).
    const auto found = std::ranges::find(MONITOR_TYPES, name, monitor_type_name);
    return found == MONITOR_TYPES.end() ? MonitorType::http : *found;
}

} // namespace vantrel
