#pragma once

#include "platform/security_context.h"

#include <QByteArray>

/// How WinRM frames an encrypted message as the body of an HTTP request or answer.
namespace vantrel {

inline constexpr char SEALED_CONTENT_TYPE[] =
    R"(multipart/encrypted;protocol="application/HTTP-SPNEGO-session-encrypted";boundary="Encrypted Boundary")";

QByteArray frame_sealed_body(const platform::SealedMessage& message, qsizetype plain_length);
/// Throws a RemoteError when the body is anything else.
platform::SealedMessage parse_sealed_body(const QByteArray& body);

} // namespace vantrel
