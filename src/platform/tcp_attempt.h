#pragma once

#include "platform/tcp.h"

/// The steps of `connect_tcp` that differ from system to system.
namespace vantrel::platform::tcp_attempt {

/// Starts to connect, without waiting. An error in the result means that the attempt has already failed.
TcpConnection start(Ipv4Address address, std::uint16_t port);

/// Waits until one of the attempts ends, at most for `limit`. Those that have ended get their error, if any, and are
/// taken off the list.
void wait(std::vector<TcpConnection*>& pending, std::chrono::milliseconds limit);

} // namespace vantrel::platform::tcp_attempt
