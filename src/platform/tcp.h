#pragma once

#include "platform/socket.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <stop_token>
#include <system_error>
#include <vector>

namespace vantrel::platform {

/// The four numbers, in the order in which they are written.
using Ipv4Address = std::array<std::uint8_t, 4>;

/// A connected socket, or the reason why there is none.
struct TcpConnection {
    Socket socket;
    /// The system's error, or `std::errc::timed_out`, or `std::errc::operation_canceled` after a stop request.
    std::error_code error;

    bool connected() const { return socket.native() != Socket::NONE && !error; }
};

/// Tries all ports at once and returns, in their order, when every attempt has ended.
std::vector<TcpConnection> connect_tcp(Ipv4Address address, std::span<const std::uint16_t> ports,
                                       std::chrono::milliseconds timeout, const std::stop_token& stop);

/// Why a connection that another library is making has failed, at once; none while it goes on or once it stands.
/// Windows tells of a refused connection only among a socket's exceptions, where such a library may not look.
std::error_code failed_connect(Socket::Native socket);

} // namespace vantrel::platform
