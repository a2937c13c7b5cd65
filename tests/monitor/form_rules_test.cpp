#include "monitor/form_rules.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

TEST(FormRules, ExamineTheNameAndOnlyTheFieldsOfTheType)
{
    using enum MonitorType;
    const std::vector<std::pair<MonitorDefinition, QStringList>> cases{
        {{.name = " ", .url = "  "}, {"name_required", "url_required"}},
        {{.name = "a", .url = "ftp://example.com"}, {"invalid_url"}},
        {{.name = "a", .url = " https://example.com "}, {}},
        {{.name = "a", .monitor_type = tcp_port, .port = 80}, {"tcp_port_host_required"}},
        {{.monitor_type = tcp_port, .port = 0}, {"name_required", "tcp_port_host_required", "tcp_port_port_invalid"}},
        {{.name = "a", .monitor_type = tcp_port, .host = "db"}, {"tcp_port_port_invalid"}},
        {{.name = "a", .monitor_type = tcp_port, .host = "db", .port = 65536}, {"tcp_port_port_invalid"}},
        {{.name = "a", .monitor_type = tcp_port, .host = "db", .port = 65535}, {}},
        {{.name = "a", .monitor_type = dns, .url = "example.com"}, {"dns_domain_required"}},
        {{.name = "a", .monitor_type = dns, .url = "no url", .dns_domain = "example.com"}, {}},
        {{.name = "a", .monitor_type = ping, .host = "db", .ping_host = "\t"}, {"ping_host_required"}},
    };
    for (int index = 0; const auto& [monitor, problems] : cases) {
        EXPECT_EQ(validate_form(monitor), problems) << "case " << index++;
    }
}

TEST(FormRules, AUrlIsAHostWithOptionalSchemePortAndPath)
{
    for (const char* url : {"www.example.com", "localhost:8080/health", "999.1.1.1", "http://a-b.example:81",
                            "https://example.com/?q=1#top", "https://example.com/页面"}) {
        EXPECT_TRUE(is_valid_url(url)) << url;
    }
    for (const char* url : {"ftp://example.com", "HTTPS://example.com", "https://", "example.com?q=1", "a_b.example",
                            "example.com.", "example.com:port", "example.com/a b", "example.com/a\u3000b",
                            "example.com\nother.example", "user@example.com"}) {
        EXPECT_FALSE(is_valid_url(url)) << url;
    }
}

TEST(FormRules, OfferEachTagInUseOnceUnlessItIsChosen)
{
    std::vector<MonitorItem> monitors(2);
    monitors[0].tags = QStringList{"web", " prod", "", "😀"};
    monitors[1].tags = QStringList{"prod", "Zone", "db", "ｗ"};
    EXPECT_EQ(offered_tags(known_tags(monitors), {"db"}), (QStringList{"Zone", "prod", "web", "ｗ", "😀"}));
}

} // namespace
} // namespace vantrel::test
