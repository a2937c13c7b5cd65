#pragma once

#include "net/http_client.h"
#include "platform/security_context.h"
#include "remote/remote.h"

namespace vantrel {

/// Kerberos for a user name with "@", NTLM for any other.
platform::SecurityMechanism winrm_mechanism(const QString& username);

/// One HTTP connection to a WinRM service, on which every message is encrypted. libcurl's own NTLM can't encrypt, so
/// it only carries the tokens. There is no other way to log in, and none to send a message in the clear.
class WinRmTransport {
public:
    /// Logs in, or throws.
    WinRmTransport(const RemoteLogin& login, std::chrono::milliseconds timeout);

    const QString& endpoint() const { return _endpoint; }
    /// Sends a SOAP message and returns the answer, which may be a fault. Throws when there is no encrypted answer.
    QByteArray exchange(const QByteArray& message);
    /// False after an `exchange` that threw: the two sides may no longer agree on the number of the next message.
    bool is_usable() const { return _usable; }

private:
    void _log_in();
    HttpResponse _post(HttpHeaders headers, QByteArray body = {});

    QString _endpoint;
    std::chrono::milliseconds _timeout;
    platform::SecurityContext _security;
    HttpClient _http;
    bool _usable = true;
};

} // namespace vantrel
