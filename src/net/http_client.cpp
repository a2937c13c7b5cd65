#include "net/http_client.h"

#include "core/config.h"
#include "net/address.h"
#include "net/curl_handle.h"

#include <QDeadlineTimer>
#include <QUrl>

#include <algorithm>

namespace vantrel {
namespace {

constexpr qsizetype MAX_HEADER_BYTES = 256 * 1024;
/// More than a sound answer needs: the last bound, should the others fail.
constexpr int TIMEOUTS_PER_EXCHANGE = 10;

/// Collects one answer, and ends the transfer when that has no end of its own.
struct Receiver {
    const HttpRequest& request;
    CurlHandle& curl;
    HttpResponse response;
    qsizetype header_bytes = 0;
    bool is_interim = false;
    std::optional<QDeadlineTimer> body_deadline;
    bool body_cut_off = false;

    bool take_header(QByteArrayView line)
    {
        if (line.startsWith("HTTP/")) {
            // What came before belonged to an interim answer, or to a proxy.
            response.headers.clear();
            is_interim = line.sliced(line.indexOf(' ') + 1).startsWith('1');
        } else if (line.trimmed().isEmpty()) {
            // The head of the answer is complete; its body has a time-out of its own.
            if (!is_interim) {
                curl.clear_deadline();
            }
        } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
            response.headers.append(
                {QString::fromUtf8(line.first(colon)), QString::fromUtf8(line.sliced(colon + 1).trimmed())});
        }
        header_bytes += line.size();
        return header_bytes <= MAX_HEADER_BYTES;
    }

    bool take_body(QByteArrayView bytes)
    {
        response.body.append(bytes.first(std::min(bytes.size(), request.max_body_size - response.body.size())));
        if (!body_deadline) {
            body_deadline.emplace(request.timeout);
        }
        body_cut_off = body_deadline->hasExpired();
        return !body_cut_off;
    }
};

template <bool (Receiver::*Take)(QByteArrayView)>
std::size_t receive(char* data, std::size_t, std::size_t size, void* receiver) noexcept
{
    try {
        return (static_cast<Receiver*>(receiver)->*Take)(QByteArrayView(data, size)) ? size : CURL_WRITEFUNC_ERROR;
    } catch (...) {
        return CURL_WRITEFUNC_ERROR;
    }
}

bool is_named(const HttpHeader& header, const QString& name)
{
    return header.name.compare(name, Qt::CaseInsensitive) == 0;
}

void remove_headers(HttpHeaders& headers, const QStringList& names)
{
    headers.removeIf([&](const HttpHeader& header) { return names.contains(header.name, Qt::CaseInsensitive); });
}

CurlList header_lines(const HttpHeaders& headers)
{
    const auto breaks_line = [](QChar unit) { return unit == u'\r' || unit == u'\n' || unit.isNull(); };
    CurlList lines;
    for (const auto& [name, value] : headers) {
        if (name.isEmpty() || name.contains(u':') || std::ranges::any_of(name + value, breaks_line)) {
            // The header itself may be a secret, so it is not quoted.
            throw NetError(NetFailure::other, "Invalid request header");
        }
        // To libcurl, "Name;" is an empty header and "Name:" is none.
        lines.append((value.isEmpty() ? name + u';' : name + ": " + value).toUtf8());
    }
    for (const char* unwanted : {"Content-Type", "Expect"}) {
        if (!find_header(headers, unwanted)) {
            lines.append(QByteArray(unwanted) + ':');
        }
    }
    return lines;
}

void set_method(CurlHandle& curl, const HttpRequest& request)
{
    // Undoes what an earlier request has set.
    curl.set(CURLOPT_HTTPGET, 1L);
    if (request.method == "HEAD") {
        curl.set(CURLOPT_NOBODY, 1L);
    } else if (request.method == "POST" || request.method == "PUT" || request.method == "PATCH") {
        curl.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl.set(CURLOPT_POSTFIELDS, request.body.constData());
    }
    curl.set(CURLOPT_CUSTOMREQUEST, request.method);
}

std::optional<QString> redirect_target(const CurlHandle& curl, int status)
{
    const char* target = nullptr;
    curl_easy_getinfo(curl.get(), CURLINFO_REDIRECT_URL, &target);
    const bool is_redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    return is_redirect && target != nullptr ? std::optional(QString::fromUtf8(target)) : std::nullopt;
}

// The same server, or the same host going from HTTP to HTTPS on the usual ports.
bool may_see_credentials(const QUrl& from, const QUrl& to)
{
    const auto port = [](const QUrl& url) { return url.port(url.scheme() == "https" ? 443 : 80); };
    const bool same_server = from.scheme() == to.scheme() && port(from) == port(to);
    const bool upgrade = from.scheme() == "http" && port(from) == 80 && to.scheme() == "https" && port(to) == 443;
    return !from.host().isEmpty() && from.host() == to.host() && (same_server || upgrade);
}

void follow_redirect(HttpRequest& request, int status, const QString& target)
{
    if (!may_see_credentials(QUrl(ascii_url(request.url)), QUrl(target))) {
        remove_headers(request.headers, {"Authorization", "Cookie", "Host"});
    }
    request.url = target;
    if (status == 307 || status == 308) {
        return;
    }
    if (status == 301 ? request.method == "POST" : request.method != "HEAD") {
        request.method = "GET";
    }
    if (request.method == "GET" || request.method == "HEAD") {
        remove_headers(request.headers, {"Content-Type", "Content-Length", "Transfer-Encoding"});
    }
}

} // namespace

