/*
 * Checks the text that a URL check returns, by running it against servers on the local machine:
 * scripted ones that send exact bytes or fall silent, and Nginx for redirects and certificates. A
 * reachable URL gives a plain status or one with a certificate note, a failure gives a label in
 * brackets. Where the message behind the label may vary, FailsWith compares the label alone;
 * otherwise failure() builds the full text.
 */
#include "check/network_checker.h"
#include "support/manual_clock.h"
#include "support/nginx.h"
#include "support/scripted_server.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

class UrlProbe : public testing::Test {
protected:
    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }
};

QString failure(const QString& detail)
{
    return "status_inaccessible (" + detail + u')';
}

/// A failure with that label and some message.
MATCHER_P(FailsWith, label, "")
{
    const QString beginning = QString("status_inaccessible (") + label + ": ";
    // The closing bracket takes one character, so a size of just one more than the beginning means
    // an empty message, as in "(error: )", and does not match.
    return arg.startsWith(beginning) && arg.endsWith(u')') && arg.size() > beginning.size() + 1;
}

TEST_F(UrlProbe, JudgesByTheStatusOfTheAnswer)
{
    // The verdict does not follow the status class: 200 and 204 pass but 201 fails, and 418 passes
    // although it is a client error. 302 and 308 are named as redirects, 303 by its bare number.
    const std::pair<int, QString> cases[] = {
        {200, STATUS_ACCESSIBLE},           {204, STATUS_ACCESSIBLE},
        {418, STATUS_ACCESSIBLE},           {201, failure("status_code: 201")},
        {302, failure("redirect: 302")},    {308, failure("redirect: 308")},
        {303, failure("status_code: 303")}, {444, failure("blocked_by_anti_bot")},
        {503, failure("status_code: 503")},
    };
    for (const auto& [status, expected] : cases) {
        const ScriptedServer server(0, script::answer(http_response(status)));
        EXPECT_EQ(check_url({.url = server.url()}), expected);
    }
}

TEST_F(UrlProbe, FollowsTwoRedirectsAndOnlyToTheWeb)
{
    // Counts connections, so that a step to FTP would show even if the result still read as an
    // error.
    const ScriptedServer ftp(21);
    // From /2 the way is /1 and then HTTPS, two redirects, which is the limit. Starting at /3 adds
    // a third. A 300 is not followed although it carries a Location.
    const Nginx nginx({{.directives = "location = /3 { return 301 /2; } location = /2 { return 302 /1; }"
                                      "location = /1 { return 307 https://localhost/; }"
                                      "location = /choice { add_header Location /1 always; return 300; }"
                                      "location = /ftp { return 302 ftp://localhost/; }"},
                       {.port = 443, .certificate = good_certificate()}});

    EXPECT_EQ(check_url({.url = "http://localhost/2"}), STATUS_ACCESSIBLE);
    EXPECT_EQ(check_url({.url = "http://localhost/3"}), failure("error: Exceeded 2 redirects."));
    EXPECT_EQ(check_url({.url = "http://localhost/choice"}), failure("status_code: 300"));
    for (const char* url :
         {"http://localhost/ftp", "ftp://localhost/", "file:///etc/hosts", "localhost/1", "http://", ""}) {
        EXPECT_THAT(check_url({.url = url}), FailsWith("error")) << url;
    }
    EXPECT_EQ(ftp.connection_count(), 0);
}

TEST_F(UrlProbe, NamesWhatIsWrongWithACertificate)
{
    // Port 4 has a certificate from an authority that is not trusted here, port 5 speaks plain
    // HTTP, and port 6 in the loop below has no listener.
    const Nginx nginx({{.port = 1, .certificate = self_signed_certificate()},
                       {.port = 2, .certificate = wrongly_named_certificate()},
                       {.port = 3, .certificate = expired_certificate()},
                       {.port = 4, .certificate = CertificateAuthority().issue()},
                       {.port = 5}});

    EXPECT_EQ(check_url({.url = "https://localhost:1"}), failure("ssl_self_signed_cert"));
    EXPECT_EQ(check_url({.url = "https://localhost:2"}), failure("ssl_hostname_mismatch"));
    EXPECT_EQ(check_url({.url = "https://localhost:3"}), failure("ssl_cert_error"));
    EXPECT_EQ(check_url({.url = "https://localhost:4"}), failure("ssl_cert_error"));
    EXPECT_THAT(check_url({.url = "https://localhost:5"}), FailsWith("ssl_error"));
    for (int port = 1; port <= 6; ++port) {
        EXPECT_EQ(check_https_cert("https://localhost:" + QString::number(port)), std::nullopt) << port;
    }
}

