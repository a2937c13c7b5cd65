#include "monitor/monitor_checks.h"
#include "support/console_capture.h"
#include "support/dnsmasq.h"
#include "support/manual_clock.h"
#include "support/scripted_server.h"
#include "support/support.h"

#include <future>

using namespace std::chrono_literals;

namespace vantrel::test {
namespace {

using enum MonitorStatus;
using enum MonitorType;
using testing::ElementsAre;

TEST(MonitorChecks, ReadTheEnginesText)
{
    const struct {
        MonitorType type;
        QString text;
        MonitorStatus status;
        QString message;
    } cases[] = {
        {http, "status_accessible (cert_expired|-3|2025-01-01|Acme (EU))", normal,
         "cert_expired|-3|2025-01-01|Acme (EU)"},
        {http, "status_inaccessible (Cannot open status_accessible.test)", failure, "status_inaccessible"},
        {http, "strange", unknown, "strange"},
        {tcp_port, "-", unknown, "tcp_port_check_failed"},
        {tcp_port, "-1（status_closed）", failure, "-1（status_closed）"},
        {dns, "status_accessible (v=1 (draft))", normal, "v=1 (draft)"},
        {dns, "status_inaccessible (实际=status_accessible)", failure, "status_inaccessible (实际=status_accessible)"},
        {dns, "strange", unknown, "strange"},
        {ping, "status_accessible (12ms)", normal, "12ms"},
        {ping, "status_accessible", normal, "status_accessible"},
        {ping, "strange", failure, "strange"},
    };
    for (const auto& [type, text, status, message] : cases) {
        const MonitorCheckResult result = interpret_probe(type, text);
        EXPECT_EQ(result.status, status) << text.toStdString();
        EXPECT_EQ(result.message, message);
    }
}

TEST(MonitorChecks, ProbeNothingWithoutATarget)
{
    const std::pair<MonitorDefinition, MonitorCheckResult> cases[] = {
        {{.url = " ", .port = 80}, {unknown, "message_no_url"}},
        {{.monitor_type = tcp_port, .port = 80}, {unknown, "tcp_port_no_host_configured"}},
        {{.monitor_type = tcp_port, .host = "127.0.0.1"}, {unknown, "tcp_port_no_port_configured"}},
        {{.monitor_type = dns, .host = "127.0.0.1"}, {unknown, "message_no_dns_domain"}},
        {{.monitor_type = ping, .host = "127.0.0.1"}, {failure, "message_no_ping_host"}},
    };
    for (const auto& [monitor, expected] : cases) {
        EXPECT_TRUE(check_monitor(monitor, 1s, real_clock()) == expected) << expected.message.toStdString();
    }
}

TEST(MonitorChecks, ProbeRealServersByType)
{
    REQUIRE_PRIVATE_NETWORK();
    const ScriptedServer web(8080, script::answer(http_response(200)));
    const Dnsmasq names({"--host-record=web.test,127.0.0.2"}, 5353);
    const auto lookup = [](const QString& expected) -> MonitorDefinition {
        return {.monitor_type = dns,
                .dns_domain = "web.test",
                .dns_server = "127.0.0.1",
                .dns_port = 5353,
                .dns_expected = expected};
    };
    const struct {
        MonitorDefinition monitor;
        MonitorStatus status;
        QString message;
    } cases[] = {
        {{.url = " 127.0.0.1:8080/a?next=http://b ", .method = "POST", .body = "{}", .headers = "X-Probe: 1"},
         normal,
         "message_accessible"},
        {{.host = "127.0.0.1", .port = 8080}, normal, "message_accessible"},
        {{.url = "http://127.0.0.1:1", .host = "127.0.0.1", .port = 8080}, failure, "status_inaccessible"},
        {{.monitor_type = tcp_port, .host = "127.0.0.1", .port = 8080}, normal, "8080（status_open）"},
        {{.monitor_type = tcp_port, .host = "127.0.0.1", .port = 1}, failure, "1（status_closed）"},
        {lookup("127.0.0.2"), normal, "127.0.0.2"},
        {lookup("127.0.0.3"), failure, "期望=127.0.0.3"},
        {{.monitor_type = ping, .ping_host = "127.0.0.1"}, normal, "ms"},
    };
    for (const auto& [monitor, status, message] : cases) {
        const MonitorCheckResult result = check_monitor(monitor, 10s, real_clock());
        EXPECT_EQ(result.status, status) << message.toStdString();
        EXPECT_THAT(result.message, HasText(message));
        EXPECT_GT(result.response_time, 0);
    }
    EXPECT_THAT(QString(web.requests().first()),
                testing::AllOf(HasText("POST /a?next=http://b "), HasText("X-Probe: 1"), HasText("\r\n{}")));
}

TEST(MonitorChecks, RetryASecondApartUntilNormal)
{
    REQUIRE_PRIVATE_NETWORK();
    ManualClock clock;
    const ConsoleCapture console;
    std::optional<ScriptedServer> server;
    const auto check = [&] {
        return check_with_retry({.name = "db", .monitor_type = tcp_port, .host = "127.0.0.1", .port = 8080},
                                {.retry_count = 2}, clock);
    };
    const auto pauses = [&] { return wait_until([&] { return clock.sleepers() == 1; }); };

    auto result = std::async(std::launch::async, check);
    for (int retry = 0; retry < 2; ++retry) {
        ASSERT_TRUE(pauses());
        clock.advance(1s);
    }
    EXPECT_EQ(result.get().status, failure);

    result = std::async(std::launch::async, check);
    ASSERT_TRUE(pauses());
    server.emplace(8080);
    clock.advance(1s);
    EXPECT_EQ(result.get().status, normal);

    EXPECT_THAT(console.lines(),
                ElementsAre("[监控检测] 第1次重试: db", "[监控检测] 第2次重试: db", "[监控检测] 重试2次后仍然失败: db",
                            "[监控检测] 第1次重试: db", "[监控检测] 重试成功: db"));
}

} // namespace
} // namespace vantrel::test
