#include "ui/reboot/reboot_flow.h"

#include "core/console.h"
#include "remote/remote_reboot.h"
#include "ui/common/message_box.h"
#include "ui/reboot/reboot_error_dialog.h"

namespace vantrel {
namespace {

QStringList openssh_commands(qint64 port)
{
    return {"Add-WindowsCapability -Online -Name OpenSSH.Server~~~~0.0.1.0", "Start-Service sshd",
            "Set-Service -Name sshd -StartupType 'Automatic'",
            "New-NetFirewallRule -Name 'OpenSSH-Server-In-TCP' -DisplayName 'OpenSSH Server (sshd)' -Enabled True "
            "-Direction Inbound -Protocol TCP -Action Allow -LocalPort " +
                QString::number(port)};
}

QStringList winrm_and_openssh_commands(qint64 port)
{
    return QStringList{"# 方案1: 使用 WinRM (推荐，简单)", "winrm quickconfig -q", "", "# 方案2: 使用 OpenSSH Server"} +
           openssh_commands(port);
}

} // namespace

struct RebootFlow::Wording {
    QString question_title;
    QString question;
    QString sent;
    /// What is offered after a failure.
    QStringList commands;
};

RebootFlow::RebootFlow(const Translator& translator, const QString& known_hosts_file)
    : _translator(translator), _known_hosts(known_hosts_file)
{
}

// NOLINTBEGIN(performance-unnecessary-value-param)
void RebootFlow::reboot_typed_target(RemoteLogin login, QWidget* parent) const
{
    _run(login,
         {.question_title = _translator.text("question"),
          .question = _translator.text("confirm_reboot"),
          .sent = _translator.text("reboot_sent", {{"ip", login.host}}),
          .commands = openssh_commands(login.port)},
         parent);
}

void RebootFlow::reboot_single_device_with_credentials(RemoteLogin login, QWidget* parent) const
{
    _run(login,
         {.question_title = _translator.text("confirm_reboot_title"),
          .question = _translator.text("reboot_single_device", {{"ip", login.host}}),
          .sent = _translator.text("reboot_single_device_sent", {{"ip", login.host}}),
          .commands = winrm_and_openssh_commands(login.port)},
         parent);
}
// NOLINTEND(performance-unnecessary-value-param)

void RebootFlow::_run(const RemoteLogin& login, const Wording& wording, QWidget* parent) const
{
    try {
        if (!ask_yes_no(_translator, wording.question_title, wording.question)) {
            return;
        }
        console::line("正在检测 " + login.host + " 的 SSH 服务...");
        if (restart_server(login, _known_hosts)) {
            show_message(_translator.text("information"), wording.sent, QMessageBox::Information);
            return;
        }
        const QString reason = _translator.text("reboot_port_closed", {{"ip", login.host}, {"port", login.port}});
        RebootErrorDialog(_translator, login.host, reason, wording.commands, parent).exec();
    } catch (const std::exception& error) {
        const QString text = "重启过程发生错误：" + error_type_name(error) + '\n' + error_text(error);
        console::line("❌ 重启异常: " + text);
        console::error_line(text);
        show_message(_translator.text("error"), text, QMessageBox::Warning);
    }
}

} // namespace vantrel
