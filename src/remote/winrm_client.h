#pragma once

#include "remote/winrm_transport.h"
#include "remote/wsman_messages.h"

namespace vantrel {

struct WinRmResult {
    qint64 exit_code = 0;
    QByteArray output;
    QByteArray errors;
};

/// Runs commands on a Windows host through its remote management service. Every failure is thrown.
class WinRmClient {
public:
    /// Logs in. No request waits longer than the time-out.
    WinRmClient(const RemoteLogin& login, std::chrono::milliseconds timeout);

    /// Runs the command in a shell of its own, and waits for its end. One that runs past the time-out is ended.
    WinRmResult run(const QString& command, const QStringList& arguments);

private:
    wsman::Answer _ask(const QByteArray& request);
    WinRmResult _receive(const wsman::Target& shell, const QString& command_id);
    void _tidy_up(const QByteArray& request) noexcept;

    std::chrono::milliseconds _timeout;
    WinRmTransport _transport;
};

} // namespace vantrel
