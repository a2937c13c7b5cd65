#pragma once

#include "platform/tcp.h"

#include <QString>

namespace vantrel {

using platform::TcpConnection;

/// One IPv4 connection attempt. The time-out does not bound the name lookup. A port outside 0 to 65535 gives the error
/// `std::errc::invalid_argument`, and a host without an IPv4 address `std::errc::address_not_available`.
TcpConnection tcp_connect(const QString& host, qint64 port, std::chrono::milliseconds timeout,
                          const std::stop_token& stop = {});

} // namespace vantrel
