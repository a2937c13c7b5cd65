#include "notify/smtp.h"

#include "net/address.h"
#include "net/curl_handle.h"
#include "platform/socket.h"

#include <QUrl>

#include <algorithm>
#include <mutex>
#include <set>

using namespace std::chrono_literals;

namespace vantrel {
namespace {

constexpr std::chrono::milliseconds TIMEOUT = 10s;
// Connecting, TLS, the greetings and the login are up to a dozen waits.
constexpr std::chrono::milliseconds SETUP_LIMIT = 12 * TIMEOUT;
constexpr qsizetype MAX_REPLY_SIZE = 1000;

/// libcurl waits for the replies to the message and to QUIT inside one call, where only the socket can wake it.
class SocketBreaker {
public:
    void attach(CurlHandle& curl)
    {
        curl.set(CURLOPT_SOCKOPTFUNCTION, &_opened);
        curl.set(CURLOPT_SOCKOPTDATA, this);
        curl.set(CURLOPT_CLOSESOCKETFUNCTION, &_close);
        curl.set(CURLOPT_CLOSESOCKETDATA, this);
    }

    void break_off()
    {
        const std::lock_guard lock(_mutex);
        std::ranges::for_each(_sockets, platform::shut_down);
    }

private:
    static int _opened(void* breaker, curl_socket_t socket, curlsocktype) noexcept
    {
        auto& self = *static_cast<SocketBreaker*>(breaker);
        const std::lock_guard lock(self._mutex);
        self._sockets.insert(socket);
        return CURL_SOCKOPT_OK;
    }

    static int _close(void* breaker, curl_socket_t socket) noexcept
    {
        auto& self = *static_cast<SocketBreaker*>(breaker);
        const platform::Socket closed_on_return(socket);
        const std::lock_guard lock(self._mutex);
        self._sockets.erase(socket);
        return 0;
    }

    std::mutex _mutex;
    std::set<platform::Socket::Native> _sockets;
};

/// What goes to the server and what comes back.
struct Conversation {
    QByteArrayView unsent;
    QByteArray last_reply;
    /// The lines of the first reply that said no.
    QByteArray refusal;
    /// Whether the server said no between the login and the message, and yet let the message come.
    bool refused_a_recipient = false;

    static std::size_t give_message(char* buffer, std::size_t, std::size_t room, void* conversation) noexcept
    {
        auto& self = *static_cast<Conversation*>(conversation);
        self.refused_a_recipient = !self.refusal.isEmpty();
        QByteArrayView& rest = self.unsent;
        const qsizetype size = std::min<qsizetype>(rest.size(), room);
        std::copy_n(rest.data(), size, buffer);
        rest = rest.sliced(size);
        return size;
    }

    static std::size_t take_reply(char* line, std::size_t, std::size_t size, void* conversation) noexcept
    {
        auto& self = *static_cast<Conversation*>(conversation);
        self.last_reply = QByteArray(line, size).trimmed();
        const bool says_no = self.last_reply.startsWith('4') || self.last_reply.startsWith('5');
        const bool is_complete = self.refusal.size() > MAX_REPLY_SIZE ||
                                 (!self.refusal.isEmpty() && !self.refusal.startsWith(self.last_reply.left(3)));
        if (says_no && !is_complete) {
            self.refusal += self.last_reply + ' ';
        }
        return size;
    }
};

QString url_of(const SmtpAccount& account)
{
    if (account.port < 1 || account.port > 65535) {
        throw Error("Invalid SMTP port " + QString::number(account.port));
    }
    // Set as the host, so that a "/" or an "@" in the name can't lead anywhere else.
    QUrl url;
    url.setScheme(account.use_ssl ? "smtps" : "smtp");
    url.setHost(decimal_host(account.server.trimmed()));
    if (url.host().isEmpty()) {
        throw Error("The SMTP server's name is missing or invalid");
    }
    url.setPort(static_cast<int>(account.port));
    return url.toString(QUrl::FullyEncoded);
}

void set_account(CurlHandle& curl, const SmtpAccount& account)
{
    curl.set_url(url_of(account), "smtp,smtps");
    curl.set(CURLOPT_PROXY, "");
    curl.set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    curl.set(CURLOPT_USERNAME, account.username);
    curl.set(CURLOPT_PASSWORD, account.password);
    // Left to itself, libcurl prefers Kerberos wherever a server offers it, and fails for want of a ticket.
    curl.set(CURLOPT_LOGIN_OPTIONS, "AUTH=PLAIN;AUTH=LOGIN;AUTH=CRAM-MD5");
    curl.set(CURLOPT_MAIL_FROM, account.username);
}

} // namespace

void smtp_send(const SmtpAccount& account, const SmtpDelivery& delivery, const std::stop_token& stop)
{
    if (delivery.recipients.isEmpty()) {
        throw Error("There is no recipient");
    }
    CurlList recipients;
    for (const QString& recipient : delivery.recipients) {
        recipients.append(recipient.toUtf8());
    }
    Conversation conversation{delivery.message};
    SocketBreaker breaker;
    bool login_was_skipped = false;

    CurlHandle curl;
    set_account(curl, account);
    breaker.attach(curl);
    curl.set(CURLOPT_MAIL_RCPT, recipients.get());
    // One address that no longer exists must not keep the alert from all the others.
    curl.set(CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
    curl.set(CURLOPT_UPLOAD, 1L);
    curl.set(CURLOPT_READFUNCTION, &Conversation::give_message);
    curl.set(CURLOPT_READDATA, &conversation);
    curl.set(CURLOPT_HEADERFUNCTION, &Conversation::take_reply);
    curl.set(CURLOPT_HEADERDATA, &conversation);
    curl.set(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(TIMEOUT / 1s));
    // Sends QUIT as part of the transfer, and so under its time-out.
    curl.set(CURLOPT_FORBID_REUSE, 1L);
    curl.allow_slow_setup(SETUP_LIMIT);
    // Where a server offers no login, libcurl goes on without one.
    curl.on_connected([&] {
        login_was_skipped = !conversation.last_reply.startsWith("235");
        conversation.refusal.clear();
        if (!login_was_skipped && delivery.on_logged_in) {
            delivery.on_logged_in();
        }
        return !login_was_skipped;
    });
    // A server that has gone silent would not answer QUIT either.
    curl.on_failed([&] { breaker.break_off(); });

    const std::stop_callback wake_up(stop, [&] { breaker.break_off(); });
    const CURLcode code = curl.perform(TIMEOUT, stop);
    if (login_was_skipped) {
        throw Error("The server offers no login");
    }
    const QString reply = QString::fromUtf8(conversation.refusal).trimmed();
    if (code != CURLE_OK) {
        throw Error(error_text(curl.error(code)) + (reply.isEmpty() ? "" : " (" + reply + ')'));
    }
    if (conversation.refused_a_recipient) {
        throw Error("A recipient was refused; the others received the message (" + reply + ')');
    }
}

} // namespace vantrel
