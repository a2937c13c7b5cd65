/*
 * Turns one HTTP request into a status text: a word for accessible or inaccessible, with a detail
 * where there is one. `check_url` sends the request, judges the status code, and for an accessible
 * https URL adds what the certificate check returns. Failures of the exchange arrive as exceptions
 * and end as text as well, so callers read the outcome from the string alone.
 */
#include "check/network_checker.h"
#include "check/url_request.h"
#include "core/guard.h"

namespace vantrel {
namespace {

bool is_accessible(int status)
{
    // Any other code, even another 2xx such as 206, counts as inaccessible and is shown by its
    // number.
    return status == 200 || status == 204 || status == 418;
}

QString status_detail(int status)
{
    switch (status) {
    // Only a redirect without a location gets this far.
    case 301:
    case 302:
    case 307:
    case 308: return "redirect: " + QString::number(status);
    case 444: return url_failure::BLOCKED_BY_ANTI_BOT;
    default: return "status_code: " + QString::number(status);
    }
}

QString failure_detail(const NetError& error)
{
    switch (error.failure()) {
    case NetFailure::self_signed_certificate: return url_failure::SSL_SELF_SIGNED_CERT;
    case NetFailure::wrong_host_certificate: return url_failure::SSL_HOSTNAME_MISMATCH;
    case NetFailure::bad_certificate: return url_failure::SSL_CERT_ERROR;
    case NetFailure::tls: return "ssl_error: " + error_text(error);
    case NetFailure::connect_timeout: return url_failure::CONNECTION_TIMEOUT;
    case NetFailure::name_not_resolved: return url_failure::DNS_RESOLUTION_FAILED;
    case NetFailure::connection: return "connection_error: " + error_text(error);
    case NetFailure::read_timeout: return url_failure::REQUEST_TIMEOUT;
    // These two have no wording of their own and share the general "error: " form below.
    case NetFailure::stopped:
    case NetFailure::other: break;
    }
    return "error: " + error_text(error);
}

} // namespace

QString check_url(const UrlCheck& check, const std::stop_token& stop)
{
    try {
        const int status = HttpClient().send(url_request(check), stop).status;
        if (!is_accessible(status)) {
            return with_detail(STATUS_INACCESSIBLE, status_detail(status));
        }
        // Reached only after an accessible answer. Without a note, the plain status word is
        // returned.
        const std::optional<QString> note =
            check.url.startsWith("https://") ? check_https_cert(check.url, stop) : std::nullopt;
        return note ? with_detail(STATUS_ACCESSIBLE, *note) : STATUS_ACCESSIBLE;
    } catch (const NetError& error) {
        // Kept apart from the catch-all because only a `NetError` carries the failure kind that
        // selects the detail.
        return with_detail(STATUS_INACCESSIBLE, failure_detail(error));
    } catch (...) {
        return with_detail(STATUS_INACCESSIBLE, "error: " + current_error_text());
    }
}

} // namespace vantrel
