#pragma once

#include "platform/tcp.h"

/// The steps of `connect_tcp` that differ from system to system.
namespace vantrel::platform::tcp_attempt {

/// Starts to connect, without waiting. An error in the result means that the attempt has already failed.
TcpConnection start(Ipv4Address address, std::uint16_t port);
/// Why the attempt failed, if it did.
std::error_code error_of(Socket::Native socket);

} // namespace vantrel::platform::tcp_attempt
