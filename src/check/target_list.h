#pragma once

#include <QString>
#include <QStringList>

// The free texts in which the user lists the targets of a batch.
namespace vantrel {

/// Cuts the text at line ends and at each of , 、 | ; ； and trims the pieces. Order and duplicates are kept.
QStringList split_target_list(const QString& text);

/// The entries that begin with "http://" or "https://". The others are dropped without notice.
QStringList parse_url_list(const QString& text);

struct TargetCounts {
    qsizetype valid = 0;
    qsizetype invalid = 0;

    bool operator==(const TargetCounts&) const = default;
};

TargetCounts count_addresses(const QString& text);
/// Invalid is by how many the lines outnumber the URLs, so a line with two URLs makes up for a line with none.
TargetCounts count_urls(const QString& text);

/// Whether the name ends in ".txt" or ".csv".
bool is_address_file(const QString& path);
/// The file's text, without a byte-order mark and with line feeds for line ends. Throws an Error when the file can't be
/// read or is not UTF-8.
QString read_address_file(const QString& path);

} // namespace vantrel
