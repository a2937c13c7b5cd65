#pragma once

#include "support/debian_process.h"

#include <optional>

namespace vantrel::test {

/// A real server program of Debian's that runs while this object lives. It refuses to start outside the private
/// network.
class ServerProcess {
public:
    /// Returns once something listens on `port` (TCP, any address); throws with the server's output when nothing does.
    /// The variables are added to its environment.
    ServerProcess(const QString& program, const QStringList& arguments, int port,
                  const QProcessEnvironment& variables = {});

    /// Everything that it has printed.
    QString output() const;

private:
    QString _output_file;
    std::optional<DebianProcess> _process;
};

/// Debian's own Python, which has the modules that the scripted servers import.
inline constexpr char SYSTEM_PYTHON[] = "/usr/bin/python3";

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
