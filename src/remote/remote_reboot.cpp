#include "remote/remote_reboot.h"

#include "core/console.h"
#include "remote/ssh_manager.h"
#include "remote/winrm_client.h"

#include <optional>

namespace vantrel {
namespace {

constexpr std::chrono::seconds WINRM_PORT_TIMEOUT{3};

QString host_and_port(const RemoteLogin& login)
{
    return login.host + " 端口" + QString::number(login.port);
}

QString described(const std::exception& error)
{
    return error_type_name(error) + " - " + error_text(error);
}

bool send_reboot_commands(SSHManager& manager, const QString& host)
{
    console::line("尝试Linux重启命令...");
    if (manager.reboot().success) {
        console::line("✅ Linux设备 " + host + " 重启命令已发送");
        return true;
    }

    console::line("Linux重启失败，尝试Windows重启命令...");
    const CommandResult result = manager.execute_command("shutdown /r /t 0 /f", {.is_reboot = true});
    console::line(result.success ? "✅ Windows设备 " + host + " 重启命令已发送（通过SSH）"
                                 : "❌ SSH重启失败: " + result.err);
    return result.success;
}

/// No value when there was no SSH connection.
std::optional<bool> restart_over_ssh(const RemoteLogin& login, const KnownHosts& known_hosts,
                                     std::chrono::milliseconds timeout)
{
    console::line("正在检测 " + login.host + " 的 SSH 服务...");
    if (!check_ssh_port(login.host, login.port)) {
        console::line("⚠️ " + host_and_port(login) + "未开放，跳过SSH，尝试WinRM方案...");
        return std::nullopt;
    }

    console::line("✅ " + host_and_port(login) + "已开放，尝试SSH连接...");
    try {
        SSHManager manager(login, known_hosts, timeout);
        const SSHManager::Scope connected(manager);
        return send_reboot_commands(manager, login.host);
    } catch (const RemoteError& error) {
        console::line("⚠️ SSH连接失败: " + error_text(error) + "，尝试WinRM方案...");
    } catch (const std::exception& error) {
        console::line("\uFE0F SSH异常: " + described(error) + "，尝试WinRM方案...");
    }
    return std::nullopt;
}

bool send_winrm_command(const RemoteLogin& login, std::chrono::milliseconds timeout)
{
    console::line("发送重启命令...");
    const WinRmResult result = WinRmClient(login, timeout).run("shutdown", {"/r", "/t", "0", "/f"});
    if (result.exit_code == 0) {
        console::line("✅ Windows设备 " + login.host + " 重启命令已发送（通过WinRM）");
        return true;
    }
    const QString errors = decode_output(result.errors);
    console::line("❌ WinRM重启失败: " + (errors.isEmpty() ? "未知错误" : errors));
    return false;
}

void report_winrm_failure(const QString& host, const std::exception& error)
{
    const QString text = error_text(error).toLower();
    if (text.contains("timed out") || text.contains("timeout")) {
        console::line("❌ WinRM连接超时 " + host + ": 请确认WinRM服务已启用");
        console::line("   在目标服务器上运行: winrm quickconfig -q");
    } else {
        console::line("❌ WinRM连接异常 " + host + ": " + described(error));
    }
}

} // namespace

bool restart_server(const RemoteLogin& login, const KnownHosts& known_hosts, std::chrono::milliseconds timeout)
{
    if (const std::optional<bool> sent = restart_over_ssh(login, known_hosts, timeout)) {
        return *sent;
    }
    console::line("");
    console::line("尝试WinRM方案（Windows原生远程管理）...");
    return winrm_restart_server({login.host, login.username, login.password, DEFAULT_WINRM_PORT}, timeout);
}

bool ssh_restart_server(const RemoteLogin& login, const KnownHosts& known_hosts)
{
    return restart_server(login, known_hosts);
}

bool winrm_restart_server(const RemoteLogin& login, std::chrono::milliseconds timeout)
{
    if (!platform::is_available(winrm_mechanism(login.username))) {
        console::line("❌ WinRM客户端不可用: 系统缺少所需的 NTLM 或 Kerberos 认证组件");
        return false;
    }

    console::line("正在检测 " + login.host + " 的 WinRM 服务...");
    if (!check_ssh_port(login.host, login.port, WINRM_PORT_TIMEOUT)) {
        console::line("❌ " + host_and_port(login) + "未开放，WinRM服务可能未启用");
        return false;
    }

    console::line("✅ " + host_and_port(login) + "已开放，尝试WinRM连接...");
    try {
        return send_winrm_command(login, timeout);
    } catch (const std::exception& error) {
        report_winrm_failure(login.host, error);
        return false;
    }
}

} // namespace vantrel
