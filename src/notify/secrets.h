#pragma once

#include <QStringList>

namespace vantrel {

/// Replaces each secret by "***", for a text that comes from a server and may repeat what it was sent.
QString without_secrets(QString text, QStringList secrets);

/// The scheme and the host, which is all of a webhook's address that may be shown.
QString public_part_of(const QString& webhook_url);
/// The rest, whole and in pieces.
QStringList secret_parts_of(const QString& webhook_url);

/// "https://user:***@host/" for a URL with a password; any other text as it is.
QString without_password(const QString& url);

} // namespace vantrel
