#include "support/console_capture.h"
#include "support/remote/ssh_server.h"
#include "support/remote/winrm_server.h"
#include "support/test_stores.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/shell/main_window.h"
#include "ui/shell/services.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTextEdit>

namespace vantrel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

enum class Tab { quick_check, batch_ip };

const auto SENT = HasText("Information\nReboot command sent to 127.0.0.1.");
const auto FAILED =
    AllOf(HasText("设备 127.0.0.1 重启失败"), HasText("127.0.0.1 could not be rebooted over SSH (port 22)"));

/// The real window, with the account of the test servers ready to be typed.
class RebootTest : public testing::Test {
protected:
    explicit RebootTest(Tab tab) : _tab(tab)
    {
        fail_on_missing_keys(services.get_translator());
        window.change_language(Language::english);
        window.show();
        EXPECT_TRUE(wait_for_every_tab(window));
        auto& tabs = child<QTabWidget>(window, "tab_widget");
        tabs.setCurrentIndex(static_cast<int>(tab));
        panel = tabs.currentWidget();
    }

    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }
    void TearDown() override { EXPECT_FALSE(console.contains(SshServer::PASSWORD)); }

    void fill(const QString& field, const QString& text) { child<QLineEdit>(*panel, field).setText(text); }

    /// Does what the tab needs before its reboot button can be clicked.
    QWidget& reboot_button()
    {
        const QString prefix = _tab == Tab::quick_check ? "quick" : "batch";
        fill(prefix + "_ssh_user", username);
        fill(prefix + "_ssh_pass", password);
        fill(prefix + "_ssh_port", port);
        if (_tab == Tab::quick_check) {
            fill("quick_ip_input", host);
            return child(*panel, "quick_reboot_btn");
        }
        child<QTextEdit>(*panel, "batch_ip_text").setPlainText(host);
        click(*panel, "batch_check_btn");
        EXPECT_TRUE(wait_until([&] {
            const QWidget* button = panel->findChild<QWidget*>("reboot_btn");
            return child(*panel, "batch_check_btn").isEnabled() && button != nullptr && button->isVisible();
        }));
        return child(*panel, "reboot_btn");
    }

    /// Clicks, confirms, and returns the text of the dialog that follows.
    QString reboot(const QString& picture = {})
    {
        QWidget& button = reboot_button();
        const auto photograph = [&](QDialog& dialog, const char* step) {
            if (!picture.isEmpty()) {
                save_screenshot(dialog, QString("reboot_%1_%2_%3").arg(static_cast<int>(_tab)).arg(picture, step));
            }
        };
        const DialogAnswer question([&](QDialog& dialog) {
            photograph(dialog, "question");
            click(dialog, "yes_btn");
        });
        const DialogAnswer outcome([&](QDialog& dialog) {
            photograph(dialog, "outcome");
            click(dialog, "ok_btn");
        });
        click(button);
        EXPECT_TRUE(wait_until([&] { return outcome.was_shown(); }));
        return outcome.text();
    }

    /// Returns the text of the first dialog, which is closed without an answer.
    QString back_out()
    {
        QWidget& button = reboot_button();
        const DialogAnswer first;
        click(button);
        EXPECT_TRUE(wait_until([&] { return first.was_shown(); }));
        return first.text();
    }

    QString last_line() const { return console.lines().last(); }

    QString host = "127.0.0.1";
    QString username = SshServer::USERNAME;
    QString password = SshServer::PASSWORD;
    QString port = "22";

    ConsoleCapture console;
    Services services{DataLocations::in_folder(make_temporary_folder())};
    Stores& stores = services.get_stores();
    MainWindow window{services};
    QWidget* panel = nullptr;

private:
    Tab _tab;
};

class RebootFromTab : public testing::WithParamInterface<Tab>, public RebootTest {
protected:
    RebootFromTab() : RebootTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, RebootFromTab, testing::Values(Tab::quick_check, Tab::batch_ip),
                         [](const auto& tab) { return tab.param == Tab::quick_check ? "QuickCheck" : "BatchIp"; });

