#pragma once

#include "core/error.h"

namespace vantrel {

enum class NetFailure {
    self_signed_certificate,
    wrong_host_certificate,
    /// Expired, from an unknown issuer, and so on.
    bad_certificate,
    /// Any other failure of TLS.
    tls,
    name_not_resolved,
    connect_timeout,
    /// Refused, reset, closed without an answer, or answered in another protocol.
    connection,
    /// The connection stood, and then no data came in time.
    read_timeout,
    stopped,
    other,
};

/// A transfer that failed. The message may name the host, but never the path or the user of the URL.
class NetError : public Error {
public:
    NetError(NetFailure failure, const QString& message) : Error(message), _failure(failure) {}

    NetFailure failure() const { return _failure; }
    bool is_timeout() const { return _failure == NetFailure::connect_timeout || _failure == NetFailure::read_timeout; }

private:
    NetFailure _failure;
};

} // namespace vantrel