TEST_F(UrlProbe, TheNoteComesFromTheUrlsOwnHostAndPort)
{
    // The name holds both the note's separator and brackets, and must come through whole. Of two
    // names the first is used; with none the note says 未知.
    const CertificateAuthority named({"甲|B (Holdings)", "Second"});
    const CertificateAuthority nameless(QStringList{});
    named.trust();
    nameless.trust();
    const auto ends = [](std::chrono::seconds lifetime) {
        return QDateTime::currentDateTimeUtc().addSecs(lifetime.count()).date().toString(Qt::ISODate);
    };
    // The extra six hours keep the count at 45 whole days while the test runs; 10h counts as 0.
    const QString long_end = ends(45 * 24h + 6h);
    const QString short_end = ends(10h);
    const Nginx nginx({{.port = 443, .certificate = named.issue({.lifetime = 45 * 24h + 6h})},
                       {.port = 8443, .certificate = nameless.issue({.lifetime = 10h})}});

    EXPECT_EQ(check_url({.url = "https://user:pw@localhost?q"}),
              "status_accessible (cert_valid|45|" + long_end + "|甲|B (Holdings))");
    EXPECT_EQ(check_url({.url = "https://127.0.0.1:8443/"}), "status_accessible (cert_valid|0|" + short_end + "|未知)");
    // An upper-case scheme is still fetched but gets no note.
    EXPECT_EQ(check_url({.url = "HTTPS://localhost/"}), STATUS_ACCESSIBLE);

    // The clock passed in stands a minute past the end, while the certificate is still within its
    // real lifetime. The day count rounds down, so one minute late is already -1.
    const ManualClock just_after_its_end(QDateTime::currentDateTime().addSecs(10 * 3600 + 60));
    EXPECT_EQ(check_https_cert("https://localhost:8443", {}, just_after_its_end),
              "cert_expired|-1|" + short_end + "|未知");
}

TEST_F(UrlProbe, NamesWhyNoConnectionWasMade)
{
    const SilentHost silent("127.0.0.9");
    EXPECT_EQ(check_url({.url = "http://127.0.0.9/", .timeout = 200ms}), failure("connection_timeout"));
    EXPECT_EQ(check_url({.url = "http://nowhere.test/"}), failure("dns_resolution_failed"));
    EXPECT_THAT(check_url({.url = "http://127.0.0.1:9/"}), FailsWith("connection_error"));
}

TEST_F(UrlProbe, ABrokenAnswerIsAConnectionError)
{
    const auto hang_up_after = [](const QByteArray& bytes) {
        return [bytes](Peer& peer) {
            // The request is read first because closing a socket with unread input can send a
            // reset, which may discard the bytes just written.
            peer.read_request();
            peer.write(bytes);
        };
    };
    const std::pair<const char*, Script> cases[] = {
        {"reset", script::reset()},
        {"nothing", hang_up_after("")},
        {"half a body", hang_up_after(http_response(200, "12345678").chopped(4))},
        {"garbage", script::stall("SSH-2.0-server\r\n\xff\xfe\r\n\r\n")},
        {"endless headers", script::endless("HTTP/1.1 200 OK\r\n", QByteArray("X-More: 1\r\n").repeated(500))},
    };
    for (const auto& [name, script] : cases) {
        const ScriptedServer server(0, script);
        // GET, because a HEAD answer has no body that could be cut short.
        EXPECT_THAT(check_url({.url = server.url(), .method = "GET"}), FailsWith("connection_error")) << name;
    }
}

TEST_F(UrlProbe, SilenceIsATimeOutButAnEndlessBodyIsJudgedByItsStatus)
{
    // A body that stalls is a time-out, but one that keeps flowing must not hold the check for
    // ever: it is judged by the status already received.
    const std::pair<Script, QString> cases[] = {
        {script::stall(), failure("request_timeout")},
        {script::stall(http_response(200, "12345678").chopped(4)), failure("request_timeout")},
        {script::endless("HTTP/1.1 200 OK\r\n\r\n", "more"), STATUS_ACCESSIBLE},
        {script::endless("HTTP/1.1 500 Oh\r\n\r\n", "more"), failure("status_code: 500")},
    };
    for (const auto& [script, expected] : cases) {
        const ScriptedServer server(0, script);
        EXPECT_EQ(check_url({.url = server.url(), .timeout = 1s, .method = "GET"}), expected);
    }
}

TEST_F(UrlProbe, TheHeadOfTheAnswerIsOneWaitAndItsBodyAnother)
{
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n";
    // Each byte comes well within the time-out, the whole answer only after twice that.
    const auto trickle = [](const QByteArray& bytes) {
        return [bytes](Peer& peer) {
            peer.read_request();
            for (const char byte : bytes) {
                // Head and body are 38 + 2 bytes, so each pause is 2000 / 40 = 50 ms. The head
                // alone takes 1.9 s and overruns the 1 s limit, although data keeps arriving.
                peer.pause(std::chrono::milliseconds(2000 / bytes.size()));
                peer.write(QByteArray(1, byte));
            }
            peer.wait_for_close();
        };
    };
    // 1.2 s in total is over the limit, but head and body take 0.6 s each and have a limit of
    // their own.
    const auto answer_after_pauses = [head](Peer& peer) {
        peer.read_request();
        peer.pause(600ms);
        peer.write(head);
        peer.pause(600ms);
        peer.write("ok");
    };
    const std::pair<Script, QString> cases[] = {
        {trickle(head + "ok"), failure("request_timeout")},
        {answer_after_pauses, STATUS_ACCESSIBLE},
    };
    for (const auto& [script, expected] : cases) {
        const ScriptedServer server(0, script);
        EXPECT_EQ(check_url({.url = server.url(), .timeout = 1s, .method = "GET"}), expected);
    }
}

} // namespace
} // namespace vantrel::test
