#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>

namespace vantrel {

/// Reads a whole number as people type it: white space around it, a sign, the decimal digits of any script, single
/// underscores between them. A number too large for the result gives the nearest one, so range tests still refuse it.
std::optional<qint64> parse_whole_number(QStringView text);

/// With a fixed number of decimals, rounded as C's printf rounds: 3.125 gives "3.12".
QString format_fixed(double value, int decimals);
/// The number that `format_fixed` shows.
double round_to(double value, int decimals);

/// The pieces between the separators, trimmed, without the empty ones.
QStringList split_trimmed(const QString& text, QChar separator);

/// Lengths and cuts by code point, so that an emoji counts once and is never cut in half.
qsizetype code_point_count(QStringView text);
QString first_code_points(QStringView text, qsizetype count);
/// The order of code points, which QString's own order (UTF-16 units) is not.
bool code_point_less(const QString& left, const QString& right);

/// The text with each match of `expression`, or only its captured `group`, replaced by what `replacement` makes of the
/// match. What `replacement` returns is not searched again.
QString replace_matches(const QString& text, const QRegularExpression& expression,
                        const std::function<QString(const QRegularExpressionMatch&)>& replacement, int group = 0);

std::filesystem::path to_path(const QString& text);
QString from_path(const std::filesystem::path& path);

} // namespace vantrel
