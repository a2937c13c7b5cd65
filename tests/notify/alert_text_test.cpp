#include "notify/chat_channel.h"
#include "notify/email_text.h"
#include "support/support.h"
#include "support/test_translator.h"

namespace vantrel::test {
namespace {

TEST(AlertText, NamesTheTargetThatTheTypeChecks)
{
    using enum MonitorType;
    const struct {
        MonitorType type;
        QString url;
        QString address;
        QString mail_host;
        QString mail_port;
    } cases[] = {
        {http, "https://shop.test/up", "https://shop.test/up", "https://shop.test/up", "443"},
        {http, "http://shop.test", "http://shop.test", "http://shop.test", "80"},
        {http, "https://shop.test:8443/", "https://shop.test:8443/", "https://shop.test:8443/", "8443"},
        {http, " shop.test:8080 ", "shop.test:8080", "shop.test:8080", "8080"},
        {http, "https://bob:p@ss@shop.test/", "https://bob:***@shop.test/", "https://bob:***@shop.test/", "443"},
        {http, "http://shop.test/a:b@c", "http://shop.test/a:b@c", "http://shop.test/a:b@c", "80"},
        {http, "", "db.test:5432", "db.test", "5432"},
        {tcp_port, "https://former.test", "db.test:5432", "db.test", "5432"},
        {dns, "https://former.test", "zone.test", "zone.test", ""},
        {ping, "https://former.test", "未知地址", "", ""},
    };
    for (const auto& [type, url, address, mail_host, mail_port] : cases) {
        const MonitorItem monitor{
            {.monitor_type = type, .url = url, .host = "db.test", .port = 5432, .dns_domain = "zone.test"}};
        const Alert alert = make_alert(monitor, MonitorStatus::failure, {});
        EXPECT_EQ(alert.address(), address);
        EXPECT_THAT(build_email(alert, Language::english, {}).body,
                    HasText("Target URL: `" + mail_host + "`\nPort: " + mail_port + '\n'));
    }
}

TEST(AlertText, OnlyANormalStatusReadsAsARecovery)
{
    const TestTranslator translator;
    for (const MonitorStatus status : MONITOR_STATUSES) {
        const Alert alert{.status = status};
        const bool recovery = status == MonitorStatus::normal;
        EXPECT_EQ(build_notification_message(SLACK, alert, translator, Language::english).contains("Restored"),
                  recovery);
        EXPECT_EQ(build_email(alert, Language::english, {}).subject.contains("Restored"), recovery);
    }
}

TEST(AlertText, OutsideTextStaysLiteral)
{
    const TestTranslator translator;
    const Alert alert{.monitor_name = "<b>{status}", .host = "http://a.test/?x&y", .message = "{time}"};

    EXPECT_THAT(build_notification_message(TELEGRAM, alert, translator, Language::english),
                testing::AllOf(HasText("Name: &lt;b&gt;{status}\n"), HasText("?x&amp;y\n")));
    EXPECT_THAT(build_notification_message(DINGTALK, alert, translator, Language::english),
                testing::AllOf(HasText("Name: <b>{status}\n"), HasText("?x&y\n")));
    EXPECT_THAT(build_email(alert, Language::english, {}).body, HasText("Raw Error: {time}\n"));
}

TEST(AlertText, TheFirstKeywordOfTheTableSummarisesAnError)
{
    EXPECT_EQ(extract_error_summary("Max retries exceeded: TIMEOUT", Language::chinese), "连接超时，目标站点无法连通");
    EXPECT_EQ(extract_error_summary("ssl_cert_error", Language::english), "SSL certificate verification failed");
    EXPECT_EQ(extract_error_summary("", Language::english), "Website connection error");
}

} // namespace
} // namespace vantrel::test
