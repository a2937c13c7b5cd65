/*
 * Checks the port before anything else, so a bad one costs no name lookup, then resolves the host
 * and makes a single connection attempt.
 */
#include "net/tcp.h"

#include "net/address.h"

#include <utility>

namespace vantrel {

TcpConnection tcp_connect(const QString& host, qint64 port, std::chrono::milliseconds timeout,
                          const std::stop_token& stop)
{
    if (!std::in_range<std::uint16_t>(port)) {
        return {.error = make_error_code(std::errc::invalid_argument)};
    }
    const std::optional<Ipv4Address> address = resolve_ipv4(host, stop);
    if (!address) {
        // No address may also mean that the lookup was stopped, so the token decides which error
        // is given.
        return {.error = make_error_code(stop.stop_requested() ? std::errc::operation_canceled
                                                               : std::errc::address_not_available)};
    }
    const std::array ports{static_cast<std::uint16_t>(port)};
    return std::move(platform::connect_tcp(*address, ports, timeout, stop).front());
}

} // namespace vantrel
