#pragma once

#include "net/net_error.h"
#include "net/owned.h"

#include <QByteArray>
#include <QDeadlineTimer>

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <type_traits>

namespace vantrel {

/// A list of lines for libcurl: headers, recipients. It must outlive the transfer.
class CurlList {
public:
    void append(const QByteArray& line);
    curl_slist* get() const { return _list.get(); }

private:
    Owned<curl_slist, curl_slist_free_all> _list;
};

/// A libcurl handle that verifies TLS against `trusted_roots` and whose transfers end at once on a stop request, even
/// during a name lookup. Its connection stays open from one transfer to the next. For one thread at a time.
class CurlHandle {
public:
    CurlHandle();
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    CURL* get() const { return _easy.get(); }

    /// Takes a `long`, a `curl_off_t`, a pointer or a function, as the option demands. Throws NetError when libcurl
    /// refuses it.
    template <typename Value>
        requires(std::is_pointer_v<Value> || std::is_null_pointer_v<Value> || std::is_same_v<Value, long> ||
                 std::is_same_v<Value, curl_off_t>)
    void set(CURLoption option, Value value)
    {
        _require(curl_easy_setopt(get(), option, value));
    }
    /// For a text option, of which libcurl keeps a copy.
    void set(CURLoption option, const QString& text);

    /// `protocols` lists the schemes that are allowed: "http,https". No scheme is guessed. Throws NetError.
    void set_url(const QString& url, const char* protocols);

    /// Is called when the connection stands, before the request is sent. Returning false ends the transfer.
    void on_connected(std::function<bool()> callback) { _on_connected = std::move(callback); }

    /// Is called when `perform` has failed, before libcurl takes leave of a server that it is still connected to.
    void on_failed(std::function<void()> callback) { _on_failed = std::move(callback); }

    /// From a callback of the transfer: it then ends as a time-out once `limit` has passed since the whole request went
    /// out, body and all, unless `clear_deadline` comes first. Each transfer begins without one.
    void set_deadline_once_sent(std::chrono::milliseconds limit) { _limit_once_sent = limit; }
    void clear_deadline()
    {
        _deadline = QDeadlineTimer(QDeadlineTimer::Forever);
        _limit_once_sent.reset();
    }

    /// For a protocol whose greeting and login count as connecting: together they may then take this long, while the
    /// time-out of `perform` still bounds each wait.
    void allow_slow_setup(std::chrono::milliseconds limit) { _setup_limit = limit; }

    /// Runs one transfer. The time-out bounds the connection, and each wait for data. A stop request gives
    /// CURLE_ABORTED_BY_CALLBACK.
    CURLcode perform(std::chrono::milliseconds timeout, const std::stop_token& stop);
    /// What the code of the last `perform` means.
    NetError error(CURLcode code) const;

    /// An item of type `long` about the last transfer.
    long number(CURLINFO item) const;

private:
    static void _require(CURLcode code);
    static int _connection_made(void* handle, char*, char*, int, int) noexcept;
    CURLcode _run(std::chrono::milliseconds timeout, const std::stop_token& stop);
    NetFailure _classify(CURLcode code) const;
    /// Whether libcurl has sent all of the request, body and all.
    bool _request_sent() const;
    /// The bytes of the body sent and of the answer received so far.
    curl_off_t _bytes_moved() const;

    std::array<char, CURL_ERROR_SIZE> _message{};
    std::function<bool()> _on_connected;
    std::function<void()> _on_failed;
    std::chrono::milliseconds _setup_limit{0};
    QDeadlineTimer _deadline{QDeadlineTimer::Forever};
    std::optional<std::chrono::milliseconds> _limit_once_sent;
    bool _connected = false;
    bool _stopped = false;
    Owned<CURLM, curl_multi_cleanup> _multi;
    Owned<CURL, curl_easy_cleanup> _easy;
};

} // namespace vantrel
