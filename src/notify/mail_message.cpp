#include "notify/mail_message.h"

#include <QByteArrayList>

namespace vantrel {
namespace {

// RFC 2045 and RFC 2047 allow lines of 76 characters.
constexpr qsizetype BYTES_PER_BODY_LINE = 57;
constexpr qsizetype BYTES_PER_ENCODED_WORD = 39;

bool continues_a_character(char byte)
{
    return (byte & 0xC0) == 0x80;
}

QByteArray encoded_words(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArrayList words;
    for (qsizetype start = 0, end = 0; start < bytes.size(); start = end) {
        end = std::min(start + BYTES_PER_ENCODED_WORD, bytes.size());
        // Each word must be readable on its own.
        while (end < bytes.size() && continues_a_character(bytes[end])) {
            --end;
        }
        words << "=?utf-8?b?" + bytes.mid(start, end - start).toBase64() + "?=";
    }
    return words.join("\r\n ");
}

QByteArray base64_lines(const QByteArray& bytes)
{
    QByteArray lines;
    for (qsizetype start = 0; start < bytes.size(); start += BYTES_PER_BODY_LINE) {
        lines += bytes.mid(start, BYTES_PER_BODY_LINE).toBase64() + "\r\n";
    }
    return lines;
}

} // namespace

QByteArray mime_message(const QString& from, const QString& to, const EmailContent& content)
{
    const QByteArrayList header{
        "Content-Type: text/plain; charset=\"utf-8\"",
        "MIME-Version: 1.0",
        "Content-Transfer-Encoding: base64",
        "From: " + from.toUtf8(),
        "To: " + to.toUtf8(),
        "Subject: " + encoded_words(content.subject),
    };
    return header.join("\r\n") + "\r\n\r\n" + base64_lines(content.body.toUtf8());
}

QStringList mail_addresses(const QString& address_list)
{
    QStringList addresses;
    QString current;
    const auto finish_address = [&] {
        if (!current.trimmed().isEmpty()) {
            addresses << current.trimmed();
        }
        current.clear();
    };

    bool quoted = false;
    int comment_depth = 0;
    for (qsizetype index = 0; index < address_list.size(); ++index) {
        const QChar character = address_list[index];
        if (comment_depth > 0 || (!quoted && character == '(')) {
            comment_depth += character == '(' ? 1 : character == ')' ? -1 : 0;
        } else if (quoted && character == '\\') {
            current += address_list.mid(index++, 2);
        } else if (quoted || character == '"') {
            quoted = quoted != (character == '"');
            current += character;
        } else if (character == '<' || character == ':') {
            // What came before was the name of a person or of a group.
            current.clear();
        } else if (character == '>' || character == ',' || character == ';') {
            finish_address();
        } else {
            current += character;
        }
    }
    finish_address();
    return addresses;
}

} // namespace vantrel
