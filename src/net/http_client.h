#pragma once

#include "net/net_error.h"

#include <QByteArray>
#include <QList>

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>

namespace vantrel {

class CurlHandle;

struct HttpHeader {
    QString name;
    QString value;

    bool operator==(const HttpHeader&) const = default;
};

using HttpHeaders = QList<HttpHeader>;

/// The value of the first header of that name, whatever its case.
std::optional<QString> find_header(const HttpHeaders& headers, const QString& name);

struct HttpRequest {
    /// http or https only.
    QString url;
    QString method = "GET";
    /// They replace the client's own (Host, User-Agent, Accept). No Content-Type is sent unless it stands here.
    HttpHeaders headers;
    /// Sent with POST, PUT and PATCH.
    QByteArray body;
    /// Bounds the connection, each wait for data, the time from the request to the end of the answer's headers, and the
    /// time for which the answer's body may flow.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    /// Bounds the request and its answer as a whole, anew after each redirect. Without a value, ten times `timeout`.
    std::optional<std::chrono::milliseconds> total_timeout;
    /// One more is a failure. With 0, a redirect is returned like any other answer.
    int max_redirects = 0;
    /// How much of the answer's body is kept. The rest is read and dropped.
    qsizetype max_body_size = 4 * 1024 * 1024;
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    /// Only its beginning, when it was too long or still flowing after the time-out.
    QByteArray body;
};

/// Sends requests, and keeps the connection open from one to the next. For one thread at a time.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    /// Returns the answer, whatever its status. Throws NetError when there is none, also after a stop request.
    HttpResponse send(HttpRequest request, const std::stop_token& stop = {});

    /// For options that a request does not cover.
    CurlHandle& handle() { return *_curl; }

private:
    HttpResponse _exchange(const HttpRequest& request, const std::stop_token& stop);

    std::unique_ptr<CurlHandle> _curl;
};

} // namespace vantrel
