#include "check/network_checker.h"
#include "support/dnsmasq.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

constexpr int PORT = 5353;

class DnsProbe : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_PRIVATE_NETWORK();
        const QString long_text(250, u'x');
        _server.emplace(QStringList{"--host-record=web.test,127.0.0.2,2001:db8:0:0:0:0:0:1",
                                    "--host-record=xn--fsqu00a.test,127.0.0.3", "--cname=alias.test,web.test",
                                    "--mx-host=mail.test,b.test,20", "--mx-host=mail.test,a.test,10",
                                    "--txt-record=text.test,v=1,中文", "--dns-rr=binary.test,16,02fffe",
                                    "--txt-record=long.test," + QStringList(3, long_text).join(u','),
                                    "--srv-host=_sip._tcp.test,web.test,5060,1,2",
                                    "--caa-record=web.test,0,issue,ca.test", "--dns-rr=odd.test,65280,0a0b"},
                        PORT);
    }

    static QString ask(const QString& domain, const QString& type, const QString& expected_value = {})
    {
        return check_dns({.domain = domain,
                          .record_type = type,
                          .nameserver = "127.0.0.1",
                          .port = PORT,
                          .expected_value = expected_value});
    }

private:
    std::optional<Dnsmasq> _server;
};

TEST_F(DnsProbe, RendersEachRecordType)
{
    const struct {
        QString domain, type, answers;
    } cases[] = {
        {"web.test", "A", "127.0.0.2"},
        {"ALIAS.test.", "A", "127.0.0.2"},
        {"例子.test", "A", "127.0.0.3"},
        {"web.test", "AAAA", "2001:db8::1"},
        {"alias.test", "CNAME", "web.test."},
        {"mail.test", "MX", "10 a.test., 20 b.test."},
        {"2.0.0.127.in-addr.arpa", "PTR", "web.test."},
        {"text.test", "TXT", "v=1 中文"},
        {"text.test", "txt", R"("v=1" "\228\184\173\230\150\135")"},
        // Too long for UDP, so it is asked again over TCP.
        {"long.test", "TXT", QStringList(3, QString(250, u'x')).join(u' ')},
        {"_sip._tcp.test", "SRV", "1 2 5060 web.test."},
        {"web.test", "CAA", R"(0 issue "ca.test")"},
        {"odd.test", "TYPE65280", R"(\# 2 0a0b)"},
    };
    for (const auto& [domain, type, answers] : cases) {
        EXPECT_EQ(ask(domain, type), "status_accessible (" + answers + u')');
    }
}

TEST_F(DnsProbe, AsksTheSystemsServerOnItsOwnPortWhenNoneIsGiven)
{
    const Dnsmasq zone({"--auth-server=ns.zone.test,127.0.0.1", "--auth-zone=zone.test",
                        "--auth-soa=7,admin.zone.test,1,2,3", "--auth-ttl=4"});
    const SystemNameserver system;
    const auto ask_system = [](const QString& type) {
        return check_dns({.domain = "zone.test", .record_type = type, .port = PORT});
    };

    EXPECT_EQ(ask_system("NS"), "status_accessible (ns.zone.test.)");
    EXPECT_EQ(ask_system("SOA"), "status_accessible (ns.zone.test. admin.zone.test.)");
    EXPECT_EQ(ask_system("soa"), "status_accessible (ns.zone.test. admin.zone.test. 7 1 2 3 4)");
}

TEST_F(DnsProbe, TheExpectedValueIsAnyPieceOfTheAnswers)
{
    EXPECT_EQ(ask("web.test", "A", "127.0."), "status_accessible (127.0.0.2)");
    EXPECT_EQ(ask("alias.test", "CNAME", "WEB"), "status_inaccessible (DNS解析结果不匹配: 期望=WEB, 实际=web.test.)");
}

TEST_F(DnsProbe, NamesWhyThereIsNoAnswer)
{
    EXPECT_EQ(ask("missing.test", "A"), "status_inaccessible (域名不存在)");
    EXPECT_EQ(ask("web.test", "CNAME"), "status_inaccessible (该记录类型无答案)");
    EXPECT_EQ(ask("alias.test", "MX"), "status_inaccessible (该记录类型无答案)");
    EXPECT_EQ(ask("refused.example", "A"), "status_inaccessible (无法连接到DNS服务器)");

    const SilentHost silent("127.0.0.9");
    EXPECT_EQ(check_dns({.domain = "web.test", .nameserver = "127.0.0.9", .timeout = 200ms}),
              "status_inaccessible (DNS查询超时)");
}

TEST_F(DnsProbe, APortWithoutAServerRefuses)
{
    if (under_wine()) {
        GTEST_SKIP() << "Wine doesn't pass on the refusal of a UDP port, which Windows reports";
    }
    for (const char* nobody : {"127.0.0.1", "::1"}) {
        EXPECT_EQ(check_dns({.domain = "web.test", .nameserver = nobody}), "status_inaccessible (无法连接到DNS服务器)")
            << nobody;
    }
}

TEST_F(DnsProbe, BadInputIsAQueryError)
{
    for (const QString& status : {ask("web.test", "AA"), ask("web..test", "A"), ask("", "A"), ask("binary.test", "TXT"),
                                  check_dns({.domain = "web.test", .nameserver = "localhost", .port = PORT}),
                                  check_dns({.domain = "web.test", .nameserver = "127.0.0.1", .port = 65536 + PORT})}) {
        EXPECT_THAT(status, HasText("status_inaccessible (DNS查询错误: "));
    }
}

} // namespace
} // namespace vantrel::test
