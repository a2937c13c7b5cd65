#include "net/curl_handle.h"

#include "net/address.h"
#include "net/trusted_roots.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QStringList>

#include <openssl/ssl.h>

#include <algorithm>
#include <new>

namespace vantrel {
namespace {

using namespace std::chrono_literals;

// Under Wine, libcurl's wait on Windows has missed that a socket could take more of an upload, and slept for the whole
// time-out. So no wait is longer than this, and bytes that have moved count as much as a socket that woke the wait.
constexpr qint64 LONGEST_WAIT_MS = 1'000;

// Never undone: a name lookup may still be running when the process ends.
CURLcode set_up_library()
{
    static const CURLcode result = [] {
        // A build for Windows may offer Schannel too, which takes neither our roots nor our reading of a certificate.
        curl_global_sslset(CURLSSLBACKEND_OPENSSL, nullptr, nullptr);
        return curl_global_init(CURL_GLOBAL_DEFAULT);
    }();
    return result;
}

CURLcode use_trusted_roots(CURL*, void* context, void*) noexcept
{
    try {
        SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(context), trusted_roots());
        return CURLE_OK;
    } catch (...) {
        return CURLE_OUT_OF_MEMORY;
    }
}

NetFailure certificate_failure(long verify_result)
{
    switch (verify_result) {
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN: return NetFailure::self_signed_certificate;
    // libcurl compares the name itself, after OpenSSL has accepted the chain, and then has no result to report.
    case X509_V_OK:
    case X509_V_ERR_UNSPECIFIED: return NetFailure::wrong_host_certificate;
    default: return NetFailure::bad_certificate;
    }
}

} // namespace

void CurlList::append(const QByteArray& line)
{
    curl_slist* head = curl_slist_append(_list.get(), line.constData());
    if (head == nullptr) {
        throw std::bad_alloc();
    }
    if (!_list) {
        _list.reset(head);
    }
}

CurlHandle::CurlHandle()
{
    _require(set_up_library());
    _multi.reset(curl_multi_init());
    _easy.reset(curl_easy_init());
    if (!_multi || !_easy) {
        _require(CURLE_FAILED_INIT);
    }

    set(CURLOPT_ERRORBUFFER, _message.data());
    set(CURLOPT_NOSIGNAL, 1L);
    // Leaves a stuck name lookup behind instead of waiting for it.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_PREREQFUNCTION, &_connection_made);
    set(CURLOPT_PREREQDATA, this);

    // libcurl would read its own bundle of roots again for every handle.
    set(CURLOPT_CAINFO, nullptr);
    set(CURLOPT_CAPATH, nullptr);
    set(CURLOPT_SSL_CTX_FUNCTION, &use_trusted_roots);
}

void CurlHandle::set(CURLoption option, const QString& text)
{
    if (text.contains(QChar::Null)) {
        _require(CURLE_BAD_FUNCTION_ARGUMENT);
    }
    set(option, text.toUtf8().constData());
}

void CurlHandle::set_url(const QString& url, const char* protocols)
{
    const QString address = ascii_url(url.trimmed());
    const qsizetype scheme_end = address.indexOf("://");
    if (scheme_end < 0 || !QString(protocols).split(u',').contains(address.first(scheme_end), Qt::CaseInsensitive)) {
        throw NetError(NetFailure::other,
                       "The URL must begin with " + QString(protocols).replace(u',', ":// or ") + "://");
    }
    set(CURLOPT_PROTOCOLS_STR, protocols);
    set(CURLOPT_URL, address);
}

CURLcode CurlHandle::perform(std::chrono::milliseconds timeout, const std::stop_token& stop)
{
    _message.front() = '\0';
    _connected = false;
    clear_deadline();
    // To libcurl, zero means no limit.
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max({timeout, _setup_limit, 1ms}).count()));

    if (curl_multi_add_handle(_multi.get(), get()) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    const auto removal = qScopeGuard([this] { curl_multi_remove_handle(_multi.get(), get()); });
    const std::stop_callback wake_up(stop, [this] { curl_multi_wakeup(_multi.get()); });
    const CURLcode code = _run(timeout, stop);
    _stopped = code != CURLE_OK && stop.stop_requested();
    if (code != CURLE_OK && _on_failed) {
        _on_failed();
    }
    return code;
}

