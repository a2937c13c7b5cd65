#include "check/network_checker.h"
#include "check/ping_probe.h"
#include "support/server_process.h"
#include "support/support.h"

#include <QRegularExpression>

#include <future>

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

TEST(PingProbe, RunsTheSystemsPingSilentlyOnAnyThread)
{
    REQUIRE_PRIVATE_NETWORK();
    testing::internal::CaptureStderr();
    const QString status = std::async(std::launch::async, [] { return check_ping("127.0.0.1"); }).get();

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Not GoogleTest's own expressions, which on Windows know no brackets.
    const QRegularExpression echo(QRegularExpression::anchoredPattern(R"(status_accessible \([0-9.]+ms\))"));
    EXPECT_TRUE(echo.match(status).hasMatch()) << status.toStdString();
}

TEST(PingProbe, NamesWhyThereWasNoEcho)
{
    REQUIRE_PRIVATE_NETWORK();
    const SilentHost silent("127.0.0.9");

    EXPECT_EQ(check_ping("nowhere.test"), STATUS_INACCESSIBLE);
#ifdef _WIN32
    // Windows' ping waits as long as it is told, and then ends.
    EXPECT_EQ(check_ping("127.0.0.9", 100ms), STATUS_INACCESSIBLE);
#else
    // Less than a second becomes "-W 0", with which ping never ends by itself.
    EXPECT_EQ(check_ping("127.0.0.9", 100ms), "status_inaccessible (超时)");
#endif
    EXPECT_EQ(check_ping("-V"), "status_inaccessible (Invalid host name)");
}

TEST(PingProbe, OnWindowsExitCodeZeroIsNotEnough)
{
    const platform::PingCommand windows{.exits_zero_without_echo = true};
    const std::pair<QString, QString> cases[] = {
        {"Reply from 192.0.2.1: bytes=32 time<1ms TTL=64", "status_accessible (1ms)"},
        {"来自 192.0.2.1 的回复: 字节=32 时间=15ms TTL=64", "status_accessible (15ms)"},
        {"Ответ от 192.0.2.1: число байт=32 время=3мс TTL=64", STATUS_ACCESSIBLE},
        {"Antwort von ::1: Zeit<1ms", STATUS_ACCESSIBLE},
        {"Pinging 4ms.test\nReply from 192.0.2.9: Destination host unreachable.\nSent = 1, Received = 1",
         STATUS_INACCESSIBLE},
    };
    for (const auto& [output, expected] : cases) {
        EXPECT_EQ(ping_status(0, output, windows), expected) << output.toStdString();
    }
    EXPECT_EQ(ping_status(0, "no time shown", {}), STATUS_ACCESSIBLE);
    EXPECT_EQ(ping_status(1, "time=1ms", {}), STATUS_INACCESSIBLE);
}

} // namespace
} // namespace vantrel::test
