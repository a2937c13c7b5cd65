#pragma once

#include <QByteArray>

namespace vantrel {

/// Reads the fields of a DNS message in turn. It throws Error rather than read past the end.
class DnsReader {
public:
    explicit DnsReader(QByteArrayView message) : _message(message), _end(message.size()) {}

    bool at_end() const { return _position == _end; }

    /// An unsigned number of 1, 2 or 4 bytes.
    quint32 number(int size);
    QByteArrayView bytes(qsizetype size);
    QByteArrayView rest() { return bytes(_end - _position); }
    /// Bytes that follow their one-byte length.
    QByteArrayView string() { return bytes(number(1)); }
    /// In zone-file form, with its final dot.
    QByteArray name();
    /// Takes the next bytes as a reader of their own, whose names may still point into the whole message.
    DnsReader section(qsizetype size);

private:
    QByteArrayView _message;
    qsizetype _position = 0;
    qsizetype _end;
};

/// The zone-file form of bytes: a backslash before each of `special`, and "\DDD" for what can't be printed.
QByteArray zone_escaped(QByteArrayView bytes, QByteArrayView special);

} // namespace vantrel
