#include "net/address.h"
#include "net/tcp.h"
#include "support/scripted_server.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

TEST(Address, AUrlGoesOutInAsciiAndOnlyItsHostLosesLeadingZeros)
{
    const std::pair<QString, QString> cases[] = {
        {"http://127.0.0.010", "http://127.0.0.10"},
        {"https://01.1.1.01:x@010.000.0.9:8443/01.1.1.01", "https://01.1.1.01:x@10.0.0.9:8443/01.1.1.01"},
        {"http://01.1.1.01.example/", "http://01.1.1.01.example/"},
        {"http://example/?to=a@01.1.1.01", "http://example/?to=a@01.1.1.01"},
        {"https://a b@例子.test:81/中 %2F?q=文&r=%20",
         "https://a%20b@xn--fsqu00a.test:81/%E4%B8%AD%20%2F?q=%E6%96%87&r=%20"},
        {"http://[::1]:81/", "http://[::1]:81/"},
        {"http://例..子/other.test", "http://例..子/other.test"},
    };
    for (const auto& [typed, expected] : cases) {
        EXPECT_EQ(ascii_url(typed), expected);
    }
}

TEST(Address, AnInternationalNameGoesOutInAscii)
{
    EXPECT_EQ(ascii_host("例子.test"), "xn--fsqu00a.test");
    EXPECT_EQ(ascii_host("_dmarc.Example.test"), "_dmarc.Example.test");
    EXPECT_EQ(ascii_host(QString::fromLatin1("localhost\0.test", 15)), "");
}

TEST(TcpConnect, SaysWhyItFailed)
{
    REQUIRE_PRIVATE_NETWORK();
    const ScriptedServer server(80);

    EXPECT_TRUE(tcp_connect("localhost", 80, 5s).connected());
#ifdef _WIN32
    // WSAECONNREFUSED, which the standard library doesn't count as std::errc::connection_refused.
    EXPECT_EQ(tcp_connect("127.0.0.1", 81, 5s).error, std::error_code(10061, std::system_category()));
#else
    EXPECT_EQ(tcp_connect("127.0.0.1", 81, 5s).error, std::errc::connection_refused);
#endif
    EXPECT_EQ(tcp_connect("127.0.0.1", 65536 + 80, 5s).error, std::errc::invalid_argument);
    EXPECT_EQ(tcp_connect("", 80, 5s).error, std::errc::address_not_available);
}

} // namespace
} // namespace vantrel::test
