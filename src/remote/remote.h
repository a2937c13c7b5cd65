#pragma once

#include "core/error.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace vantrel {

inline constexpr int DEFAULT_SSH_PORT = 22;
inline constexpr int DEFAULT_WINRM_PORT = 5985;
/// What a host is allowed for each step of a login or a command.
inline constexpr std::chrono::milliseconds REMOTE_TIMEOUT = std::chrono::seconds(10);

struct RemoteLogin {
    /// An address or a name, as typed.
    QString host;
    QString username;
    QString password;
    /// As typed: it may be no port at all, and then nothing connects.
    qint64 port = DEFAULT_SSH_PORT;
};

/// The default port for a text that is no whole number. The range is left for the connection to refuse.
qint64 parse_ssh_port(const QString& text);

class RemoteError : public Error {
public:
    enum class Kind { connection, timeout, authentication, protocol, fault };

    RemoteError(Kind kind, const QString& message) : Error(message), _kind(kind) {}

    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

/// What a failure is called on the console: "ConnectionError" and the like.
QString error_type_name(const std::exception& error);

/// A command's output as UTF-8, without its invalid bytes.
QString decode_output(const QByteArray& bytes);

} // namespace vantrel
