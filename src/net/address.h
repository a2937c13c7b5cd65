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
QString format_ipv4(Ipv4Address address);

/// The host as a library or program must be given it: an IPv4 address without its leading zeros, which the resolver
/// would read as octal. Any other text stays as it is.
QString decimal_host(const QString& host);

/// A host name as it goes on the wire: an international one in its "xn--" form. Empty when it has none.
std::string ascii_host(const QString& host);
/// A URL as it goes on the wire: its host in those two forms, and blanks and other scripts percent-encoded. libcurl
/// would refuse a blank and send a query as raw UTF-8, and not every build of it knows international names.
QString ascii_url(const QString& url);

/// "http://" in front of a URL that names no scheme.
QString with_scheme(const QString& url);

/// The address of a host name, or of a written address. No value when there is none, or after a stop request.
///
/// The system's resolver can't be interrupted, so it runs on a detached thread that shares nothing with the program.
/// The call returns at once on a stop request, and the process may end while that thread is still stuck.
std::optional<Ipv4Address> resolve_ipv4(const QString& host, const std::stop_token& stop);

} // namespace vantrel
