#pragma once

#include "remote/known_hosts.h"
#include "remote/remote.h"

#include <functional>
#include <memory>

struct ssh_session_struct;

namespace vantrel {

/// One SSH connection, logged in by password alone: no agent, key file or user configuration has a say.
class SshSession {
public:
    /// Connects, checks the host key and only then sends the password, with the time-out for each phase. Throws.
    SshSession(const RemoteLogin& login, const KnownHosts& known_hosts, std::chrono::milliseconds timeout);

    ssh_session_struct* get() const { return _session.get(); }
    bool is_connected() const;
    /// Whether the server says so in its greeting.
    bool is_windows_host() const;

    /// Takes in what the server sends until the condition holds. False when the time-out has passed first.
    bool wait_until(const std::function<bool()>& condition) const;
    /// Repeats a libssh call for as long as it is pending. Throws when it fails, or the time-out has passed.
    void complete(const QString& what, const std::function<int()>& call) const;

private:
    struct Closer {
        void operator()(ssh_session_struct* session) const;
    };

    void _configure(const RemoteLogin& login, const std::optional<HostKey>& known_key);
    void _connect();
    HostKey _host_key() const;
    void _log_in(const QString& password);
    QString _last_error() const;

    std::unique_ptr<ssh_session_struct, Closer> _session;
    std::chrono::milliseconds _timeout;
};

} // namespace vantrel
