#include "remote/ssh_manager.h"

#include "core/console.h"
#include "net/tcp.h"
#include "remote/ssh_channel.h"

namespace vantrel {
namespace {

CommandResult reboot_under_way()
{
    return {.success = true, .msg = "重启命令已发送，服务器正在重启..."};
}

QString connect_failure_text(const std::exception& error)
{
    const auto* remote = dynamic_cast<const RemoteError*>(&error);
    if (remote != nullptr && remote->kind() == RemoteError::Kind::authentication) {
        return "认证失败 - 用户名或密码错误";
    }
    const bool in_protocol = remote != nullptr && remote->kind() == RemoteError::Kind::protocol;
    return (in_protocol ? "SSH错误" : error_type_name(error)) + " - " + error_text(error);
}

CommandResult result_of(int exit_status, const QByteArray& output, const QByteArray& errors)
{
    CommandResult result{exit_status == 0, decode_output(output).trimmed(), decode_output(errors).trimmed()};
    if (!result.success && result.err.isEmpty()) {
        result.err = "退出码: " + QString::number(exit_status);
    }
    return result;
}

} // namespace

SSHManager::Scope::Scope(SSHManager& manager) : _manager(manager)
{
    if (!manager.connect()) {
        throw RemoteError(RemoteError::Kind::connection, "无法连接到服务器 " + manager._login.host);
    }
}

SSHManager::SSHManager(RemoteLogin login, KnownHosts known_hosts, std::chrono::milliseconds timeout)
    : _login(std::move(login)), _known_hosts(std::move(known_hosts)), _timeout(timeout)
{
}

SSHManager::~SSHManager() = default;

bool SSHManager::connect()
{
    close();
    try {
        _client = std::make_unique<SshSession>(_login, _known_hosts, _timeout);
        return true;
    } catch (const std::exception& error) {
        console::line("连接服务器 " + _login.host + " 失败: " + connect_failure_text(error));
        return false;
    }
}

void SSHManager::close()
{
    _client.reset();
}

CommandResult SSHManager::execute_command(const QString& command, CommandOptions options)
{
    if (!_client) {
        return {.err = "未连接"};
    }
    try {
        return _run(command, options);
    } catch (const std::exception& error) {
        return {.err = error_text(error)};
    }
}

CommandResult SSHManager::reboot()
{
    // Its server can report status 0 for any command that has a terminal, even for one that does not exist.
    if (_client && _client->is_windows_host()) {
        return {.err = "Windows 主机不支持 sudo 重启"};
    }
    // With -S, sudo reads the password from its input, so that it stands on no command line.
    return execute_command("sudo -S shutdown -r now", {.need_password = true, .is_reboot = true});
}

CommandResult SSHManager::reboot_fallback()
{
    const CommandResult result = execute_command("shutdown -r now");
    return result.success ? reboot_under_way() : result;
}

CommandResult SSHManager::_run(const QString& command, CommandOptions options)
{
    SshChannel channel(*_client);
    channel.start(command, options.need_password);
    if (options.need_password) {
        channel.write(_login.password.toUtf8() + '\n');
    }
    if (options.is_reboot) {
        console::line("   重启命令已发送，等待服务器重启...");
    }

    // A host that goes down may first end the command by a signal, so a closed channel without a status settles
    // nothing.
    const CommandProgress progress = channel.watch_until([&](const CommandProgress& so_far) {
        return so_far.exit_status && (so_far.output_ended || (options.is_reboot && so_far.exit_status == 0));
    });
    const bool dropped = !_client->is_connected();
    if (options.is_reboot && (progress.exit_status ? progress.exit_status == 0 : dropped)) {
        return reboot_under_way();
    }
    if (!progress.exit_status) {
        return {.err = dropped ? "连接已断开，未收到退出码" : "等待命令结束超时"};
    }
    return options.need_password ? result_of(*progress.exit_status, {}, {})
                                 : result_of(*progress.exit_status, progress.output, progress.errors);
}

bool check_ssh_port(const QString& ip, qint64 port, std::chrono::milliseconds timeout)
{
    const TcpConnection connection = tcp_connect(ip, port, timeout);
    // Compared as codes: the system's own errors of the same meaning, as Windows gives for port 0, are failed attempts.
    const bool bad_port = connection.error == make_error_code(std::errc::invalid_argument);
    if (bad_port || connection.error == make_error_code(std::errc::address_not_available)) {
        console::line(QString("⚠️ 端口检测异常 %1:%2 - %3")
                          .arg(ip, QString::number(port),
                               bad_port ? "The port must be 0 to 65535" : "The host has no IPv4 address"));
    }
    return connection.connected();
}

} // namespace vantrel
