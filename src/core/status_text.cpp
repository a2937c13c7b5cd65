/*
 * Writes and reads the compact texts that hold check results: port lists, certificate notes and
 * URL statuses. The readers take a text apart into a struct, and the display functions build the
 * visible sentence from that struct and a translator. Keys are translated, while words that were
 * stored in a display language pass through unchanged. Writers and readers share the separators
 * and key constants, so a change to one side needs the same change on the other, and has to leave
 * stored texts readable.
 */
#include "core/status_text.h"

#include "core/text.h"
#include "core/translator.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace vantrel {
namespace {

constexpr char CERT_VALID[] = "cert_valid";
constexpr char CERT_EXPIRED[] = "cert_expired";
constexpr int CERTIFICATE_WARNING_DAYS = 30;

// Only a detail that equals one of these is translated. Any other, such as "status_code: 500", is
// shown as it stands.
constexpr std::array PREDEFINED_ERRORS{
    url_failure::BLOCKED_BY_ANTI_BOT, url_failure::SSL_SELF_SIGNED_CERT, url_failure::SSL_HOSTNAME_MISMATCH,
    url_failure::SSL_CERT_ERROR,      url_failure::CONNECTION_TIMEOUT,   url_failure::DNS_RESOLUTION_FAILED,
    url_failure::REQUEST_TIMEOUT,     url_failure::CONNECTION_ERROR,
};

// A stored result holds the key, or the word of the language in which the check ran.
constexpr std::array UP_WORDS{STATUS_UP, "通", "Up"};
constexpr std::array DOWN_WORDS{STATUS_DOWN, "不通", "Down"};
constexpr std::array ACCESSIBLE_WORDS{STATUS_ACCESSIBLE, "可访问", "Accessible"};
constexpr std::array INACCESSIBLE_WORDS{STATUS_INACCESSIBLE, "不可访问", "Inaccessible"};

bool is_one_of(const QString& text, const auto& words)
{
    return std::ranges::any_of(words, [&](const char* word) { return text == word; });
}

// "status_inaccessible (request_timeout)" has both parts translated, the detail through
// "error_request_timeout". "status_accessible (cert_valid|...)" comes back raw, so its note can
// still be parsed later.
QString translate_url_status(const QString& url_status, const TranslateKey& translate)
{
    if (url_status == STATUS_ACCESSIBLE || url_status == STATUS_INACCESSIBLE) {
        return translate(url_status);
    }
    const UrlStatus status = parse_url_status(url_status);
    if (status.word != STATUS_INACCESSIBLE) {
        return url_status;
    }
    const bool is_key = is_one_of(status.detail, PREDEFINED_ERRORS);
    return with_detail(translate(status.word), is_key ? translate("error_" + status.detail) : status.detail);
}

PortState port_state(const QString& text)
{
    // Closed is tested first, so a text that holds both words counts as closed.
    if (text.contains("不通") || text.contains("closed", Qt::CaseInsensitive)) {
        return PortState::closed;
    }
    if (text.contains("开放") || text.contains("open", Qt::CaseInsensitive)) {
        return PortState::open;
    }
    return PortState::other;
}

// In a list that the engine wrote only its own marks count, so the typed entry "80(open)" can't pass for an open port.
const QRegularExpression& state_pattern(const QString& port_status)
{
    static const QRegularExpression written_by_engine("（(status_open|status_closed)）(?:，|\\z)");
    static const QRegularExpression any_spelling("[（(]([^）)]+)[）)]\\s*[，,;]?");
    // The strict pattern needs an engine mark at the very end and no ASCII comma anywhere. With
    // it, "80(open)（status_closed）" is one entry whose port text is "80(open)", which
    // `parse_port_list` then drops because it doesn't end in a digit. The loose pattern would have
    // reported port 80 as open.
    const bool ends_in_key = port_status.endsWith("（status_open）") || port_status.endsWith("（status_closed）");
    return ends_in_key && !port_status.contains(u',') ? written_by_engine : any_spelling;
}

bool ends_in_digit(const QString& text)
{
    // Two UTF-16 units are enough to hold a last character that is a surrogate pair.
    return !text.isEmpty() && QChar::isDigit(text.right(2).toUcs4().constLast());
}

// Accessible needs the exact word, but inaccessible needs only the start: "不可访问: timeout" is
// `inaccessible`, while "可访问: ok" is `other`.
UrlOutcome url_outcome(const QString& word)
{
    if (is_one_of(word, ACCESSIBLE_WORDS)) {
        return UrlOutcome::accessible;
    }
    const bool failed =
        std::ranges::any_of(INACCESSIBLE_WORDS, [&](const char* start) { return word.startsWith(start); });
    return failed ? UrlOutcome::inaccessible : UrlOutcome::other;
}

} // namespace

QString with_detail(const QString& status, const QString& detail)
{
    return status + " (" + detail + u')';
}

CheckResult translate_result(CheckResult result, const TranslateKey& tr_func)
{
    // Calling an empty std::function throws, hence the fallback to the key.
    const auto translate = [&](const QString& key) { return tr_func ? tr_func(key) : key; };
    // A display word lacks this prefix, so a status that is already translated isn't looked up
    // again.
    if (result.network_status.startsWith("status_")) {
        result.network_status = translate(result.network_status);
    }
    result.url_status = translate_url_status(result.url_status, translate);
    return result;
}

