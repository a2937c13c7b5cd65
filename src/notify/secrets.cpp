#include "notify/secrets.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace vantrel {
namespace {

constexpr char HIDDEN[] = "***";

// Blanking out every "/" or "1" would hide nothing and garble the text.
constexpr qsizetype SHORTEST_SECRET = 4;
// The shorter pieces of an address are words such as "robot" and "send", which answers use too.
constexpr qsizetype SHORTEST_TOKEN = 8;

} // namespace

QString without_secrets(QString text, QStringList secrets)
{
    // Longest first, since one may be a piece of another.
    std::ranges::sort(secrets, std::greater(), &QString::size);
    for (const QString& secret : secrets) {
        if (secret.size() >= SHORTEST_SECRET) {
            text.replace(secret, HIDDEN);
        }
    }
    return text;
}

QString public_part_of(const QString& webhook_url)
{
    const QUrl url(webhook_url.trimmed());
    return url.host().isEmpty() ? QString() : url.scheme() + "://" + url.host();
}

QStringList secret_parts_of(const QString& webhook_url)
{
    static const QRegularExpression separator("[/&]");
    const QUrl url(webhook_url.trimmed());
    QStringList secrets{url.password()};
    for (const QUrl::ComponentFormattingOption form : {QUrl::FullyEncoded, QUrl::FullyDecoded}) {
        secrets << url.path(form) << url.query(form);
        for (const QString& piece : (url.path(form) + '&' + url.query(form)).split(separator)) {
            if (const QString value = piece.mid(piece.indexOf('=') + 1); value.size() >= SHORTEST_TOKEN) {
                secrets << value;
            }
        }
    }
    return secrets;
}

QString without_password(const QString& url)
{
    static const QRegularExpression password(R"(^(\s*(?:\w+://)?+[^/?#:]*:)[^/?#]*@)");
    return QString(url).replace(password, QStringLiteral("\\1") + HIDDEN + '@');
}

} // namespace vantrel