TEST_P(RebootFromTab, ALinuxHostAndThenTheSameHostWithAnotherKey)
{
    {
        const SshServer server(LINUX_HOST);
        EXPECT_THAT(reboot("sent"), SENT);
        EXPECT_EQ(last_line(), "✅ Linux设备 127.0.0.1 重启命令已发送");
        EXPECT_THAT(server.commands(), ElementsAre(SshCommand{"sudo -S shutdown -r now", password + '\n', true}));
    }
    EXPECT_TRUE(read_file(services.get_locations().known_hosts_file).startsWith("127.0.0.1 ssh-ed25519 "));

    const SshServer impostor(LINUX_HOST);
    EXPECT_THAT(reboot(), FAILED);
    EXPECT_TRUE(console.contains("连接服务器 127.0.0.1 失败: SSH错误 - The host key has changed"));
    EXPECT_EQ(last_line(), "❌ 127.0.0.1 端口5985未开放，WinRM服务可能未启用");
    EXPECT_FALSE(impostor.saw_password());
}

TEST_P(RebootFromTab, AWrongLoginIsTriedOverSshAndOverWinRm)
{
    const SshServer ssh(LINUX_HOST);
    const WinRmServer winrm;
    password = "wrong";

    EXPECT_THAT(reboot("en"), FAILED);
    EXPECT_THAT(console.lines().last(9),
                ElementsAre("✅ 127.0.0.1 端口22已开放，尝试SSH连接...",
                            "连接服务器 127.0.0.1 失败: 认证失败 - 用户名或密码错误",
                            "⚠️ SSH连接失败: 无法连接到服务器 127.0.0.1，尝试WinRM方案...", "",
                            "尝试WinRM方案（Windows原生远程管理）...", "正在检测 127.0.0.1 的 WinRM 服务...",
                            "✅ 127.0.0.1 端口5985已开放，尝试WinRM连接...", "发送重启命令...",
                            HasText("❌ WinRM连接异常 127.0.0.1: AuthenticationError")));
    EXPECT_THAT(ssh.commands(), IsEmpty());
    EXPECT_THAT(winrm.requests(), IsEmpty());
}

TEST_P(RebootFromTab, ARefusedSudoAndAWindowsSshHost)
{
    const SshServer server(HOST_THAT_REFUSES_SUDO);
    EXPECT_THAT(reboot(), FAILED);
    EXPECT_TRUE(console.contains("Linux重启失败，尝试Windows重启命令..."));
    EXPECT_EQ(last_line(), "❌ SSH重启失败: Invalid time: /r");

    server.set_script(WINDOWS_HOST);
    EXPECT_THAT(reboot(), SENT);
    EXPECT_EQ(last_line(), "✅ Windows设备 127.0.0.1 重启命令已发送（通过SSH）");
}

TEST_P(RebootFromTab, WinRmWithNtlmAndWithKerberos)
{
    WinRmServer server;
    server.start_kerberos();
    for (const auto& [name, mechanism] :
         {std::pair{WinRmServer::USERNAME, "NTLM"}, std::pair{WinRmServer::KERBEROS_USERNAME, "Kerberos"}}) {
        if (mechanism == std::string_view("Kerberos") && under_wine()) {
            GTEST_SKIP() << WINE_KERBEROS;
        }
        username = name;
        EXPECT_THAT(reboot(), SENT);
        EXPECT_EQ(last_line(), "✅ Windows设备 127.0.0.1 重启命令已发送（通过WinRM）");
        EXPECT_EQ(server.mechanism(), mechanism);
    }
}

TEST_P(RebootFromTab, AWinRmFaultATimeOutAndAMalformedAnswer)
{
    const WinRmServer server;
    for (const auto& [trouble, line] :
         {std::pair{"fault", "❌ WinRM连接异常 127.0.0.1: WSManFault - Access is denied."},
          std::pair{"operation_timeout", "❌ WinRM连接超时 127.0.0.1"},
          std::pair{"broken_xml", "❌ WinRM连接异常 127.0.0.1: ProtocolError"}}) {
        server.set_script({.trouble = trouble});
        EXPECT_THAT(reboot(), FAILED);
        EXPECT_TRUE(console.contains(line)) << line;
    }
}

