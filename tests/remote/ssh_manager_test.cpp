#include "remote/ssh_manager.h"
#include "support/console_capture.h"
#include "support/remote/ssh_server.h"
#include "support/support.h"

namespace vantrel {

void PrintTo(const CommandResult& result, std::ostream* stream) // NOLINT(readability-identifier-naming)
{
    *stream << testing::PrintToString(std::tuple(result.success, result.msg, result.err));
}

} // namespace vantrel

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using Ending = SshOutcome::Ending;
using testing::ElementsAre;
using testing::IsEmpty;

const CommandResult REBOOTING{true, "重启命令已发送，服务器正在重启...", ""};
/// For the cases that wait it out; still long enough for a login on a busy machine.
constexpr auto SHORT_TIMEOUT = 3s;

class SshManagerTest : public testing::Test {
protected:
    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }

    SSHManager make_manager(std::chrono::milliseconds timeout = REMOTE_TIMEOUT) const
    {
        return {login, KnownHosts(known_hosts), timeout};
    }

    RemoteLogin login{"127.0.0.1", SshServer::USERNAME, SshServer::PASSWORD};
    QString known_hosts = make_temporary_folder() + "/known_hosts";
    ConsoleCapture console;
};

TEST_F(SshManagerTest, ReportsACommandsStatusAndOutput)
{
    const std::vector<std::pair<SshOutcome, CommandResult>> cases{
        {{.output = " up 3 days\n", .errors = "a warning\n"}, {true, "up 3 days", "a warning"}},
        {{.status = 3, .output = "partial"}, {false, "partial", "退出码: 3"}},
        {{.status = 1, .errors = "denied\n"}, {false, "", "denied"}},
        {{.output = "好\xff\xfe!"}, {true, "好!", ""}},
        {{.output = QByteArray(3'000'000, 'x')}, {true, QString(3'000'000, u'x'), ""}},
        {{.status = 2, .ending = Ending::exit_then_drop}, {false, "", "退出码: 2"}},
        {{.status = 0, .ending = Ending::exit_then_drop}, {true, "", ""}},
        {{.ending = Ending::drop}, {false, "", "连接已断开，未收到退出码"}},
    };
    const SshServer server;
    for (const auto& [outcome, expected] : cases) {
        server.set_script({{"uptime", outcome}});
        SSHManager manager = make_manager();
        const SSHManager::Scope connected(manager);
        EXPECT_EQ(manager.execute_command("uptime"), expected);
    }
}

TEST_F(SshManagerTest, SendsNothingWithoutAConnection)
{
    const SshServer server;
    SSHManager manager = make_manager();
    EXPECT_EQ(manager.reboot(), (CommandResult{false, "", "未连接"}));
    {
        const SSHManager::Scope connected(manager);
        manager.close();
    }
    EXPECT_EQ(manager.reboot(), (CommandResult{false, "", "未连接"}));
    EXPECT_THAT(server.commands(), IsEmpty());
}

TEST_F(SshManagerTest, ARebootSucceedsByStatusZeroOrByADroppedConnection)
{
    const SshServer server;
    for (const Ending ending : {Ending::exit, Ending::drop, Ending::signal_then_drop}) {
        server.set_script({{"sudo", {.reads_line = true, .ending = ending}}});
        SSHManager manager = make_manager();
        const SSHManager::Scope connected(manager);
        EXPECT_EQ(manager.reboot(), REBOOTING) << static_cast<int>(ending);
    }
    const SshCommand sudo{"sudo -S shutdown -r now", login.password + '\n', true};
    EXPECT_THAT(server.commands(), ElementsAre(sudo, sudo, sudo));
}

TEST_F(SshManagerTest, ARefusedRebootFailsAndItsEchoedPasswordGoesNowhere)
{
    const std::vector<std::pair<SshOutcome, QString>> cases{
        {{.status = 1, .output = SshServer::PASSWORD, .reads_line = true}, "退出码: 1"},
        {{.status = 1, .reads_line = true, .ending = Ending::exit_then_drop}, "退出码: 1"},
        {{.output = "Sorry, try again.", .reads_line = true, .ending = Ending::wait}, "等待命令结束超时"},
        {{.reads_line = true, .ending = Ending::signal}, "等待命令结束超时"},
    };
    const SshServer server;
    for (const auto& [outcome, error] : cases) {
        server.set_script({{"sudo", outcome}});
        SSHManager manager = make_manager(SHORT_TIMEOUT);
        const SSHManager::Scope connected(manager);
        EXPECT_EQ(manager.reboot(), (CommandResult{false, "", error}));
    }
    EXPECT_FALSE(console.contains(login.password));
}

