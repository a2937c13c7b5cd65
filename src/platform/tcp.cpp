#include "platform/tcp.h"

#include "platform/tcp_attempt.h"

#include <algorithm>

namespace vantrel::platform {

using namespace std::chrono_literals;

std::vector<TcpConnection> connect_tcp(Ipv4Address address, std::span<const std::uint16_t> ports,
                                       std::chrono::milliseconds timeout, const std::stop_token& stop)
{
    constexpr auto stop_latency = 25ms;
    const auto deadline = std::chrono::steady_clock::now() + timeout;

    std::vector<TcpConnection> connections(ports.size());
    std::vector<TcpConnection*> pending;
    for (std::size_t index = 0; index < ports.size(); ++index) {
        if (!stop.stop_requested()) {
            connections[index] = tcp_attempt::start(address, ports[index]);
        }
        if (!connections[index].error) {
            pending.push_back(&connections[index]);
        }
    }

    while (!pending.empty() && !stop.stop_requested()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        tcp_attempt::wait(pending, std::clamp(left, 0ms, stop_latency));
        if (left <= 0ms) {
            break;
        }
    }

    for (TcpConnection* connection : pending) {
        connection->error =
            make_error_code(stop.stop_requested() ? std::errc::operation_canceled : std::errc::timed_out);
    }
    for (TcpConnection& connection : connections) {
        if (connection.error) {
            connection.socket = {};
        }
    }
    return connections;
}

} // namespace vantrel::platform
