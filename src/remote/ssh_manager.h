#pragma once

#include "remote/known_hosts.h"
#include "remote/remote.h"

#include <memory>

namespace vantrel {

class SshSession;

struct CommandResult {
    bool success = false;
    /// The command's output, or a message.
    QString msg;
    /// The command's error output, or what went wrong.
    QString err;

    bool operator==(const CommandResult&) const = default;
};

struct CommandOptions {
    /// Gives the command a terminal and writes the password to it. The terminal echoes the password, so none of the
    /// command's output is returned.
    bool need_password = false;
    /// A connection that drops before the exit status has come counts as success.
    bool is_reboot = false;
};

/// Holds one SSH connection to one host and runs single commands on it. Every operation blocks its caller for up to
/// the time-out in each of its steps. Failures are console lines and results, and neither ever holds the password.
class SSHManager {
public:
    /// Keeps a manager connected while it lives.
    class Scope {
    public:
        /// Throws a RemoteError when `connect` fails.
        explicit Scope(SSHManager& manager);
        Scope(const Scope&) = delete;
        ~Scope() { _manager.close(); }

    private:
        SSHManager& _manager;
    };

    SSHManager(RemoteLogin login, KnownHosts known_hosts, std::chrono::milliseconds timeout = REMOTE_TIMEOUT);
    ~SSHManager();

    /// A new host's key is remembered. A changed one is refused before the password is sent.
    bool connect();
    void close();

    CommandResult execute_command(const QString& command, CommandOptions options = {});
    /// Reboots a Linux host through sudo. A host that is known to run Windows is sent nothing.
    CommandResult reboot();
    /// The same without sudo, for an account that needs none.
    CommandResult reboot_fallback();

private:
    CommandResult _run(const QString& command, CommandOptions options);

    RemoteLogin _login;
    KnownHosts _known_hosts;
    std::chrono::milliseconds _timeout;
    std::unique_ptr<SshSession> _client;
};

/// Whether the port accepts a TCP connection. Nothing is sent.
bool check_ssh_port(const QString& ip, qint64 port = DEFAULT_SSH_PORT,
                    std::chrono::milliseconds timeout = std::chrono::seconds(2));

} // namespace vantrel
