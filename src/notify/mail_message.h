#pragma once

#include <QByteArray>
#include <QStringList>

namespace vantrel {

struct EmailContent {
    QString subject;
    QString body;
};

/// A single-part MIME message in UTF-8, with CRLF line ends. `from` and `to` must hold no line break.
QByteArray mime_message(const QString& from, const QString& to, const EmailContent& content);

/// The bare addresses of a list such as `a@example.com, "Lee, B." <b@example.com>`.
QStringList mail_addresses(const QString& address_list);

} // namespace vantrel