std::optional<QString> find_header(const HttpHeaders& headers, const QString& name)
{
    const auto found = std::ranges::find_if(headers, [&](const HttpHeader& header) { return is_named(header, name); });
    return found != headers.end() ? std::optional(found->value) : std::nullopt;
}

HttpClient::HttpClient() : _curl(std::make_unique<CurlHandle>())
{
    _curl->set(CURLOPT_USERAGENT, QStringLiteral("Vantrel/") + APP_VERSION);
    _curl->set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    _curl->set(CURLOPT_HEADERFUNCTION, &receive<&Receiver::take_header>);
    _curl->set(CURLOPT_WRITEFUNCTION, &receive<&Receiver::take_body>);
    // Cookies, in memory only: some sites redirect until theirs comes back.
    _curl->set(CURLOPT_COOKIEFILE, "");
}

HttpClient::~HttpClient() = default;

// Redirects are followed here, because libcurl would repeat a PUT after a 303 and follow any 3xx that has a location.
HttpResponse HttpClient::send(HttpRequest request, const std::stop_token& stop)
{
    for (int redirects = 0;; ++redirects) {
        HttpResponse response = _exchange(request, stop);
        const std::optional<QString> target = redirect_target(*_curl, response.status);
        if (!target || request.max_redirects == 0) {
            return response;
        }
        if (redirects == request.max_redirects) {
            throw NetError(NetFailure::other, QStringLiteral("Exceeded %1 redirects.").arg(redirects));
        }
        follow_redirect(request, response.status, *target);
    }
}

HttpResponse HttpClient::_exchange(const HttpRequest& request, const std::stop_token& stop)
{
    const CurlList headers = header_lines(request.headers);
    Receiver receiver{request, *_curl};
    // The status line and the headers are one wait: sent a little at a time, they would hold the thread for long.
    _curl->on_connected([curl = _curl.get(), limit = request.timeout] {
        curl->set_deadline_once_sent(limit);
        return true;
    });
    _curl->set_url(request.url, "http,https");
    set_method(*_curl, request);
    const std::chrono::milliseconds limit = request.total_timeout.value_or(TIMEOUTS_PER_EXCHANGE * request.timeout);
    _curl->set(CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
    _curl->set(CURLOPT_HTTPHEADER, headers.get());
    _curl->set(CURLOPT_HEADERDATA, &receiver);
    _curl->set(CURLOPT_WRITEDATA, &receiver);

    const CURLcode code = _curl->perform(request.timeout, stop);
    if (receiver.header_bytes > MAX_HEADER_BYTES) {
        throw NetError(NetFailure::connection, "The answer's headers are too long");
    }
    if (code != CURLE_OK && !receiver.body_cut_off) {
        throw _curl->error(code);
    }
    receiver.response.status = static_cast<int>(_curl->number(CURLINFO_RESPONSE_CODE));
    return std::move(receiver.response);
}

} // namespace vantrel
