/*
 * Builds the HTTP request for a URL check from free text. `url_request` settles the method first,
 * since that decides whether a body is sent at all. Headers are read as a JSON object or else as
 * "name: value" lines, and a form body as "name=value" pairs; the line and pair forms share
 * `split_fields`. A content type is derived last, once the headers are known, and only for a
 * request with a body.
 */
#include "check/url_request.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>

namespace vantrel {
namespace {

constexpr int MAX_REDIRECTS = 2;

struct Field {
    QString name;
    QString value;
};

// A later field replaces the value of an earlier one of the same name. Pieces without the mark are skipped.
QList<Field> split_fields(const QString& text, QChar separator, QChar mark, Qt::CaseSensitivity names)
{
    QList<Field> fields;
    for (const QString& piece : text.split(separator)) {
        const qsizetype position = piece.indexOf(mark);
        if (position < 0) {
            continue;
        }
        // Splits at the first mark only, so "Host: a:80" gives the name "Host" and the value
        // "a:80".
        const Field field{piece.first(position).trimmed(), piece.sliced(position + 1).trimmed()};
        const auto earlier = std::ranges::find_if(
            fields, [&](const Field& other) { return other.name.compare(field.name, names) == 0; });
        // The new field takes over the old one's place in the order: "a=1&b=2&a=3" becomes a=3,
        // b=2.
        if (earlier != fields.end()) {
            *earlier = field;
        } else {
            fields << field;
        }
    }
    return fields;
}

std::optional<HttpHeaders> json_headers(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject members = document.object();
    HttpHeaders headers;
    for (auto member = members.begin(); member != members.end(); ++member) {
        // One value that is not a string rejects the whole object, so no partial set of headers is
        // returned.
        if (!member->isString()) {
            return std::nullopt;
        }
        headers.append({member.key(), member->toString()});
    }
    return headers;
}

HttpHeaders parse_headers(const QString& text)
{
    // An empty object is still a valid result and ends here with no headers; only a missing result
    // leads to the line format.
    if (std::optional<HttpHeaders> headers = json_headers(text)) {
        return *headers;
    }
    HttpHeaders headers;
    for (const auto& [name, value] : split_fields(text, u'\n', u':', Qt::CaseInsensitive)) {
        headers.append({name, value});
    }
    return headers;
}

QByteArray form_encoded(const QString& text)
{
    // Blanks are exempt from percent encoding and then become "+". A typed "+" is already "%2B" by
    // that time, so the two stay distinct: "a b+c" gives "a+b%2Bc".
    const auto encode = [](const QString& part) { return QUrl::toPercentEncoding(part, " ").replace(' ', '+'); };
    QByteArrayList pairs;
    for (const auto& [name, value] : split_fields(text, u'&', u'=', Qt::CaseSensitive)) {
        pairs << encode(name) + '=' + encode(value);
    }
    return pairs.join('&');
}

// Exactly one element must come out of the added brackets: "1,2" gives two, while empty or
// malformed text gives none.
bool is_json(const QString& text)
{
    // Qt reads only objects and arrays, but a bare string or number is JSON too.
    return QJsonDocument::fromJson('[' + text.toUtf8() + ']').array().size() == 1;
}

QString content_type(const QString& encoding, const QString& body)
{
    static const QHash<QString, QString> content_type_map{
        {"FORM", "application/x-www-form-urlencoded"},
        {"TEXT", "text/plain"},
        {"XML", "application/xml"},
        {"BINARY", "application/octet-stream"},
    };
    // A body labelled JSON that does not parse is sent as plain text. An encoding missing from the
    // map falls back to the JSON type.
    return encoding == "JSON" && !is_json(body) ? "text/plain" : content_type_map.value(encoding, "application/json");
}

} // namespace

HttpRequest url_request(const UrlCheck& check)
{
    static const QStringList methods_with_body{"POST", "PUT", "PATCH"};
    static const QStringList methods = methods_with_body + QStringList{"HEAD", "GET", "OPTIONS", "DELETE"};

    const QString method = check.method.toUpper();
    HttpRequest request{
        .url = check.url,
        .method = methods.contains(method) ? method : "HEAD",
        .headers = parse_headers(check.headers),
        .timeout = check.timeout,
        .max_redirects = MAX_REDIRECTS,
        .max_body_size = 0,
    };
    // Tests the method as typed, not the one in the request. An unknown method is sent as HEAD and
    // is not in this list, so its body is left out.
    if (!check.body.isEmpty() && methods_with_body.contains(method)) {
        const QString encoding = check.body_encoding.toUpper();
        request.body = encoding == "FORM" ? form_encoded(check.body) : check.body.toUtf8();
        // A content type among the typed headers takes precedence over the derived one.
        if (!find_header(request.headers, "Content-Type")) {
            request.headers.append({"Content-Type", content_type(encoding, check.body)});
        }
    }
    return request;
}

} // namespace vantrel
