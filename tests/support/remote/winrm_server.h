#pragma once

#include "support/server_process.h"

#include <optional>

namespace vantrel::test {

/// What the host pretends that any command does, and what goes wrong on the way.
struct WinRmScript {
    qint64 status = 0;
    QByteArray errors;
    /// One of "fault", "operation_timeout", "silence", "hang_up", "unsealed", "altered", "broken_xml", "empty_answer",
    /// "never_done" and "no_exit_code"; or "no_proof", where the server's side of the login is missing.
    QString trouble = "none";
    /// The request that meets the trouble.
    QString trouble_at = "Receive";
};

/// Why the tests that log in with Kerberos are skipped under Wine.
inline constexpr char WINE_KERBEROS[] = "Wine's Kerberos can't seal a message: it leaves 49 bytes for a token of 60";

/// A scripted WS-Management server on port 5985, with real NTLM. It records commands and has no way to run one.
class WinRmServer {
public:
    /// The password is the SSH server's too, so that one login can meet both.
    static constexpr char USERNAME[] = "operator";
    static constexpr char KERBEROS_USERNAME[] = "operator@vantrel.test";
    static constexpr char PASSWORD[] = "s3cret-密码";

    explicit WinRmServer(const WinRmScript& script = {}, QString address = "127.0.0.1");
    ~WinRmServer();

    /// Starts a real KDC that knows the user and this host, and makes it the one that this process asks.
    void start_kerberos();
    void set_script(const WinRmScript& script) const;

    /// "Create", "Command shutdown /r" and so on.
    QStringList requests() const;
    /// "NTLM" or "Kerberos": what sealed the last request.
    QString mechanism() const;
    /// What an eavesdropper would have seen.
    QByteArray traffic() const;

private:
    QStringList _recorded(const QString& field) const;

    QString _address;
    QString _folder;
    /// For the Debian programs of the realm.
    QProcessEnvironment _kerberos;
    std::optional<ServerProcess> _server;
    std::optional<ServerProcess> _kdc;
};

} // namespace vantrel::test
