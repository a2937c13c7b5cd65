/*
 * Reduces a monitor to what an alert says about it: the type selects the target when the alert is
 * made, and the address text is put together on demand.
 */
#include "notify/alert.h"

#include "notify/secrets.h"

#include <utility>

namespace vantrel {
namespace {

// A monitor whose type was changed still holds the fields of its former type.
std::pair<QString, int> target_of(const MonitorItem& monitor)
{
    switch (monitor.monitor_type) {
    case MonitorType::dns: return {monitor.dns_domain, 0};
    case MonitorType::ping: return {monitor.ping_host, 0};
    case MonitorType::http:
        // An HTTP monitor with a blank URL is described by its host and port, as a TCP one is.
        if (const QString url = monitor.url.trimmed(); !url.isEmpty()) {
            return {without_password(url), 0};
        }
        break;
    case MonitorType::tcp_port: break;
    }
    // A missing port becomes 0, which `address` leaves out.
    return {monitor.host, monitor.port.value_or(0)};
}

} // namespace

QString Alert::address() const
{
    if (host.isEmpty()) {
        return "未知地址";
    }
    return port == 0 ? host : host + ':' + QString::number(port);
}

Alert make_alert(const MonitorItem& monitor, MonitorStatus status, const QString& message)
{
    const auto [host, port] = target_of(monitor);
    return {monitor.id, monitor.name, monitor.monitor_type, host, port, status, message};
}

} // namespace vantrel
