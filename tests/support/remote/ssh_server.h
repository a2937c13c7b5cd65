#pragma once

#include "support/server_process.h"

#include <map>
#include <optional>
#include <vector>

namespace vantrel::test {

/// What the host pretends that a command does.
struct SshOutcome {
    enum class Ending {
        exit,
        /// The command never ends.
        wait,
        /// The connection is cut while the command runs.
        drop,
        /// The status is sent, and the connection is cut before the output has ended.
        exit_then_drop,
        /// A signal ends the command, so there is no status.
        signal,
        signal_then_drop,
    };

    int status = 0;
    QByteArray output;
    QByteArray errors;
    /// Reads one line first, as sudo does.
    bool reads_line = false;
    Ending ending = Ending::exit;
};

/// Outcomes by the first word of the command. Any other command is "not found".
using SshScript = std::map<QString, SshOutcome>;

inline const SshScript LINUX_HOST{{"sudo", {.reads_line = true, .ending = SshOutcome::Ending::drop}}};
inline const SshScript WINDOWS_HOST{{"shutdown", {.status = 0}}};
inline const SshScript HOST_THAT_REFUSES_SUDO{
    {"sudo", {.status = 1, .output = "not in the sudoers file", .reads_line = true}},
    {"shutdown", {.status = 1, .errors = "Invalid time: /r\n"}}};

struct SshCommand {
    QString command;
    QString input;
    bool terminal = false;

    bool operator==(const SshCommand&) const = default;
};

void PrintTo(const SshCommand& command, std::ostream* stream); // NOLINT(readability-identifier-naming)

struct SshServerOptions {
    QString address = "127.0.0.1";
    int port = 22;
    /// Each server makes new keys.
    QStringList key_types{"ed25519"};
    QString extra_configuration;
};

/// A real sshd that records the commands it is sent and has no way to run one.
class SshServer {
public:
    static constexpr char USERNAME[] = "operator";
    static constexpr char PASSWORD[] = "s3cret-密码";

    explicit SshServer(const SshScript& script = {}, SshServerOptions options = {});

    void set_script(const SshScript& script) const;
    /// Restarts with one more host key, and keeps those that it has.
    void add_key(const QString& type);

    std::vector<SshCommand> commands() const;
    /// Whether a client has sent a password, right or wrong.
    bool saw_password() const;

private:
    void _start();

    SshServerOptions _options;
    QString _folder;
    std::optional<ServerProcess> _process;
};

} // namespace vantrel::test
