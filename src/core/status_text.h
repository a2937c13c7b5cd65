#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The texts in which the check engine reports. They are stored as they are, so every character matters. This file is
// their one writer and their one reader; the readers accept the keys and also the Chinese and English display words.

namespace vantrel {

class Translator;

/// The status keys, which are translation keys too.
inline constexpr char STATUS_UP[] = "status_up";
inline constexpr char STATUS_DOWN[] = "status_down";
inline constexpr char STATUS_OPEN[] = "status_open";
inline constexpr char STATUS_CLOSED[] = "status_closed";
inline constexpr char STATUS_ACCESSIBLE[] = "status_accessible";
inline constexpr char STATUS_INACCESSIBLE[] = "status_inaccessible";
/// Stands for a port or URL status when nothing was probed.
inline constexpr char NOT_PROBED[] = "-";

/// The outcome of one target.
struct CheckResult {
    QString ip;
    QString network_status;
    QString port_status;
    QString url_status;

    bool operator==(const CheckResult&) const = default;
};

/// "status (detail)".
QString with_detail(const QString& status, const QString& detail);

/// From a key to its display text. The engine calls it from several threads at once.
using TranslateKey = std::function<QString(const QString& key)>;

/// Translates the network status, the URL status and a URL failure that is a bare key. The port list and a URL status
/// with a certificate note stay raw. An empty `tr_func` leaves every key as it is.
CheckResult translate_result(CheckResult result, const TranslateKey& tr_func);

/// True for up, false for down, no value for any other text.
std::optional<bool> parse_network_status(const QString& network_status);

// Port lists: "80（status_open），443（status_closed）"

enum class PortState { open, closed, other };

struct PortItem {
    /// The number, or the whole entry as typed when it was no usable port: "1-100".
    QString port;
    PortState state = PortState::closed;
    /// What stood in the parentheses. Only the reader fills it.
    QString state_text;

    bool operator==(const PortItem&) const = default;
};

/// "-" when there is no item.
QString format_port_list(const QList<PortItem>& items);
/// The items in their order, without those whose port text does not end in a digit.
QList<PortItem> parse_port_list(const QString& port_status);

struct PortGroups {
    QStringList open_ports;
    QStringList closed_ports;

    bool operator==(const PortGroups&) const = default;
};

PortGroups parse_port_status(const QString& port_status);

// Certificate notes: "cert_valid|45|2025-03-01|Issuer"

enum class CertificateLevel { valid, expiring, expired };

struct CertificateNote {
    bool expired = false;
    qint64 days = 0;
    QString date;
    QString issuer;

    /// Expiring with 30 days or fewer left.
    CertificateLevel level() const;

    bool operator==(const CertificateNote&) const = default;
};

QString format_certificate_note(const CertificateNote& note);
/// Reads a bare note, without its parentheses. The issuer is all that follows the third "|".
std::optional<CertificateNote> parse_certificate_note(const QString& text);
/// The sentence of `cert_valid`, `cert_warning` or `cert_expired`, as plain text.
QString certificate_text(const CertificateNote& note, const Translator& translator);

// URL statuses: "status_accessible (<note>)", "不可访问 (status_code: 500)". DNS and ping statuses have the same shape.

enum class UrlOutcome { not_probed, accessible, inaccessible, other };

struct UrlStatus {
    /// Decided by `word` alone, never by the detail. `not_probed` for "-" and for an empty text.
    UrlOutcome outcome = UrlOutcome::not_probed;
    /// What stands before the first "(", trimmed: a key, or a display word of either language.
    QString word;
    /// From the first "(" to the last ")", without them. A certificate note stands here too, as text.
    QString detail;
    /// The whole text, less a certificate note, even a malformed one.
    QString base;
    /// No value when there is no note, or a malformed one.
    std::optional<CertificateNote> certificate;
};

UrlStatus parse_url_status(const QString& url_status);
/// `base` with its leading key in the current language. A display word and the detail stay as they were stored.
QString url_status_text(const UrlStatus& status, const Translator& translator);
/// The same, with the certificate's sentence in parentheses behind it when there is one.
QString url_status_with_certificate(const UrlStatus& status, const Translator& translator);

/// The URL failures that are a bare key. "error_" + the key is their translation key.
namespace url_failure {

inline constexpr char BLOCKED_BY_ANTI_BOT[] = "blocked_by_anti_bot";
inline constexpr char SSL_SELF_SIGNED_CERT[] = "ssl_self_signed_cert";
inline constexpr char SSL_HOSTNAME_MISMATCH[] = "ssl_hostname_mismatch";
inline constexpr char SSL_CERT_ERROR[] = "ssl_cert_error";
inline constexpr char CONNECTION_TIMEOUT[] = "connection_timeout";
inline constexpr char DNS_RESOLUTION_FAILED[] = "dns_resolution_failed";
inline constexpr char REQUEST_TIMEOUT[] = "request_timeout";
inline constexpr char CONNECTION_ERROR[] = "connection_error";

} // namespace url_failure

} // namespace vantrel
