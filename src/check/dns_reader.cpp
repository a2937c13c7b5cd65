#include "check/dns_reader.h"

#include "core/error.h"

namespace vantrel {
namespace {

constexpr qsizetype MAX_NAME_BYTES = 255;
constexpr quint32 MAX_LABEL_BYTES = 63;
constexpr quint32 POINTER_MARK = 0xC0;

void require(bool well_formed)
{
    if (!well_formed) {
        throw Error("The DNS answer is malformed");
    }
}

} // namespace

quint32 DnsReader::number(int size)
{
    quint32 value = 0;
    for (const char byte : bytes(size)) {
        value = value << 8 | static_cast<quint8>(byte);
    }
    return value;
}

QByteArrayView DnsReader::bytes(qsizetype size)
{
    require(size <= _end - _position);
    _position += size;
    return _message.sliced(_position - size, size);
}

QByteArray DnsReader::name()
{
    QByteArray text;
    qsizetype name_bytes = 1;
    DnsReader elsewhere(_message);
    DnsReader* source = this;
    qsizetype start = _position;

    while (const quint32 length = source->number(1)) {
        if (length >= POINTER_MARK) {
            // Each pointer must lead further back than the last, so they can't form a loop.
            const qsizetype target = (length - POINTER_MARK) << 8 | source->number(1);
            require(target < start);
            elsewhere._position = start = target;
            source = &elsewhere;
        } else {
            name_bytes += length + 1;
            require(length <= MAX_LABEL_BYTES && name_bytes <= MAX_NAME_BYTES);
            text += zone_escaped(source->bytes(length), R"("().;\@$)").replace(' ', "\\032") + '.';
        }
    }
    return text.isEmpty() ? "." : text;
}

DnsReader DnsReader::section(qsizetype size)
{
    DnsReader part = *this;
    bytes(size);
    part._end = _position;
    return part;
}

QByteArray zone_escaped(QByteArrayView bytes, QByteArrayView special)
{
    QByteArray text;
    for (const char byte : bytes) {
        const auto code = static_cast<quint8>(byte);
        if (code < ' ' || code > '~') {
            text += '\\' + QByteArray::number(code).rightJustified(3, '0');
            continue;
        }
        if (special.contains(byte)) {
            text += '\\';
        }
        text += byte;
    }
    return text;
}

} // namespace vantrel
