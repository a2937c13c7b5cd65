/*
 * Connects to an HTTPS address just to read the server's certificate, and describes its end date,
 * days left and issuer. The reading happens in a callback during `perform`, while the TLS session
 * still exists; the text is made afterwards from the copied values. An exception on the way ends
 * as an empty result.
 */
#include "check/network_checker.h"
#include "net/curl_handle.h"

#include <QTimeZone>

#include <openssl/ssl.h>

#include <ctime>

namespace vantrel {
namespace {

constexpr std::chrono::seconds TIMEOUT{5};

// It stays valid as long as the connection does.
const X509* peer_certificate(const CurlHandle& curl)
{
    const curl_tlssessioninfo* session = nullptr;
    curl_easy_getinfo(curl.get(), CURLINFO_TLS_SSL_PTR, &session);
    // `internals` is an OpenSSL session only under this backend; with another one the cast below
    // would be wrong.
    if (session == nullptr || session->backend != CURLSSLBACKEND_OPENSSL || session->internals == nullptr) {
        return nullptr;
    }
    return SSL_get0_peer_certificate(static_cast<const SSL*>(session->internals));
}

QString issuer_organisation(const X509* certificate)
{
    const auto* issuer = X509_get_issuer_name(certificate);
    // The -1 starts the search at the first entry. A negative result means that the issuer names
    // no organisation.
    const int index = X509_NAME_get_index_by_NID(issuer, NID_organizationName, -1);
    unsigned char* utf8 = nullptr;
    const int size =
        index < 0 ? -1 : ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(issuer, index)));
    if (size < 0) {
        return "未知";
    }
    // OpenSSL allocated the buffer, so the text is copied before the buffer is released.
    QString organisation = QString::fromUtf8(QByteArrayView(utf8, size));
    OPENSSL_free(utf8);
    return organisation;
}

std::optional<CertificateNote> describe(const X509* certificate, WallTime now)
{
    using namespace std::chrono;

    std::tm end{};
    if (certificate == nullptr || ASN1_TIME_to_tm(X509_get0_notAfter(certificate), &end) != 1) {
        return std::nullopt;
    }
    // `tm` counts years from 1900 and months from 0: 130 and 0 mean January 2030.
    const QDate date(end.tm_year + 1900, end.tm_mon + 1, end.tm_mday);
    // In milliseconds, because the year 9999 does not fit the wall clock's own unit.
    const milliseconds end_time(
        QDateTime(date, QTime(end.tm_hour, end.tm_min, end.tm_sec), QTimeZone::utc()).toMSecsSinceEpoch());
    // Rounds down, not towards zero: 12 hours left give 0 days, but one hour past the end gives -1
    // and so counts as expired.
    const qint64 days_left = floor<days>(end_time - floor<milliseconds>(now.time_since_epoch())).count();
    return CertificateNote{days_left < 0, days_left, date.toString(Qt::ISODate), issuer_organisation(certificate)};
}

} // namespace

std::optional<QString> check_https_cert(const QString& url, const std::stop_token& stop, const Clock& clock)
{
    try {
        // Declared before `curl`, whose callback writes to it.
        std::optional<CertificateNote> note;
        CurlHandle curl;
        curl.set_url(url, "https");
        // The handshake has verified the certificate by then, and no request is sent.
        curl.on_connected([&] {
            note = describe(peer_certificate(curl), clock.wall_now());
            return false;
        });
        curl.perform(TIMEOUT, stop);
        return note ? std::optional(format_certificate_note(*note)) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace vantrel
