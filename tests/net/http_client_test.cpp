#include "net/http_client.h"
#include "support/sandbox.h"
#include "support/scripted_server.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using testing::AllOf;
using testing::Not;

class HttpClientTest : public testing::Test {
protected:
    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }

    static Script redirect(int status, const QString& target)
    {
        return script::answer(http_response(status, {}, {"Location: " + target.toUtf8()}));
    }
};

TEST_F(HttpClientTest, KeepsItsConnectionButNothingOfAnEarlierRequest)
{
    const ScriptedServer server(0, script::answer(http_response(401, "who?", {"WWW-Authenticate:  Negotiate abc "})));
    const QByteArray body = QByteArray("\0\1", 2).repeated(600'000);
    HttpClient client;

    const HttpResponse response =
        client.send({.url = server.url(), .method = "POST", .headers = {{"X-First", "1"}}, .body = body});
    client.send({.url = server.url(), .method = "POST"});
    client.send({.url = server.url("/a b?q=中")});

    EXPECT_EQ(response.status, 401);
    EXPECT_EQ(response.body, "who?");
    EXPECT_EQ(find_header(response.headers, "www-authenticate"), "Negotiate abc");
    EXPECT_EQ(server.connection_count(), 1);
    const QByteArrayList requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_TRUE(requests[0].endsWith("\r\n\r\n" + body));
    EXPECT_FALSE(requests[0].contains("Expect") || requests[0].contains("Content-Type"));
    EXPECT_THAT(QString(requests[1]), AllOf(HasText("Content-Length: 0\r\n"), Not(HasText("X-First"))));
    EXPECT_THAT(QString(requests[2]), AllOf(HasText("GET /a%20b?q=%E4%B8%AD "), Not(HasText("Content-Length"))));
}

TEST_F(HttpClientTest, KeepsOnlyTheBeginningOfALongBody)
{
    const ScriptedServer server(0, script::answer(http_response(200, QByteArray("abcdefgh").repeated(20'000))));
    EXPECT_EQ(HttpClient().send({.url = server.url(), .max_body_size = 5}).body, "abcde");
}

TEST_F(HttpClientTest, ARedirectRepeatsTheBodyOnlyWhenItsStatusSaysSo)
{
    const struct {
        int status;
        QString method;
        QString repeated_as;
    } cases[] = {{301, "POST", "GET"},  {301, "PUT", "PUT"},   {302, "PATCH", "GET"}, {303, "DELETE", "GET"},
                 {303, "HEAD", "HEAD"}, {307, "POST", "POST"}, {308, "PUT", "PUT"}};
    for (const auto& [status, method, repeated_as] : cases) {
        SCOPED_TRACE(status);
        const ScriptedServer target(0, script::answer(http_response(200)));
        const ScriptedServer origin(0, redirect(status, target.url()));
        const HttpRequest request{.url = origin.url(),
                                  .method = method,
                                  .headers = {{"Content-Type", "a/b"}},
                                  .body = "data",
                                  .max_redirects = 1};

        EXPECT_EQ(HttpClient().send(request).status, 200);
        const QString repeated = target.requests().value(0);
        EXPECT_EQ(repeated.section(u' ', 0, 0), repeated_as);
        EXPECT_EQ(repeated.endsWith("data"), repeated_as.startsWith(u'P'));
        EXPECT_EQ(repeated.contains("a/b"), repeated_as.startsWith(u'P'));
    }
}

TEST_F(HttpClientTest, CredentialsFollowARedirectOnlyOnTheSameServer)
{
    const ScriptedServer stranger(0, script::answer(http_response(200)));
    const ScriptedServer origin(0, [&](Peer& peer) {
        peer.read_request();
        peer.write(http_response(302, {}, {"Location: /second"}));
        redirect(302, stranger.url())(peer);
    });

    HttpClient().send({.url = origin.url(),
                       .headers = {{"authorization", "secret"}, {"Cookie", "secret"}, {"X-Trace", "7"}},
                       .max_redirects = 2});

    EXPECT_THAT(QString(origin.requests().value(1)), HasText("authorization: secret"));
    EXPECT_THAT(QString(stranger.requests().value(0)), AllOf(HasText("X-Trace: 7"), Not(HasText("secret"))));
}

TEST_F(HttpClientTest, AnErrorNamesNeitherThePathNorTheUser)
{
    for (const char* url :
         {"http://secret:secret@127.0.0.1:9/secret?secret", "ftp://h/secret", "secret", "http://[secret/secret"}) {
        try {
            HttpClient().send({.url = url});
            ADD_FAILURE() << url;
        } catch (const NetError& error) {
            EXPECT_THAT(error_text(error), Not(HasText("secret")));
        }
    }
}

} // namespace
} // namespace vantrel::test
