/*
 * Starts real servers and silences addresses for as long as an object lives, and refuses both
 * outside the private network. A server counts as started when the kernel's tables show one more
 * listener on its port, which is polled for up to 30 seconds. A silent host is a firewall table of
 * its own, deleted by the destructor.
 */
#include "support/server_process.h"

#include "core/error.h"
#include "support/support.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <thread>

namespace vantrel::test {
namespace {

void demand_private_network(const QString& what)
{
    if (!in_private_network()) {
        throw Error(what + " may run only inside the private network");
    }
}

// Asks the kernel, because a trial connection would show up in what the server records. Wine sees the file too.
qsizetype listener_count(int port)
{
    // Port 5985 is 1761 in hexadecimal, which gives ":1761 0+:0000 0A ": the local port, an empty
    // remote end and the listening state. The kernel writes capitals and four digits.
    const QRegularExpression listener(QStringLiteral(":%1 0+:0000 0A ").arg(port, 4, 16, QChar('0')).toUpper());
    return QString::fromLatin1(read_file("/proc/net/tcp") + read_file("/proc/net/tcp6")).count(listener);
}

} // namespace

ServerProcess::ServerProcess(const QString& program, const QStringList& arguments, int port,
                             const QProcessEnvironment& variables)
    : _output_file(make_temporary_folder() + "/output")
{
    demand_private_network(program);
    // Taken before the start, so that a listener on the same port of another address isn't
    // mistaken for this one.
    const qsizetype other_listeners = listener_count(port);
    _process.emplace(program, arguments, _output_file, variables);

    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (listener_count(port) == other_listeners) {
        if (!_process->is_running() || deadline.hasExpired()) {
            throw Error(program + " did not start: " + _process->error_text() + '\n' + output());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

QString ServerProcess::output() const
{
    return QString::fromUtf8(read_file(_output_file));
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
    // A destructor must not throw, so a failure is reported to the test instead.
    EXPECT_NO_THROW(run_program("nft", {"delete", "table", "ip", _table}));
}

} // namespace vantrel::test
