#include "support/debian_process.h"

#include "core/error.h"

#include <QProcess>

namespace vantrel::test {
namespace {

QProcessEnvironment with_variables(const QProcessEnvironment& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variables);
    return environment;
}

} // namespace

struct DebianProcess::Running {
    QProcess process;
};

DebianProcess::DebianProcess(const QString& program, const QStringList& arguments, const QString& output_file,
                             const QProcessEnvironment& variables)
    : _running(std::make_unique<Running>())
{
    QProcess& process = _running->process;
    process.setProcessEnvironment(with_variables(variables));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(output_file, QIODevice::Append);
    process.start(program, arguments);
}

DebianProcess::~DebianProcess()
{
    _running->process.kill();
    _running->process.waitForFinished();
}

bool DebianProcess::is_running()
{
    _running->process.waitForFinished(0);
    return _running->process.state() != QProcess::NotRunning;
}

QString DebianProcess::error_text() const
{
    return _running->process.errorString();
}

QString run_program(const QString& program, const QStringList& arguments, const QProcessEnvironment& variables)
{
    QProcess process;
    process.setProcessEnvironment(with_variables(variables));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60'000);
    const QString output = QString::fromUtf8(process.readAll());
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw Error(program + " failed: " + output);
    }
    return output;
}

QString debian_path(const QString& path)
{
    return path;
}

} // namespace vantrel::test
