/*
 * Runs a real sshd for one invented account and reads back the commands that clients sent.
 * Everything passes through one temporary folder: the script of outcomes is written first, then
 * `_start` adds the account files, host keys and configuration and launches the server. A new
 * script only rewrites its file, while a new host key needs a restart in the same folder.
 */
#include "support/remote/ssh_server.h"

#include "support/support.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace vantrel::test {
namespace {

// The forced command keeps clients from running anything. Never remove it.
constexpr char CONFIGURATION[] = R"(
ForceCommand %1
ListenAddress %2:%3
AuthenticationMethods password
DisableForwarding yes
PermitUserRC no
UsePAM no
PidFile none
)";

} // namespace

// GoogleTest finds this function by its name and the argument's namespace, and uses it to show
// commands in failure messages.
void PrintTo(const SshCommand& command, std::ostream* stream)
{
    *stream << testing::PrintToString(std::tuple(command.command, command.input, command.terminal));
}

SshServer::SshServer(const SshScript& script, SshServerOptions options)
    : _options(std::move(options)), _folder(make_temporary_folder())
{
    set_script(script);
    _start();
}

void SshServer::set_script(const SshScript& script) const
{
    // The order must follow `SshOutcome::Ending`, whose value is the index: `drop` is 2 and gives
    // "drop". An enumerator without a word here makes `at` throw.
    constexpr std::array endings{"exit", "wait", "drop", "exit_then_drop", "signal", "signal_then_drop"};
    QJsonObject outcomes;
    for (const auto& [word, outcome] : script) {
        outcomes[word] = QJsonObject{{"status", outcome.status},
                                     {"output", QString(outcome.output.toHex())},
                                     {"errors", QString(outcome.errors.toHex())},
                                     {"reads_line", outcome.reads_line},
                                     {"ending", endings.at(static_cast<std::size_t>(outcome.ending))}};
    }
    write_file(_folder + "/script.json", QJsonDocument(outcomes).toJson());
}

void SshServer::add_key(const QString& type)
{
    _options.key_types << type;
    // The old process object goes first, because the new server listens on the same port.
    _process.reset();
    _start();
}

std::vector<SshCommand> SshServer::commands() const
{
    std::vector<SshCommand> commands;
    for (const QByteArray& line : read_file(_folder + "/commands").split('\n')) {
        // This skips the empty piece after the last line break, and a line that is only partly
        // written.
        if (const QJsonDocument record = QJsonDocument::fromJson(line); record.isObject()) {
            commands.push_back({record["command"].toString(), record["input"].toString(), record["terminal"].toBool()});
        }
    }
    return commands;
}

bool SshServer::saw_password() const
{
    // sshd logs both "Accepted password for" and "Failed password for", so the outcome does not
    // matter.
    return _process->output().contains(" password for ");
}

void SshServer::_start()
{
    const QString folder = debian_path(_folder);
    const QString recorder = debian_path(source_path("tests/support/remote/ssh_recorder.py"));
    // The hash must lose its line break, or it would split the record in the shadow file.
    const QString hash = run_program("openssl", {"passwd", "-6", PASSWORD}).trimmed();
    // The recorder takes the place of the login shell, and the server's folder that of the home.
    write_file(_folder + "/passwd", QString("%1:x:1000:1000::%2:%3\n").arg(USERNAME, folder, recorder).toUtf8());
    write_file(_folder + "/group", QString("%1:x:1000:\n").arg(USERNAME).toUtf8());
    write_file(_folder + "/shadow", QString("%1:%2:19000::::::\n").arg(USERNAME, hash).toUtf8());

    // One call with all three values fills the places in a single pass, so a "%2" inside a path is
    // not replaced.
    QString configuration = QString(CONFIGURATION).arg(recorder, _options.address, QString::number(_options.port));
    for (const QString& type : std::as_const(_options.key_types)) {
        const QString key = "/key_" + type;
        // Keys from an earlier start are used again, so clients that remember them still recognise
        // the host after `add_key`.
        if (!QFile::exists(_folder + key)) {
            run_program("ssh-keygen", {"-q", "-t", type, "-N", "", "-f", folder + key});
        }
        configuration += "HostKey " + folder + key + '\n';
    }
    // For most keywords sshd keeps the first value that it reads, so a plain extra line does not
    // replace one from above.
    write_file(_folder + "/sshd_config", (configuration + _options.extra_configuration + '\n').toUtf8());

    // In a mount namespace of its own, the server's mounts stay invisible to other processes.
    _process.emplace("unshare",
                     QStringList{"--mount", debian_path(source_path("tests/support/remote/ssh_server.sh")), folder},
                     _options.port);
}

} // namespace vantrel::test
