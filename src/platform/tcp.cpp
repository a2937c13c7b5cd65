#include "platform/tcp.h"

#include "platform/tcp_attempt.h"

#include <algorithm>

namespace vantrel::platform {
namespace {

using namespace std::chrono_literals;

// The attempts that end within the limit get their error, if any, and are taken off the list.
void collect_ended(std::vector<TcpConnection*>& pending, std::chrono::milliseconds limit)
{
    std::vector<SocketWait> waits;
    waits.reserve(pending.size());
    for (const TcpConnection* connection : pending) {
        waits.push_back({.socket = connection->socket.native(), .wants_write = true});
    }
    wait_for_sockets(waits, limit);

    for (std::size_t index = 0; index < waits.size(); ++index) {
        if (waits[index].writable || waits[index].failed) {
            TcpConnection& connection = *std::exchange(pending[index], nullptr);
            connection.error = tcp_attempt::error_of(connection.socket.native());
            if (waits[index].failed && !connection.error) {
                connection.error = make_error_code(std::errc::connection_aborted);
            }
        }
    }
    std::erase(pending, nullptr);
}

} // namespace

std::vector<TcpConnection> connect_tcp(Ipv4Address address, std::span<const std::uint16_t> ports,
                                       std::chrono::milliseconds timeout, const std::stop_token& stop)
{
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
        collect_ended(pending, std::clamp(left, 0ms, STOP_LATENCY));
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

std::error_code failed_connect(Socket::Native socket)
{
    if (socket == Socket::NONE) {
        return {};
    }
    SocketWait wait{.socket = socket, .wants_write = true};
    wait_for_sockets({&wait, 1}, 0ms);
    return wait.failed ? tcp_attempt::error_of(socket) : std::error_code();
}

} // namespace vantrel::platform
