/*
 * Captures the raw request that a URL check sends and compares it as one short string. sent_for
 * runs one check against its own server and strips what the client adds by itself; the tables then
 * give the expected method, headers and body. The last test asks for the opposite: bad headers
 * must keep a connection from being opened.
 */
#include "check/network_checker.h"
#include "support/scripted_server.h"
#include "support/support.h"

#include <QRegularExpression>

namespace vantrel::test {
namespace {

/// What goes on the wire: the method, the headers that are not the client's own, and the body, joined by "|".
QString sent_for(UrlCheck check)
{
    const ScriptedServer server(0, script::answer(http_response(200)));
    check.url = server.url();
    EXPECT_EQ(check_url(check), STATUS_ACCESSIBLE);
    // A bare GET with its Host line shrinks to "GET|". User-Agent is removed just when it starts
    // with Vantrel, so one set by the caller stays visible.
    return QString(server.requests().value(0))
        .remove(QRegularExpression(R"( / HTTP/1.1|\r\n(Host:|User-Agent: Vantrel|Accept:|Content-Length:)[^\r]*)"))
        .replace(QRegularExpression("(\r\n)+"), "|");
}

TEST(UrlRequest, TheBodyFollowsTheMethodAndTheEncoding)
{
    REQUIRE_PRIVATE_NETWORK();
    // A body goes out with POST, PUT and PATCH; an empty one brings no Content-Type. JSON is
    // passed on unchanged, but 1, 2 does not parse and goes as plain text. In the form, pairs are
    // trimmed and split at the first =, c has none and is dropped, and the second a replaces the
    // value of the first in its place.
    const struct {
        QString method, encoding, body, sent;
    } cases[] = {
        {"TRACE", "JSON", "{}", "HEAD|"},
        {"get", "JSON", "{}", "GET|"},
        {"DELETE", "JSON", "{}", "DELETE|"},
        {"OPTIONS", "JSON", "{}", "OPTIONS|"},
        {"POST", "JSON", "", "POST|"},
        {"post", "json", R"({"z": 1.0,  "a": "中"})", R"(POST|Content-Type: application/json|{"z": 1.0,  "a": "中"})"},
        {"PUT", "JSON", "null", "PUT|Content-Type: application/json|null"},
        {"PUT", "JSON", "1, 2", "PUT|Content-Type: text/plain|1, 2"},
        {"PATCH", "FORM", "a = 1 & b=x y+%=&c&a=中",
         "PATCH|Content-Type: application/x-www-form-urlencoded|a=%E4%B8%AD&b=x+y%2B%25%3D"},
        {"POST", "FORM", "plain", "POST|Content-Type: application/x-www-form-urlencoded|"},
        {"POST", "XML", "<a/>", "POST|Content-Type: application/xml|<a/>"},
        {"POST", "BINARY", "x", "POST|Content-Type: application/octet-stream|x"},
        {"POST", "YAML", "a: 1", "POST|Content-Type: application/json|a: 1"},
    };
    for (const auto& [method, encoding, body, sent] : cases) {
        EXPECT_EQ(sent_for({.method = method, .body_encoding = encoding, .body = body}), sent);
    }
}

TEST(UrlRequest, HeadersAreLinesOrAJsonObject)
{
    REQUIRE_PRIVATE_NETWORK();
    // Names match in any case: the later x-a replaces X-A but takes its position. A line with no
    // colon is skipped, a value may hold colons, and the caller's own content-type wins over the
    // one from the encoding.
    const std::pair<QString, QString> cases[] = {
        {"X-A: 0\r\nno colon\r\n\r\nX-B:  t:wo \r\nx-a:1", "x-a: 1|X-B: t:wo|Content-Type: text/plain"},
        {"content-type: text/csv\nX-Empty:\nUser-Agent: mine", "content-type: text/csv|X-Empty:|User-Agent: mine"},
        {"{\n  \"Authorization\": \"Bearer t\"\n}", "Authorization: Bearer t|Content-Type: text/plain"},
    };
    for (const auto& [headers, sent] : cases) {
        EXPECT_EQ(sent_for({.method = "POST", .body_encoding = "TEXT", .body = "x", .headers = headers}),
                  "POST|" + sent + "|x");
    }
}

TEST(UrlRequest, AHeaderThatCouldForgeAnotherIsNotSent)
{
    REQUIRE_PRIVATE_NETWORK();
    const ScriptedServer server(0, script::answer(http_response(200)));
    // A lone CR, a line feed or NUL from a JSON escape, and an empty name are each refused.
    for (const QString& headers : QStringList{"A: 1\rB: 2", R"({"A": "1\nB: 2"})", R"({"A": "1\u0000"})", ": 1"}) {
        EXPECT_EQ(check_url({.url = server.url(), .headers = headers}),
                  "status_inaccessible (error: Invalid request header)");
    }
    EXPECT_EQ(server.connection_count(), 0);
}

} // namespace
} // namespace vantrel::test
