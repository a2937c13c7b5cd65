#include "check/network_checker.h"
#include "core/text.h"
#include "net/address.h"

#include <algorithm>
#include <utility>

namespace vantrel {
namespace {

// SSH, HTTP, HTTPS and Remote Desktop.
constexpr std::array<std::uint16_t, 4> REACHABILITY_PORTS{22, 80, 443, 3389};

bool any_accepts(Ipv4Address address, std::span<const std::uint16_t> ports, std::chrono::milliseconds timeout,
                 const std::stop_token& stop)
{
    return std::ranges::any_of(platform::connect_tcp(address, ports, timeout, stop),
                               &platform::TcpConnection::connected);
}

PortItem probe_entry(const QString& host, const QString& entry, std::chrono::milliseconds timeout,
                     const std::stop_token& stop)
{
    const std::optional<qint64> number = parse_whole_number(entry);
    const bool is_port = number && std::in_range<std::uint16_t>(*number);
    const std::optional<Ipv4Address> address = is_port ? resolve_ipv4(host, stop) : std::nullopt;
    if (!address) {
        return {entry, PortState::closed};
    }
    const bool open = any_accepts(*address, std::array{static_cast<std::uint16_t>(*number)}, timeout, stop);
    return {QString::number(*number), open ? PortState::open : PortState::closed};
}

} // namespace

QString check_network(const QString& ip, std::chrono::milliseconds timeout, const std::stop_token& stop)
{
    const std::optional<Ipv4Address> address = resolve_ipv4(ip, stop);
    return address && any_accepts(*address, REACHABILITY_PORTS, timeout, stop) ? STATUS_UP : STATUS_DOWN;
}

QString check_port(const QString& ip, const QString& port, std::chrono::milliseconds timeout,
                   const std::stop_token& stop)
{
    QList<PortItem> items;
    for (const QString& entry : split_trimmed(port, u',')) {
        items << probe_entry(ip, entry, timeout, stop);
    }
    return format_port_list(items);
}

} // namespace vantrel
