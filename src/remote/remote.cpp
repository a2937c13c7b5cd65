#include "remote/remote.h"

#include "core/text.h"
#include "platform/security_context.h"

namespace vantrel {

qint64 parse_ssh_port(const QString& text)
{
    return parse_whole_number(text).value_or(DEFAULT_SSH_PORT);
}

QString error_type_name(const std::exception& error)
{
    if (const auto* remote = dynamic_cast<const RemoteError*>(&error)) {
        switch (remote->kind()) {
        case RemoteError::Kind::connection: return "ConnectionError";
        case RemoteError::Kind::timeout: return "TimeoutError";
        case RemoteError::Kind::authentication: return "AuthenticationError";
        case RemoteError::Kind::protocol: return "ProtocolError";
        case RemoteError::Kind::fault: return "WSManFault";
        }
    }
    return dynamic_cast<const platform::SecurityError*>(&error) != nullptr ? "SecurityError" : "Error";
}

QString decode_output(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).remove(QChar::ReplacementCharacter);
}

} // namespace vantrel
