#include "remote/remote_reboot.h"
#include "support/console_capture.h"
#include "support/remote/winrm_server.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class WinRmReboot : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_PRIVATE_NETWORK();
        server.emplace();
    }

    void use_kerberos()
    {
        server->start_kerberos();
        login.username = WinRmServer::KERBEROS_USERNAME;
    }

    void expect_sealed_reboot(const QString& mechanism)
    {
        EXPECT_TRUE(winrm_restart_server(login));
        EXPECT_EQ(console.lines().last(), "✅ Windows设备 127.0.0.1 重启命令已发送（通过WinRM）");
        EXPECT_THAT(server->requests(),
                    ElementsAre("Create", "Command shutdown /r /t 0 /f", "Receive", "Receive", "Signal", "Delete"));
        EXPECT_EQ(server->mechanism(), mechanism);

        const QByteArray traffic = server->traffic();
        ASSERT_TRUE(traffic.contains("POST /wsman"));
        for (const char* readable : {WinRmServer::PASSWORD, "shutdown", "Envelope", "Basic "}) {
            EXPECT_FALSE(traffic.contains(readable)) << readable;
        }
    }

    RemoteLogin login{"127.0.0.1", WinRmServer::USERNAME, WinRmServer::PASSWORD, DEFAULT_WINRM_PORT};
    std::optional<WinRmServer> server;
    ConsoleCapture console;
};

TEST_F(WinRmReboot, IsSealedWithNtlmAndTakesNoProxy)
{
    set_environment("http_proxy", "http://127.0.0.1:9");
    expect_sealed_reboot("NTLM");
    set_environment("http_proxy", "");
}

TEST_F(WinRmReboot, IsSealedWithKerberosForAUserNameWithAnAtSign)
{
    if (under_wine()) {
        GTEST_SKIP() << WINE_KERBEROS;
    }
    use_kerberos();
    expect_sealed_reboot("Kerberos");
}

TEST_F(WinRmReboot, SendsNothingAfterARefusedLogin)
{
    login.password = "wrong";
    EXPECT_FALSE(winrm_restart_server(login));
    EXPECT_EQ(console.lines().last(), "❌ WinRM连接异常 127.0.0.1: AuthenticationError - The server refused the login");

    use_kerberos();
    EXPECT_FALSE(winrm_restart_server(login));
    EXPECT_THAT(console.lines().last(), HasText("❌ WinRM连接异常 127.0.0.1: SecurityError - "));

    EXPECT_THAT(server->requests(), IsEmpty());
    EXPECT_FALSE(server->traffic().contains("Basic "));
}

TEST_F(WinRmReboot, SendsNothingToAKerberosServerThatDoesNotProveItself)
{
    if (under_wine()) {
        GTEST_SKIP() << WINE_KERBEROS;
    }
    use_kerberos();
    server->set_script({.trouble = "no_proof"});
    EXPECT_FALSE(winrm_restart_server(login));
    EXPECT_THAT(console.lines().last(), HasText("AuthenticationError"));
    EXPECT_THAT(server->requests(), IsEmpty());
}

TEST_F(WinRmReboot, NamesEveryFailure)
{
    const QString failed = "❌ WinRM连接异常 127.0.0.1: ";
    const std::vector<std::pair<WinRmScript, QString>> cases{
        {{.status = 5, .errors = "拒绝访问\xff(5)"}, "❌ WinRM重启失败: 拒绝访问(5)"},
        {{.status = 1}, "❌ WinRM重启失败: 未知错误"},
        {{.status = qint64{1} << 32}, "❌ WinRM重启失败: 未知错误"},
        {{.trouble = "fault", .trouble_at = "Create"}, failed + "WSManFault - Access is denied. (w:AccessDenied)"},
        {{.trouble = "hang_up"}, failed},
        {{.trouble = "unsealed"}, failed + "ProtocolError - The server answered without encryption (HTTP 200)"},
        {{.trouble = "altered"}, failed + "SecurityError - "},
        {{.trouble = "broken_xml"}, failed + "ProtocolError - The answer is not well-formed XML"},
        {{.trouble = "no_exit_code"}, failed + "ProtocolError - The answer names no exit code"},
        {{.trouble = "empty_answer", .trouble_at = "Create"}, failed + "ProtocolError - The answer names no shell"},
        {{.trouble = "empty_answer", .trouble_at = "Command"}, failed + "ProtocolError - The answer names no command"},
    };
    for (const auto& [script, line] : cases) {
        server->set_script(script);
        EXPECT_FALSE(winrm_restart_server(login));
        EXPECT_THAT(console.lines().last(), HasText(line));
    }
}

TEST_F(WinRmReboot, ATimeOutGivesTheAdviceToEnableTheService)
{
    for (const char* trouble : {"silence", "operation_timeout", "never_done"}) {
        server->set_script({.trouble = trouble});
        EXPECT_FALSE(winrm_restart_server(login, 2s));
        EXPECT_THAT(console.lines().last(2), ElementsAre("❌ WinRM连接超时 127.0.0.1: 请确认WinRM服务已启用",
                                                         "   在目标服务器上运行: winrm quickconfig -q"))
            << trouble;
    }
}

TEST_F(WinRmReboot, DeletesTheShellAfterAFault)
{
    server->set_script({.trouble = "fault", .trouble_at = "Command"});
    EXPECT_FALSE(winrm_restart_server(login));
    EXPECT_EQ(server->requests().last(), "Delete");
}

TEST_F(WinRmReboot, AHostThatGoesDownAfterStatusZeroIsStillASuccess)
{
    server->set_script({.trouble = "hang_up", .trouble_at = "Signal"});
    EXPECT_TRUE(winrm_restart_server(login));
}

} // namespace
} // namespace vantrel::test
