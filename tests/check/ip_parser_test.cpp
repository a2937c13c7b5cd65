#include "check/ip_parser.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

TEST(IpParser, AnAddressIsFourNumbersAndNothingElse)
{
    for (const QString valid : {"0.0.0.0", "255.255.255.255", "01.02.003.4", "099.199.249.250"}) {
        EXPECT_TRUE(validate_ip(valid)) << valid.toStdString();
    }
    for (const QString invalid : {"", "256.1.1.1", "1.2.3", "1.2.3.4.5", "1.2.3.4.", "1.2.3.0004", "1..2.3", " 1.2.3.4",
                                  "1.2.3.4\n", "1.2.3.+4", "1.2.3.４", "1.2.3.4/24", "::1", "localhost"}) {
        EXPECT_FALSE(validate_ip(invalid)) << invalid.toStdString();
    }
}

TEST(IpParser, FieldsThatAreLeftOutTakeTheDefaults)
{
    const IpEntryDefaults defaults{
        .global_port = "P", .global_username = "U", .global_password = "W", .global_url = "site"};
    const std::pair<QString, QString> cases[] = {
        {"1.2.3.4", "U|W|P|https://site"},
        {"1.2.3.4::", "U|W|P|https://site"},
        {"1.2.3.4::: me", ": me|W|P|https://site"},
        {"1.2.3.4::me::pw", "me|pw|P|https://site"},
        {"1.2.3.4::::22,80", "U|W|22,80|https://site"},
        {"1.2.3.4::me::::22", "me|W|22|https://site"},
        {"1.2.3.4::me::pw::22::http://[::1]/", "me|pw|22|http://[::1]/"},
        {"1.2.3.4::me::pw::22::::ignored", "me|pw|22|https://site"},
    };
    for (const auto& [entry, expected] : cases) {
        const IpEntryRecord record = parse_ip_entry(entry, defaults).value();
        EXPECT_EQ((QStringList{*record.username, *record.password, *record.port, *record.url}.join(u'|')), expected);
    }
}

TEST(IpParser, AListKeepsItsValidLinesInOrder)
{
    EXPECT_THAT(parse_ip_list("\u300010.0.0.02 \r\n\n# note\n1.2.3.4 ::me\n1.1.1.1::me\r\n", {.global_ssh_port = 0}),
                testing::ElementsAre(
                    IpEntryRecord{.ip = "10.0.0.02", .ssh_port = 0, .original = "10.0.0.02"},
                    IpEntryRecord{.ip = "1.1.1.1", .username = "me", .ssh_port = 0, .original = "1.1.1.1::me"}));
    EXPECT_EQ(extract_ip_tuple("1.1.1.1::::22", "80", "site"), (CheckTarget{"1.1.1.1", "22", "https://site"}));
    EXPECT_EQ(extract_ip_tuple("host"), std::nullopt);
}

} // namespace
} // namespace vantrel::test
