#include "check/ip_parser.h"

namespace vantrel {
namespace {

constexpr char SEPARATOR[] = "::";

std::optional<QString> https_by_default(const std::optional<QString>& url)
{
    if (!url || url->isEmpty() || url->startsWith("http://") || url->startsWith("https://")) {
        return url;
    }
    return "https://" + *url;
}

} // namespace

bool validate_ip(QStringView ip)
{
    return parse_ipv4(ip).has_value();
}

std::optional<IpEntryRecord> parse_ip_entry(const QString& entry, const IpEntryDefaults& defaults)
{
    const QString original = entry.trimmed();
    QStringList fields = original.split(SEPARATOR);
    if (!validate_ip(fields.front())) {
        return std::nullopt;
    }
    // In "address::::ports", one empty field stands for both the user and the password.
    if (fields.size() == 3 && fields[1].isEmpty()) {
        fields.insert(1, QString());
    }

    const auto field_or = [&](qsizetype index, const std::optional<QString>& fallback) {
        return fields.value(index).isEmpty() ? fallback : fields[index];
    };
    // An IPv6 address in the URL holds the separator too.
    const std::optional<QString> url =
        fields.value(4).isEmpty() ? defaults.global_url : fields.sliced(4).join(SEPARATOR);
    return IpEntryRecord{
        .ip = fields.front(),
        .username = field_or(1, defaults.global_username),
        .password = field_or(2, defaults.global_password),
        .port = field_or(3, defaults.global_port),
        .url = https_by_default(url),
        .ssh_port = defaults.global_ssh_port.value_or(22),
        .original = original,
    };
}

std::vector<IpEntryRecord> parse_ip_list(const QString& text, const IpEntryDefaults& defaults)
{
    std::vector<IpEntryRecord> records;
    for (const QString& line : text.split(u'\n')) {
        if (std::optional<IpEntryRecord> record = parse_ip_entry(line, defaults)) {
            records.push_back(std::move(*record));
        }
    }
    return records;
}

std::optional<CheckTarget> extract_ip_tuple(const QString& entry, const std::optional<QString>& global_port,
                                            const std::optional<QString>& global_url)
{
    const std::optional<IpEntryRecord> record =
        parse_ip_entry(entry, {.global_port = global_port, .global_url = global_url});
    if (!record) {
        return std::nullopt;
    }
    return CheckTarget{record->ip, record->port.value_or(QString()), record->url.value_or(QString())};
}

} // namespace vantrel
