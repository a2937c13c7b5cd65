#pragma once

#include "platform/tcp.h"

#include <QString>

#include <optional>
#include <stop_token>
#include <string>

namespace vantrel {

using platform::Ipv4Address;

/// Reads four decimal numbers of up to three ASCII digits each. Nothing may stand around them.
std::optional<Ipv4Address> parse_ipv4(QStringView text);

/// The host as a library or program must be given it: an IPv4 address without its leading zeros, which the resolver
/// would read as octal. Any other text stays as it is.
QString decimal_host(const QString& host);
/// The same for the host inside a URL.
QString with_decimal_host(const QString& url);

/// A host name as it goes on the wire: an international one in its "xn--" form. Empty when it has none.
std::string ascii_host(const QString& host);

/// "http://" in front of a URL that names no scheme.
QString with_scheme(const QString& url);

/// The address of a host name, or of a written address. No value when there is none, or after a stop request.
///
/// The system's resolver can't be interrupted, so it runs on a detached thread that shares nothing with the program.
/// The call returns at once on a stop request, and the process may end while that thread is still stuck.
std::optional<Ipv4Address> resolve_ipv4(const QString& host, const std::stop_token& stop);

} // namespace vantrel
