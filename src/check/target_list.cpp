#include "check/target_list.h"

#include "check/ip_parser.h"
#include "core/error.h"
#include "core/text.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace vantrel {

QStringList split_target_list(const QString& text)
{
    static const QRegularExpression separator("[,、|;；]");
    return split_trimmed(QString(text).replace(separator, "\n"), u'\n');
}

QStringList parse_url_list(const QString& text)
{
    QStringList urls = split_target_list(text);
    urls.removeIf([](const QString& entry) { return !entry.startsWith(u"http://") && !entry.startsWith(u"https://"); });
    return urls;
}

TargetCounts count_addresses(const QString& text)
{
    const QStringList entries = split_target_list(text);
    const qsizetype valid = std::ranges::count_if(entries, validate_ip);
    return {.valid = valid, .invalid = entries.size() - valid};
}

TargetCounts count_urls(const QString& text)
{
    const qsizetype valid = parse_url_list(text).size();
    return {.valid = valid, .invalid = std::max<qsizetype>(0, split_trimmed(text, u'\n').size() - valid)};
}

bool is_address_file(const QString& path)
{
    return path.endsWith(u".txt") || path.endsWith(u".csv");
}

QString read_address_file(const QString& path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        throw Error(file.errorString());
    }
    // A decoder that keeps state would wait for the rest of a cut-off last character instead of refusing it.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    if (decode.hasError()) {
        throw Error("The file is not valid UTF-8");
    }
    return text.replace("\r\n", "\n").replace(u'\r', u'\n');
}

} // namespace vantrel
