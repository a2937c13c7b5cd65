#include "check/ping_probe.h"

#include "check/network_checker.h"
#include "net/address.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vantrel {
namespace {

// On top of ping's own wait, before it is stopped.
constexpr std::chrono::seconds GRACE{1};

QString failure(const QString& reason)
{
    return with_detail(STATUS_INACCESSIBLE, reason);
}

// Returns false when the process had to be killed.
bool wait_for_end(QProcess& process, std::chrono::milliseconds limit, const std::stop_token& stop)
{
    for (const QDeadlineTimer deadline(limit); process.state() != QProcess::NotRunning;) {
        if (stop.stop_requested() || deadline.hasExpired()) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        process.waitForFinished(static_cast<int>(platform::STOP_LATENCY.count()));
    }
    return true;
}

} // namespace

QString ping_status(int exit_code, const QString& output, const platform::PingCommand& command)
{
    static const QRegularExpression echo_time(R"((?:time|时间)[=<](\d+(?:\.\d+)?))",
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression echo_in_any_language(R"(TTL=|[=<]\s*\d+\s*ms)",
                                                         QRegularExpression::CaseInsensitiveOption);

    if (exit_code != 0) {
        return STATUS_INACCESSIBLE;
    }
    if (const QRegularExpressionMatch match = echo_time.match(output); match.hasMatch()) {
        return with_detail(STATUS_ACCESSIBLE, match.captured(1) + "ms");
    }
    const bool no_echo = command.exits_zero_without_echo && !output.contains(echo_in_any_language);
    return no_echo ? STATUS_INACCESSIBLE : STATUS_ACCESSIBLE;
}

QString check_ping(const QString& host, std::chrono::milliseconds timeout, const std::stop_token& stop)
{
    const platform::PingCommand command = platform::ping_command(timeout);
    const bool reads_as_option = !host.isEmpty() && QString::fromStdString(command.option_marks).contains(host.front());
    if (reads_as_option || host.contains(QChar::Null)) {
        return failure("Invalid host name");
    }
    // Left to itself, Windows would look in the working directory first.
    const QString program = QStandardPaths::findExecutable("ping");
    if (program.isEmpty()) {
        return failure("The ping program was not found");
    }

    QStringList arguments;
    for (const std::string& option : command.options) {
        arguments << QString::fromStdString(option);
    }
    // Qt opens no console window for the child of a program that has none.
    QProcess process;
    process.start(program, arguments << decimal_host(host), QIODevice::ReadOnly);
    if (!wait_for_end(process, timeout + GRACE, stop)) {
        return failure("超时");
    }
    if (process.error() == QProcess::FailedToStart) {
        return failure(process.errorString());
    }
    const int exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return ping_status(exit_code, QString::fromLocal8Bit(process.readAllStandardOutput()), command);
}

} // namespace vantrel
