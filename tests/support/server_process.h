#pragma once

#include <QProcess>
#include <QStringList>

namespace vantrel::test {

/// A real server program that runs while this object lives. It refuses to start outside the private network.
class ServerProcess {
public:
    /// Returns once something listens on `port` (TCP, any address); throws with the server's output when nothing does.
    ServerProcess(const QString& program, const QStringList& arguments, int port,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~ServerProcess();

    /// Everything that it has printed.
    QString output() const;

private:
    QString _output_file;
    QProcess _process;
};

/// Debian's own Python, which has the modules that the scripted servers import.
inline constexpr char SYSTEM_PYTHON[] = "/usr/bin/python3";

/// Runs a program to its end and returns what it printed; throws when it fails.
QString run_program(const QString& program, const QStringList& arguments);

/// Drops every packet for a loopback address while it lives, like a host that is switched off.
class SilentHost {
public:
    /// An address, or a network such as "127.0.9.0/24".
    explicit SilentHost(const QString& address);
    ~SilentHost();

private:
    QString _table;
};

} // namespace vantrel::test
