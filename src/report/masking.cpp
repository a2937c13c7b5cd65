#include "report/masking.h"

#include "core/text.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <array>

namespace vantrel {
namespace {

constexpr std::array MULTI_LEVEL_TLDS{
    "com.cn", "org.cn", "net.cn", "gov.cn", "edu.cn", "co.uk",  "org.uk", "gov.uk", "ac.uk",
    "com.au", "org.au", "net.au", "co.jp",  "ne.jp",  "go.jp",  "ac.jp",  "com.br", "org.br",
    "net.br", "com.tw", "org.tw", "net.tw", "com.hk", "org.hk", "gov.hk",
};

constexpr char IPV4_PATTERN[] = R"(\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3})";

QRegularExpression pattern(const QString& source, QRegularExpression::PatternOptions options = {})
{
    return QRegularExpression(source, options | QRegularExpression::CaseInsensitiveOption |
                                          QRegularExpression::UseUnicodePropertiesOption);
}

QString mask_matches(const QString& text, const QRegularExpression& expression, QString (*mask)(const QString&))
{
    return replace_matches(text, expression,
                           [mask](const QRegularExpressionMatch& match) { return mask(match.captured()); });
}

QString mask_every_ip(const QString& text)
{
    static const QRegularExpression ipv4 = pattern(IPV4_PATTERN);
    return mask_matches(text, ipv4, mask_ip);
}

bool is_ipv4(const QString& host)
{
    static const QRegularExpression ipv4 = pattern(QRegularExpression::anchoredPattern(IPV4_PATTERN));
    return ipv4.match(host).hasMatch();
}

struct UrlPieces {
    /// With its "://"; empty when there is none.
    QString scheme;
    bool has_login = false;
    QString host;
    /// The port, the path, the query and the fragment.
    QString rest;
};

// QUrl won't do: it refuses or rewrites a mistyped URL, which must be masked all the same.
UrlPieces split_url(const QString& url)
{
    static const QRegularExpression pieces = pattern(
        R"(\A (?<scheme> (?:https?:/+)+ | [a-z]+:// )?
              (?<login> [^:/?\#\[]*: .*@ (?= [^:/?\#@]+[.。．｡] )   # In doubt, a password: hiding too much is safe.
                      | [^/?\#]*@
                      | [^:/?\#\[]*: (?! \d*(?:[/?\#]|\z) ) .*@ )?  # No port follows, so a password holds the "/".
              (?<host> [^:/?\#]*? ) (?= \p{P}*(?:[:/?\#]|\z) )      # Without a final dot or closing bracket.
              (?<rest> .* ))",
        QRegularExpression::ExtendedPatternSyntaxOption | QRegularExpression::DotMatchesEverythingOption);
    // A Chinese input method types these, and they resolve like a dot.
    static const QRegularExpression wide_dot("[。．｡]");
    const QRegularExpressionMatch match = pieces.match(url);
    return {.scheme = match.captured("scheme"),
            .has_login = match.capturedLength("login") > 0,
            .host = match.captured("host").replace(wide_dot, "."),
            .rest = match.captured("rest")};
}

/// The host without its subdomains: "example.co.uk". Empty for a host of one label.
QString registrable_domain(const QString& host)
{
    const qsizetype dots = host.count(u'.');
    if (dots == 0) {
        return {};
    }
    const QString last_two = host.section(u'.', -2);
    const bool is_suffix =
        std::ranges::any_of(MULTI_LEVEL_TLDS, [&](const char* suffix) { return last_two.toLower() == suffix; });
    return is_suffix && dots > 1 ? host.section(u'.', -3) : last_two;
}

QString mask_domain(const QString& domain)
{
    const QString label = domain.section(u'.', 0, 0);
    const qsizetype length = code_point_count(label);
    if (length < 2) {
        return domain;
    }
    return first_code_points(label, 1) + "**" + domain.sliced(first_code_points(label, length - 1).size());
}

QString mask_host(const QString& host)
{
    if (is_ipv4(host)) {
        return mask_ip(host);
    }
    const QString domain = registrable_domain(host);
    return host.chopped(domain.size()) + mask_domain(domain);
}

QString masked(const UrlPieces& url)
{
    return url.scheme + (url.has_login ? "***@" : "") + mask_host(url.host) + url.rest;
}

} // namespace

QString mask_ip(const QString& ip)
{
    const QStringList parts = ip.split(u'.');
    return parts.size() == 4 ? parts.first() + ".***.***." + parts.last() : ip;
}

QString mask_url(const QString& url)
{
    const bool is_web =
        url.startsWith("http://", Qt::CaseInsensitive) || url.startsWith("https://", Qt::CaseInsensitive);
    return is_web ? masked(split_url(url)) : url;
}

QString desensitize_text(const QString& text)
{
    static const QRegularExpression url = pattern(R"(https?://\S+)");
    return mask_every_ip(mask_matches(text, url, mask_url));
}

QString desensitize_typed_url(const QString& url)
{
    return mask_every_ip(masked(split_url(url)));
}

QString desensitize_url_status(const QString& status, const QString& url)
{
    QString text = desensitize_text(status);
    const QString host = split_url(url).host;
    const QString domain = is_ipv4(host) ? QString() : registrable_domain(host);
    // An error names an international domain as it went on the wire.
    for (const QString& spelling : {domain, QString::fromLatin1(QUrl::toAce(domain))}) {
        if (!spelling.isEmpty()) {
            text.replace(spelling, mask_domain(spelling), Qt::CaseInsensitive);
        }
    }
    return text;
}

} // namespace vantrel
