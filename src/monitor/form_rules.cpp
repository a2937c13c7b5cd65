/*
 * Checks and tidies what a monitor form works with, through independent functions that share no
 * state. Validation gathers translation keys instead of stopping at the first problem, and the URL
 * rule leaves blank text to the separate check for a required URL. The tag helpers feed one
 * another: one collects the tags that are in use, another cleans them and removes those already
 * chosen.
 */
#include "monitor/form_rules.h"

#include "core/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace vantrel {

QStringList validate_form(const MonitorDefinition& monitor)
{
    QStringList problems;
    const auto require = [&](bool condition, const char* key) {
        if (!condition) {
            problems << key;
        }
    };
    const auto filled = [](const QString& text) { return !text.trimmed().isEmpty(); };

    require(filled(monitor.name), "name_required");
    switch (monitor.monitor_type) {
    case MonitorType::http:
        require(filled(monitor.url), "url_required");
        // A blank URL passes this test, so it yields "url_required" alone and not two messages
        // about one field.
        require(is_valid_url(monitor.url), "invalid_url");
        break;
    case MonitorType::tcp_port:
        require(filled(monitor.host), "tcp_port_host_required");
        // An empty optional compares less than any number, so a missing port fails the first half
        // and is reported like 0 or 65536.
        require(monitor.port > 0 && monitor.port <= 65535, "tcp_port_port_invalid");
        break;
    case MonitorType::dns: require(filled(monitor.dns_domain), "dns_domain_required"); break;
    case MonitorType::ping: require(filled(monitor.ping_host), "ping_host_required"); break;
    }
    return problems;
}

bool is_valid_url(const QString& url)
{
    // Built once and reused. The port and the path are optional, and the path may not contain
    // white space: "example.com:80/a" matches, "example.com/a b" doesn't.
    static const QRegularExpression pattern(
        R"(^((https?://)?([a-zA-Z0-9-]+\.)*[a-zA-Z0-9-]+|\d{1,3}(\.\d{1,3}){3})(:\d+)?(/\S*)?$)",
        QRegularExpression::UseUnicodePropertiesOption);
    const QString trimmed = url.trimmed();
    return trimmed.isEmpty() || pattern.match(trimmed).hasMatch();
}

bool is_plain_http(MonitorType type, const QString& url)
{
    return type == MonitorType::http && url.trimmed().startsWith("http://", Qt::CaseInsensitive);
}

MonitorDefinition with_trimmed_targets(MonitorDefinition monitor)
{
    for (QString* target :
         {&monitor.url, &monitor.host, &monitor.dns_domain, &monitor.dns_server, &monitor.ping_host}) {
        *target = target->trimmed();
    }
    return monitor;
}

QString prefilled_ping_host(const MonitorDefinition& monitor)
{
    if (!monitor.ping_host.isEmpty()) {
        return monitor.ping_host;
    }
    return monitor.host.isEmpty() ? monitor.url : monitor.host;
}

QStringList prefilled_tags(const MonitorDefinition& monitor)
{
    // Joining before splitting also breaks up a stored tag that itself contains a comma: "a, b"
    // becomes "a" and "b".
    return split_trimmed(monitor.tags.join(u','), u',');
}

QString in_current_language(const Translator& translator, const QStringList& keys, const QString& stored)
{
    for (const QString& key : keys) {
        // The stored text is compared with the key's text in each of the languages. A language
        // that lacks the key gives an empty optional, which equals no text. The first key that
        // fits wins.
        if (std::ranges::any_of(LANGUAGES,
                                [&](Language language) { return translator.find(language, key) == stored; })) {
            return translator.text(key);
        }
    }
    return stored;
}

QStringList known_tags(const std::vector<MonitorItem>& monitors)
{
    QStringList tags;
    for (const MonitorItem& monitor : monitors) {
        tags += monitor.tags;
    }
    tags.removeDuplicates();
    return tags;
}

QStringList offered_tags(QStringList known, const QStringList& chosen)
{
    for (QString& tag : known) {
        tag = tag.trimmed();
    }
    known.removeIf([&](const QString& tag) { return tag.isEmpty() || chosen.contains(tag); });
    // This must follow the trimming, since "web" and " web" become equal only then.
    known.removeDuplicates();
    std::ranges::sort(known, code_point_less);
    return known;
}

} // namespace vantrel
