#include "remote/remote_reboot.h"
#include "support/console_capture.h"
#include "support/remote/ssh_server.h"
#include "support/remote/winrm_server.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

class RestartServer : public testing::Test {
protected:
    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }

    RemoteLogin login{"127.0.0.1", SshServer::USERNAME, SshServer::PASSWORD};
    KnownHosts known_hosts{make_temporary_folder() + "/known_hosts"};
    ConsoleCapture console;
};

TEST_F(RestartServer, ALinuxHostGetsOneCommandAtItsDecimalAddressAndPort)
{
    const SshServer server(LINUX_HOST, {.address = "127.0.0.10", .port = 2222});
    login.host = "127.0.0.010";
    login.port = 2222;

    EXPECT_TRUE(ssh_restart_server(login, known_hosts));
    EXPECT_THAT(console.lines(),
                ElementsAre("正在检测 127.0.0.010 的 SSH 服务...", "✅ 127.0.0.010 端口2222已开放，尝试SSH连接...",
                            "尝试Linux重启命令...", "   重启命令已发送，等待服务器重启...",
                            "✅ Linux设备 127.0.0.010 重启命令已发送"));
    EXPECT_THAT(server.commands(), SizeIs(1));
}

TEST_F(RestartServer, ASudoThatKeepsAskingLeadsOnToTheWindowsCommand)
{
    const SshServer server(SshScript{{"sudo", {.ending = SshOutcome::Ending::wait}}, {"shutdown", {}}});

    EXPECT_TRUE(restart_server(login, known_hosts, 3s));
    EXPECT_EQ(console.lines().last(), "✅ Windows设备 127.0.0.1 重启命令已发送（通过SSH）");
    EXPECT_EQ(server.commands().back(), (SshCommand{"shutdown /r /t 0 /f", "", false}));
}

TEST_F(RestartServer, AWindowsHostIsNotTakenForRebootedByTheStatusOfItsTerminal)
{
    const SshServer server(SshScript{{"sudo", {.status = 0}}, {"shutdown", {}}},
                           {.extra_configuration = "VersionAddendum OpenSSH_for_Windows"});

    EXPECT_TRUE(restart_server(login, known_hosts));
    EXPECT_THAT(server.commands(), ElementsAre(SshCommand{"shutdown /r /t 0 /f", "", false}));
}

TEST_F(RestartServer, WinRmIsNotTriedOnceLoggedInOverSsh)
{
    const SshServer server({}, {.extra_configuration = "MaxSessions 0"});
    const WinRmServer winrm;

    EXPECT_FALSE(restart_server(login, known_hosts));
    EXPECT_THAT(console.lines().mid(2), ElementsAre("尝试Linux重启命令...", "Linux重启失败，尝试Windows重启命令...",
                                                    HasText("❌ SSH重启失败: Opening a channel failed")));
    EXPECT_EQ(winrm.traffic(), "");
}

TEST_F(RestartServer, AnSshPortOutOfRangeGoesToWinRmAndNeverToPort22)
{
    const SshServer ssh(LINUX_HOST, {.address = "127.0.0.10"});
    const WinRmServer winrm({}, "127.0.0.10");
    login.host = "127.0.0.010";

    for (const qint64 port : {qint64{65536 + 22}, qint64{22 - 65536}, (qint64{1} << 32) + 22}) {
        login.port = port;
        EXPECT_TRUE(restart_server(login, known_hosts));
        EXPECT_EQ(console.lines().last(), "✅ Windows设备 127.0.0.010 重启命令已发送（通过WinRM）");
    }
    EXPECT_FALSE(ssh.saw_password());
}

TEST_F(RestartServer, BothPortsClosed)
{
    EXPECT_FALSE(restart_server(login, known_hosts));
    EXPECT_THAT(console.lines(),
                ElementsAre("正在检测 127.0.0.1 的 SSH 服务...", "⚠️ 127.0.0.1 端口22未开放，跳过SSH，尝试WinRM方案...",
                            "", "尝试WinRM方案（Windows原生远程管理）...", "正在检测 127.0.0.1 的 WinRM 服务...",
                            "❌ 127.0.0.1 端口5985未开放，WinRM服务可能未启用"));
}

} // namespace
} // namespace vantrel::test