TEST_F(SshManagerTest, TheFallbackRebootSendsNoPassword)
{
    const SshServer server(SshScript{{"shutdown", {.status = 0}}});
    SSHManager manager = make_manager();
    const SSHManager::Scope connected(manager);
    EXPECT_EQ(manager.reboot_fallback(), REBOOTING);
    EXPECT_THAT(server.commands(), ElementsAre(SshCommand{"shutdown -r now", "", false}));
}

TEST_F(SshManagerTest, RefusesAChangedKeyOrKeyTypeBeforeThePasswordIsSent)
{
    {
        const SshServer first;
        ASSERT_TRUE(make_manager().connect());
        ASSERT_TRUE(make_manager().connect());
        ASSERT_TRUE(first.saw_password());
    }
    const QByteArray remembered = read_file(known_hosts);
    // The same host, written another way.
    login.host = "127.000.000.001";

    for (const char* type : {"ed25519", "ecdsa"}) {
        const SshServer impostor({}, {.key_types = {type}});
        EXPECT_FALSE(make_manager().connect());
        EXPECT_THAT(console.lines().last(),
                    HasText("连接服务器 127.000.000.001 失败: SSH错误 - The host key has changed"));
        EXPECT_FALSE(impostor.saw_password());
    }
    EXPECT_EQ(read_file(known_hosts), remembered);
}

TEST_F(SshManagerTest, StillKnowsAHostThatHasGainedABetterKey)
{
    SshServer server({}, {.key_types = {"rsa"}});
    ASSERT_TRUE(make_manager().connect());
    server.add_key("ed25519");
    EXPECT_TRUE(make_manager().connect());
}

TEST_F(SshManagerTest, SendsNoPasswordToAHostWhoseKeyCannotBeKept)
{
    const SshServer server;
    for (const QString& path : {make_temporary_folder(), make_temporary_folder() + "/missing/known_hosts"}) {
        known_hosts = path;
        EXPECT_FALSE(make_manager().connect());
        EXPECT_THAT(console.lines().last(), HasText(path));
    }
    EXPECT_FALSE(server.saw_password());
}

TEST_F(SshManagerTest, NamesTheKindOfAFailedConnection)
{
    const SshServer server;
    const SilentHost switched_off("127.0.9.1");
    const ServerProcess never_greets(SYSTEM_PYTHON, {"-m", "http.server", "-b", "127.0.0.1", "2200"}, 2200);
    const std::vector<std::tuple<QString, qint64, QString>> cases{
        {"127.0.0.1", 23, "ConnectionError - "},
        {"127.0.0.1", 0, "ConnectionError - "},
        {"127.0.0.1", 65536 + 22, "ConnectionError - "},
        {"root@127.0.0.1", 22, "ConnectionError - "},
        {"127.0.9.1", 22, "TimeoutError - "},
        {"127.0.0.1", 2200, "SSH错误 - "},
    };
    for (const auto& [host, port, kind] : cases) {
        login.host = host;
        login.port = port;
        EXPECT_FALSE(make_manager(SHORT_TIMEOUT).connect());
        EXPECT_THAT(console.lines().last(), HasText("连接服务器 " + host + " 失败: " + kind));
    }
    EXPECT_FALSE(server.saw_password());
}

TEST_F(SshManagerTest, ThePortTestPrintsALineOnlyForAnUnusableTarget)
{
    const SshServer server;
    const SilentHost switched_off("127.0.9.1");
    EXPECT_TRUE(check_ssh_port("127.0.0.1"));
    EXPECT_FALSE(check_ssh_port("127.0.0.1", 23));
    EXPECT_FALSE(check_ssh_port("127.0.9.1", 22, 100ms));
    EXPECT_THAT(console.lines(), IsEmpty());

    EXPECT_FALSE(check_ssh_port("127.0.0.1", 65536 + 22));
    EXPECT_FALSE(check_ssh_port("no such host"));
    EXPECT_THAT(console.lines(), ElementsAre(HasText("⚠️ 端口检测异常 127.0.0.1:65558 - "),
                                             HasText("⚠️ 端口检测异常 no such host:22 - ")));
}

} // namespace
} // namespace vantrel::test
