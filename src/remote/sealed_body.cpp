#include "remote/sealed_body.h"

#include "remote/remote.h"

#include <QtEndian>

namespace vantrel {
namespace {

const QByteArray BOUNDARY = "--Encrypted Boundary";
const QByteArray PAYLOAD_HEADER = "Content-Type: application/octet-stream\r\n";
constexpr qsizetype LENGTH_SIZE = sizeof(quint32);

} // namespace

// It only looks like MIME: no empty line follows the headers, and no line break precedes the closing boundary.
QByteArray frame_sealed_body(const platform::SealedMessage& message, qsizetype plain_length)
{
    QByteArray signature_length(LENGTH_SIZE, '\0');
    qToLittleEndian(static_cast<quint32>(message.signature.size()), signature_length.data());

    QByteArray body = BOUNDARY + "\r\n";
    body += "\tContent-Type: application/HTTP-SPNEGO-session-encrypted\r\n";
    body += "\tOriginalContent: type=application/soap+xml;charset=UTF-8;Length=" + QByteArray::number(plain_length);
    body += "\r\n" + BOUNDARY + "\r\n\t" + PAYLOAD_HEADER;
    body += signature_length + QByteArray::fromStdString(message.signature + message.data);
    return body + BOUNDARY + "--\r\n";
}

// The stated plain length is not read: it is not protected, while the signature covers the whole message.
platform::SealedMessage parse_sealed_body(const QByteArray& body)
{
    const qsizetype header = body.indexOf(PAYLOAD_HEADER);
    const qsizetype length_at = header + PAYLOAD_HEADER.size();
    const qsizetype signature_at = length_at + LENGTH_SIZE;
    const qsizetype end = body.lastIndexOf(BOUNDARY);
    if (header >= 0 && signature_at <= end) {
        const qint64 data_at = signature_at + qint64{qFromLittleEndian<quint32>(body.constData() + length_at)};
        if (data_at <= end) {
            return {{body.begin() + signature_at, body.begin() + data_at},
                    {body.begin() + data_at, body.begin() + end}};
        }
    }
    throw RemoteError(RemoteError::Kind::protocol, "The answer is not a well-formed encrypted message");
}

} // namespace vantrel
