#pragma once

#include <QByteArray>
#include <QStringList>

#include <chrono>
#include <optional>

/// The SOAP messages of a WS-Management command shell.
namespace vantrel::wsman {

/// Whom a request is for.
struct Target {
    QString endpoint;
    /// How long the service may work on it.
    std::chrono::milliseconds operation_timeout;
    /// Empty until the shell exists.
    QString shell_id;
};

QByteArray create_request(const Target& target);
QByteArray command_request(const Target& target, const QString& command, const QStringList& arguments);
QByteArray receive_request(const Target& target, const QString& command_id);
/// Ends the command, if it still runs.
QByteArray signal_request(const Target& target, const QString& command_id);
QByteArray delete_request(const Target& target);

/// What any of the answers can hold.
struct Answer {
    QString shell_id;
    QString command_id;
    QByteArray output;
    QByteArray errors;
    bool done = false;
    std::optional<qint64> exit_code;
};

/// Throws a RemoteError for a fault, and for what is no SOAP message.
Answer parse_answer(const QByteArray& message);

} // namespace vantrel::wsman