// libcurl's own limit on silence counts whole seconds and averages over several, so the waits are timed here.
CURLcode CurlHandle::_run(std::chrono::milliseconds timeout, const std::stop_token& stop)
{
    QDeadlineTimer silence(timeout, Qt::PreciseTimer);
    curl_off_t last_moved = 0;
    while (!stop.stop_requested()) {
        int running = 0;
        if (curl_multi_perform(_multi.get(), &running) != CURLM_OK) {
            return CURLE_OUT_OF_MEMORY;
        }
        if (running == 0) {
            int queued = 0;
            const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued);
            return message != nullptr ? message->data.result : CURLE_FAILED_INIT;
        }

        if (_limit_once_sent && _request_sent()) {
            _deadline = QDeadlineTimer(*_limit_once_sent, Qt::PreciseTimer);
            _limit_once_sent.reset();
        }
        if (_deadline.hasExpired()) {
            return CURLE_OPERATION_TIMEDOUT;
        }
        if (const curl_off_t moved = _bytes_moved(); moved != last_moved) {
            last_moved = moved;
            silence.setRemainingTime(timeout, Qt::PreciseTimer);
        }
        int ready = 0;
        const qint64 left = _deadline.isForever() ? silence.remainingTime()
                                                  : std::min(silence.remainingTime(), _deadline.remainingTime());
        const auto wait = static_cast<int>(std::clamp<qint64>(left, 0, LONGEST_WAIT_MS));
        if (curl_multi_poll(_multi.get(), nullptr, 0, wait, &ready) != CURLM_OK) {
            return CURLE_UNRECOVERABLE_POLL;
        }
        if (ready > 0) {
            silence.setRemainingTime(timeout, Qt::PreciseTimer);
        } else if (silence.hasExpired()) {
            return CURLE_OPERATION_TIMEDOUT;
        }
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

curl_off_t CurlHandle::_bytes_moved() const
{
    curl_off_t sent = 0;
    curl_off_t received = 0;
    long headers = 0;
    curl_easy_getinfo(get(), CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_getinfo(get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(get(), CURLINFO_HEADER_SIZE, &headers);
    return sent + received + headers;
}

bool CurlHandle::_request_sent() const
{
    curl_off_t expected = -1;
    curl_off_t sent = 0;
    curl_easy_getinfo(get(), CURLINFO_CONTENT_LENGTH_UPLOAD_T, &expected);
    curl_easy_getinfo(get(), CURLINFO_SIZE_UPLOAD_T, &sent);
    return sent >= expected;
}

NetError CurlHandle::error(CURLcode code) const
{
    switch (const NetFailure failure = _classify(code)) {
    case NetFailure::stopped: return {failure, "The request was cancelled"};
    case NetFailure::connect_timeout: return {failure, "Connection timed out"};
    case NetFailure::read_timeout: return {failure, "Read timed out"};
    default:
        const char* message = _message.front() != '\0' ? _message.data() : curl_easy_strerror(code);
        return {failure, QString::fromUtf8(message).trimmed()};
    }
}

NetFailure CurlHandle::_classify(CURLcode code) const
{
    if (_stopped) {
        return NetFailure::stopped;
    }
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION: return certificate_failure(number(CURLINFO_SSL_VERIFYRESULT));
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED: return NetFailure::tls;
    case CURLE_COULDNT_RESOLVE_HOST: return NetFailure::name_not_resolved;
    case CURLE_OPERATION_TIMEDOUT: return _connected ? NetFailure::read_timeout : NetFailure::connect_timeout;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_PROXY:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return NetFailure::connection;
    // With a connection, this is libcurl's code for an answer that is not HTTP.
    case CURLE_UNSUPPORTED_PROTOCOL: return _connected ? NetFailure::connection : NetFailure::other;
    default: return NetFailure::other;
    }
}

long CurlHandle::number(CURLINFO item) const
{
    long value = 0;
    curl_easy_getinfo(get(), item, &value);
    return value;
}

void CurlHandle::_require(CURLcode code)
{
    if (code != CURLE_OK) {
        throw NetError(NetFailure::other, curl_easy_strerror(code));
    }
}

int CurlHandle::_connection_made(void* handle, char*, char*, int, int) noexcept
{
    auto& self = *static_cast<CurlHandle*>(handle);
    self._connected = true;
    try {
        return !self._on_connected || self._on_connected() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    } catch (...) {
        return CURL_PREREQFUNC_ABORT;
    }
}

} // namespace vantrel
