/*
 * Stateless helpers for numbers, strings and paths. Where characters are counted, cut or ordered,
 * the unit is the code point, although QString itself indexes UTF-16 units.
 */
#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace vantrel {

std::optional<qint64> parse_whole_number(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) {
        text = text.mid(1);
    }

    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 number = 0;
    bool after_digit = false;
    for (const char32_t character : text.toUcs4()) {
        // An underscore may stand only between digits: "1_000" is 1000, while "_1", "1__0" and
        // "1_" give no value.
        if (character == U'_' && after_digit) {
            after_digit = false;
            continue;
        }
        if (!QChar::isDigit(character)) {
            return std::nullopt;
        }
        const int digit = QChar::digitValue(character);
        // The test runs before the multiplication, so nothing overflows: a number that is too
        // large sticks at the maximum. Its negation fits as well.
        number = number > (largest - digit) / 10 ? largest : number * 10 + digit;
        after_digit = true;
    }
    if (!after_digit) {
        return std::nullopt;
    }
    return negative ? -number : number;
}

QString format_fixed(double value, int decimals)
{
    // QString::number rounds ties away from zero. The buffer holds the 309 digits of the largest double.
    std::string digits(320 + decimals, '\0');
    // Ties in the exact binary value go to the even digit: 2.5 with no decimals gives "2".
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

double round_to(double value, int decimals)
{
    return format_fixed(value, decimals).toDouble();
}

QStringList split_trimmed(const QString& text, QChar separator)
{
    QStringList pieces;
    // Blank pieces are dropped: "a, ,b" gives "a" and "b".
    for (const QStringView piece : text.tokenize(separator)) {
        if (const QStringView trimmed = piece.trimmed(); !trimmed.isEmpty()) {
            pieces << trimmed.toString();
        }
    }
    return pieces;
}

qsizetype code_point_count(QStringView text)
{
    return text.toUcs4().size();
}

QString first_code_points(QStringView text, qsizetype count)
{
    qsizetype end = 0;
    for (; count > 0 && end < text.size(); --count) {
        // An unpaired surrogate counts as one code point, and a pair is never cut in half.
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.first(end).toString();
}

bool code_point_less(const QString& left, const QString& right)
{
    // Surrogates stand for the highest code points, so they rank above every other unit.
    const auto rank = [](QChar unit) { return unit.unicode() + (unit.isSurrogate() ? 0x10000 : 0); };
    // U+1F600 starts with the unit 0xD83D, which would sort below U+FF5E; its rank 0x1D83D puts it
    // above.
    return std::ranges::lexicographical_compare(left, right, {}, rank, rank);
}

QString replace_matches(const QString& text, const QRegularExpression& expression,
                        const std::function<QString(const QRegularExpressionMatch&)>& replacement, int group)
{
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : expression.globalMatch(text)) {
        // Only the chosen group is replaced, and the rest of the match is copied. The group must
        // take part in each match, since otherwise its start is -1.
        result += text.mid(copied, match.capturedStart(group) - copied) + replacement(match);
        copied = match.capturedEnd(group);
    }
    return result + text.mid(copied);
}

std::filesystem::path to_path(const QString& text)
{
    // UTF-16 lets the path do its own conversion to the native encoding.
    return text.toStdU16String();
}

QString from_path(const std::filesystem::path& path)
{
    // The generic form has "/" as separator, on Windows too.
    return QString::fromStdU16String(path.generic_u16string());
}

} // namespace vantrel
