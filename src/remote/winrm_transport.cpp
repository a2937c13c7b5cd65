#include "remote/winrm_transport.h"

#include "net/address.h"
#include "net/curl_handle.h"
#include "remote/sealed_body.h"

namespace vantrel {
namespace {

using Kind = RemoteError::Kind;

constexpr int HTTP_OK = 200;
constexpr int HTTP_UNAUTHORIZED = 401;
/// NTLM takes two and Kerberos one.
constexpr int MAX_LOGIN_ROUNDS = 4;
const QString SCHEME = "Negotiate ";

std::string token_of(const HttpResponse& response)
{
    for (const auto& [name, value] : response.headers) {
        if (name.compare("WWW-Authenticate", Qt::CaseInsensitive) == 0 &&
            value.startsWith(SCHEME, Qt::CaseInsensitive)) {
            return QByteArray::fromBase64(value.section(u',', 0, 0).mid(SCHEME.size()).toLatin1()).toStdString();
        }
    }
    return {};
}

RemoteError refusal(int status)
{
    if (status == HTTP_UNAUTHORIZED) {
        return {Kind::authentication, "The server refused the login"};
    }
    return {Kind::protocol, QString("The server answered without encryption (HTTP %1)").arg(status)};
}

} // namespace

platform::SecurityMechanism winrm_mechanism(const QString& username)
{
    return username.contains(u'@') ? platform::SecurityMechanism::kerberos : platform::SecurityMechanism::ntlm;
}

WinRmTransport::WinRmTransport(const RemoteLogin& login, std::chrono::milliseconds timeout)
    : _endpoint(QString("http://%1:%2/wsman").arg(decimal_host(login.host), QString::number(login.port))),
      _timeout(timeout),
      _security({winrm_mechanism(login.username), login.username.toStdString(), login.password.toStdString(),
                 decimal_host(login.host).toStdString()})
{
    // The login belongs to the connection, which a proxy would not keep.
    _http.handle().set(CURLOPT_NOPROXY, "*");
    _http.handle().set(CURLOPT_IPRESOLVE, long{CURL_IPRESOLVE_V4});
    _log_in();
}

QByteArray WinRmTransport::exchange(const QByteArray& message)
{
    _usable = false;
    const HttpResponse response = _post({{"Content-Type", SEALED_CONTENT_TYPE}},
                                        frame_sealed_body(_security.seal(message.toStdString()), message.size()));
    const QString type = find_header(response.headers, "Content-Type").value_or(QString());
    if (!type.startsWith("multipart/encrypted", Qt::CaseInsensitive)) {
        throw refusal(response.status);
    }
    const QByteArray answer = QByteArray::fromStdString(_security.unseal(parse_sealed_body(response.body)));
    _usable = true;
    return answer;
}

void WinRmTransport::_log_in()
{
    std::string token = _security.step({});
    for (int round = 0; round < MAX_LOGIN_ROUNDS && !token.empty(); ++round) {
        const HttpResponse response = _post({{"Authorization", SCHEME + QByteArray::fromStdString(token).toBase64()},
                                             {"Content-Type", "application/soap+xml;charset=UTF-8"}});
        if (response.status != HTTP_OK && response.status != HTTP_UNAUTHORIZED) {
            throw RemoteError(Kind::protocol,
                              QString("The server answered the login with HTTP %1").arg(response.status));
        }
        const std::string answer = token_of(response);
        token = answer.empty() || _security.is_established() ? std::string() : _security.step(answer);
        if (response.status == HTTP_OK) {
            if (!_security.is_established()) {
                throw RemoteError(Kind::authentication, "The server did not complete its side of the login");
            }
            return;
        }
    }
    throw refusal(HTTP_UNAUTHORIZED);
}

HttpResponse WinRmTransport::_post(HttpHeaders headers, QByteArray body)
{
    try {
        return _http.send({.url = _endpoint,
                           .method = "POST",
                           .headers = std::move(headers),
                           .body = std::move(body),
                           .timeout = _timeout,
                           .total_timeout = _timeout});
    } catch (const NetError& error) {
        throw error.is_timeout() ? RemoteError(Kind::timeout, "The request timed out")
                                 : RemoteError(Kind::connection, error_text(error));
    }
}

} // namespace vantrel
