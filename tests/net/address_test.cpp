#include "net/address.h"
#include "net/tcp.h"
#include "support/scripted_server.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

TEST(Address, OnlyTheHostOfAUrlLosesItsLeadingZeros)
{
    const std::pair<QString, QString> cases[] = {
        {"http://127.0.0.010", "http://127.0.0.10"},
        {"https://01.1.1.01:x@010.000.0.9:8443/01.1.1.01", "https://01.1.1.01:x@10.0.0.9:8443/01.1.1.01"},
        {"http://01.1.1.01.example/", "http://01.1.1.01.example/"},
        {"http://example/?to=a@01.1.1.01", "http://example/?to=a@01.1.1.01"},
    };
    for (const auto& [typed, expected] : cases) {
        EXPECT_EQ(with_decimal_host(typed), expected);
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

    EXPECT_TRUE(is_port_open("localhost", 80, 5s));
    EXPECT_EQ(tcp_connect("127.0.0.1", 81, 5s).error, std::errc::connection_refused);
    EXPECT_EQ(tcp_connect("127.0.0.1", 65536 + 80, 5s).error, std::errc::invalid_argument);
    EXPECT_EQ(tcp_connect("", 80, 5s).error, std::errc::address_not_available);
}

} // namespace
} // namespace vantrel::test