std::optional<bool> parse_network_status(const QString& network_status)
{
    if (is_one_of(network_status, UP_WORDS)) {
        return true;
    }
    if (is_one_of(network_status, DOWN_WORDS)) {
        return false;
    }
    return std::nullopt;
}

QString format_port_list(const QList<PortItem>& items)
{
    QStringList texts;
    for (const PortItem& item : items) {
        // Any state but `open` is written as closed, so `other` doesn't survive being written and
        // read back.
        texts << item.port + "（" + (item.state == PortState::open ? STATUS_OPEN : STATUS_CLOSED) + "）";
    }
    return texts.isEmpty() ? NOT_PROBED : texts.join("，");
}

QList<PortItem> parse_port_list(const QString& port_status)
{
    QList<PortItem> items;
    qsizetype start = 0;
    for (const QRegularExpressionMatch& match : state_pattern(port_status).globalMatch(port_status)) {
        // The port is the text between the end of the last match and the start of this one. In
        // "80（status_open），443（status_closed）" the first match takes the "，" with it, which leaves
        // just "443" for the second.
        const QString port = port_status.sliced(start, match.capturedStart() - start).trimmed();
        const QString state_text = match.captured(1).trimmed();
        if (ends_in_digit(port)) {
            items.append({port, port_state(state_text), state_text});
        }
        // This moves on for a dropped entry too, or its text would run into the next port.
        start = match.capturedEnd();
    }
    return items;
}

PortGroups parse_port_status(const QString& port_status)
{
    PortGroups groups;
    for (const PortItem& item : parse_port_list(port_status)) {
        // Entries in an unknown state land in neither group.
        if (item.state != PortState::other) {
            (item.state == PortState::open ? groups.open_ports : groups.closed_ports) << item.port;
        }
    }
    return groups;
}

CertificateLevel CertificateNote::level() const
{
    if (expired) {
        return CertificateLevel::expired;
    }
    // 30 days left is `expiring`, 31 is `valid`. The `expired` flag has already won, whatever the
    // days say.
    return days > CERTIFICATE_WARNING_DAYS ? CertificateLevel::valid : CertificateLevel::expiring;
}

QString format_certificate_note(const CertificateNote& note)
{
    // The issuer comes last because it may itself hold "|", which in an earlier field would shift
    // the ones behind it.
    return QStringList{note.expired ? CERT_EXPIRED : CERT_VALID, QString::number(note.days), note.date, note.issuer}
        .join(u'|');
}

std::optional<CertificateNote> parse_certificate_note(const QString& text)
{
    const QStringList fields = text.split(u'|');
    if (fields.size() < 4 || (fields[0] != CERT_VALID && fields[0] != CERT_EXPIRED)) {
        return std::nullopt;
    }
    const std::optional<qint64> days = parse_whole_number(fields[1]);
    if (!days) {
        return std::nullopt;
    }
    // "cert_valid|45|2025-03-01|A|B" splits into five fields, and the last two are joined again as
    // the issuer "A|B".
    return CertificateNote{fields[0] == CERT_EXPIRED, *days, fields[2], fields.sliced(3).join(u'|')};
}

QString certificate_text(const CertificateNote& note, const Translator& translator)
{
    const Placeholders values{{"days", note.days}, {"date", note.date}, {"issuer", note.issuer}};
    switch (note.level()) {
    case CertificateLevel::valid: return translator.text("cert_valid", values);
    case CertificateLevel::expiring: return translator.text("cert_warning", values);
    case CertificateLevel::expired: break;
    }
    return translator.text("cert_expired", values);
}

UrlStatus parse_url_status(const QString& url_status)
{
    UrlStatus status{.word = url_status.trimmed(), .base = url_status};
    // The early return leaves `outcome` at `not_probed`.
    if (url_status.isEmpty() || url_status == NOT_PROBED) {
        return status;
    }

    if (const qsizetype opening = url_status.indexOf(u'('); opening >= 0) {
        // The last ")" closes the detail, so "status_inaccessible (a (b))" keeps "a (b)". Without
        // a closing one the detail runs to the end of the text.
        const qsizetype closing = url_status.lastIndexOf(u')');
        const bool is_closed = closing > opening;
        status.word = url_status.first(opening).trimmed();
        status.detail = url_status.mid(opening + 1, is_closed ? closing - opening - 1 : -1);
        // The note leaves `base` before it is parsed, so a malformed one isn't shown as raw text.
        if (is_closed && status.detail.startsWith("cert_")) {
            status.base = status.word;
            status.certificate = parse_certificate_note(status.detail);
        }
    }
    status.outcome = url_outcome(status.word);
    return status;
}

QString url_status_text(const UrlStatus& status, const Translator& translator)
{
    if (status.outcome == UrlOutcome::not_probed) {
        return NOT_PROBED;
    }
    if (status.word != STATUS_ACCESSIBLE && status.word != STATUS_INACCESSIBLE) {
        return status.base;
    }
    // The trimmed base begins with `word` by the way both are cut, so slicing by its length is in
    // range. "status_inaccessible (x)" leaves " (x)" to go behind the translated word.
    return translator.text(status.word) + status.base.trimmed().sliced(status.word.size());
}

QString url_status_with_certificate(const UrlStatus& status, const Translator& translator)
{
    const QString text = url_status_text(status, translator);
    return status.certificate ? with_detail(text, certificate_text(*status.certificate, translator)) : text;
}

} // namespace vantrel