TEST_P(RebootFromTab, TheAdviceNamesThePortAsTypedWhichIsNeverNarrowed)
{
    const SshServer server(LINUX_HOST);
    window.change_language(Language::chinese);
    port = " 4294967318 ";

    const QString dialog = reboot("zh");
    EXPECT_THAT(dialog, AllOf(HasText("端口 4294967318"), HasText("-LocalPort 4294967318\n")));
    EXPECT_EQ(dialog.count("📋 复制"), GetParam() == Tab::quick_check ? 4 : 8);
    EXPECT_FALSE(server.saw_password());
}

TEST_P(RebootFromTab, NothingHappensWithoutAYes)
{
    const SshServer server(LINUX_HOST);
    EXPECT_THAT(back_out(), HasText(GetParam() == Tab::quick_check ? "Reboot this device" : "Reboot 127.0.0.1"));
    EXPECT_FALSE(console.contains("正在检测"));
    EXPECT_FALSE(server.saw_password());
}

class QuickReboot : public RebootTest {
protected:
    QuickReboot() : RebootTest(Tab::quick_check) {}

    QStringList remembered(const char* type) const { return stores.input_history.get_input_suggestions(type); }
};

TEST_F(QuickReboot, RemembersThePortTextAndTheLoginBeforeItAsks)
{
    host = " ";
    EXPECT_THAT(back_out(), HasText("Enter the IP address"));
    EXPECT_THAT(remembered(field_type::SSH_PORT), IsEmpty());
    EXPECT_THAT(stores.credentials.get_credential_suggestions(), IsEmpty());

    host = "127.0.0.1";
    port = "";
    back_out();
    EXPECT_THAT(remembered(field_type::SSH_PORT), ElementsAre("22"));
    EXPECT_THAT(stores.credentials.get_credential_suggestions(), SizeIs(1));

    port = "abc";
    EXPECT_THAT(reboot(), FAILED);
    EXPECT_THAT(remembered(field_type::SSH_PORT), ElementsAre("abc", "22"));
    EXPECT_THAT(remembered(field_type::USERNAME) + remembered(field_type::PASSWORD), IsEmpty());
}

TEST_F(QuickReboot, TakesAHostName)
{
    const SshServer server(LINUX_HOST);
    host = " localhost ";
    EXPECT_THAT(reboot(), HasText("Reboot command sent to localhost."));
}

TEST_F(QuickReboot, ARefusedSaveIsIgnoredButADatabaseThatCannotBeOpenedEndsTheClick)
{
    {
        const LockedDatabase locked(stores.database);
        EXPECT_THAT(back_out(), HasText("Reboot this device"));
    }
    ASSERT_TRUE(QFile::remove(stores.database.path()) && QDir().mkdir(stores.database.path()));
    const DialogAnswer question;
    click(*panel, "quick_reboot_btn");
    EXPECT_FALSE(question.was_shown());
}

class BatchReboot : public RebootTest {
protected:
    BatchReboot() : RebootTest(Tab::batch_ip) {}
};

TEST_F(BatchReboot, GoesOnWhenANewRunDeletesTheCardDuringTheQuestion)
{
    const SshServer server(LINUX_HOST);
    const QPointer<QWidget> button = &reboot_button();
    const DialogAnswer question([&](QDialog& dialog) {
        child<QTextEdit>(*panel, "batch_ip_text").setPlainText("127.0.0.2");
        child<QLineEdit>(window, "quick_ip_input").setText("127.0.0.2");
        window.run_all_checks();
        EXPECT_TRUE(wait_until([&] { return button.isNull(); }));
        click(dialog, "yes_btn");
    });
    const DialogAnswer outcome;
    click(*button);

    ASSERT_TRUE(wait_until([&] { return outcome.was_shown(); }));
    EXPECT_THAT(outcome.text(), SENT);
}

} // namespace
} // namespace vantrel::test
