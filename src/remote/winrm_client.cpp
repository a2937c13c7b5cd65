#include "remote/winrm_client.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

namespace vantrel {
namespace {

using Kind = RemoteError::Kind;

QString required(const QString& id, const QString& what)
{
    if (id.isEmpty()) {
        throw RemoteError(Kind::protocol, "The answer names no " + what);
    }
    return id;
}

} // namespace

WinRmClient::WinRmClient(const RemoteLogin& login, std::chrono::milliseconds timeout)
    : _timeout(timeout), _transport(login, timeout)
{
}

WinRmResult WinRmClient::run(const QString& command, const QStringList& arguments)
{
    // The service gives up a little sooner than we do, so that it can still say so.
    wsman::Target shell{.endpoint = _transport.endpoint(), .operation_timeout = _timeout * 9 / 10};
    shell.shell_id = required(_ask(wsman::create_request(shell)).shell_id, "shell");
    const auto delete_shell = qScopeGuard([&] { _tidy_up(wsman::delete_request(shell)); });

    const QString command_id = required(_ask(wsman::command_request(shell, command, arguments)).command_id, "command");
    const auto end_command = qScopeGuard([&] { _tidy_up(wsman::signal_request(shell, command_id)); });

    return _receive(shell, command_id);
}

wsman::Answer WinRmClient::_ask(const QByteArray& request)
{
    return wsman::parse_answer(_transport.exchange(request));
}

WinRmResult WinRmClient::_receive(const wsman::Target& shell, const QString& command_id)
{
    WinRmResult result;
    for (const QDeadlineTimer deadline(_timeout); !deadline.hasExpired();) {
        const wsman::Answer answer = _ask(wsman::receive_request(shell, command_id));
        result.output += answer.output;
        result.errors += answer.errors;
        if (answer.done) {
            if (!answer.exit_code) {
                throw RemoteError(Kind::protocol, "The answer names no exit code");
            }
            result.exit_code = *answer.exit_code;
            return result;
        }
    }
    throw RemoteError(Kind::timeout, "The command timed out");
}

void WinRmClient::_tidy_up(const QByteArray& request) noexcept
{
    try {
        if (_transport.is_usable()) {
            _transport.exchange(request);
        }
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // The outcome is settled by now, and a host that reboots may well be gone.
    }
}

} // namespace vantrel
