#include "support/server_process.h"

#include "core/error.h"
#include "support/support.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

namespace vantrel::test {
namespace {

void demand_private_network(const QString& what)
{
    if (!in_private_network()) {
        throw Error(what + " may run only inside the private network");
    }
}

// Asks the kernel, because a trial connection would show up in what the server records.
qsizetype listener_count(int port)
{
    const QRegularExpression listener(QStringLiteral(":%1 0+:0000 0A ").arg(port, 4, 16, QChar('0')).toUpper());
    return QString::fromLatin1(read_file("/proc/net/tcp") + read_file("/proc/net/tcp6")).count(listener);
}

} // namespace

ServerProcess::ServerProcess(const QString& program, const QStringList& arguments, int port,
                             const QProcessEnvironment& environment)
    : _output_file(make_temporary_folder() + "/output")
{
    demand_private_network(program);
    const qsizetype other_listeners = listener_count(port);
    _process.setProcessEnvironment(environment);
    _process.setProcessChannelMode(QProcess::MergedChannels);
    _process.setStandardOutputFile(_output_file);
    _process.start(program, arguments);

    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (listener_count(port) == other_listeners) {
        _process.waitForFinished(5);
        if (_process.state() == QProcess::NotRunning || deadline.hasExpired()) {
            throw Error(program + " did not start: " + _process.errorString() + '\n' + output());
        }
    }
}

ServerProcess::~ServerProcess()
{
    _process.kill();
    _process.waitForFinished();
}

QString ServerProcess::output() const
{
    return QString::fromUtf8(read_file(_output_file));
}

QString run_program(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60'000);
    const QString output = QString::fromUtf8(process.readAll());
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw Error(program + " failed: " + output);
    }
    return output;
}

SilentHost::SilentHost(const QString& address)
    : _table("silent_" + QString(address).replace(QRegularExpression("\\D"), "_"))
{
    demand_private_network("nft");
    run_program("nft", {QStringLiteral("table ip %1 { chain input { type filter hook input priority 0; "
                                       "ip daddr %2 drop; }; }")
                            .arg(_table, address)});
}

SilentHost::~SilentHost()
{
    QProcess::execute("nft", {"delete", "table", "ip", _table});
}

} // namespace vantrel::test
