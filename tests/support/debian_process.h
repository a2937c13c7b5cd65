#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

namespace vantrel::test {

/// One of the programs of the Debian machine that runs the tests, while this object lives. Under Wine, a Windows
/// program can start one but can't wait for it or end it, so a helper on the Debian side does both.
class DebianProcess {
public:
    /// Starts the program, found through Debian's PATH, with the variables added to the environment; on Debian that is
    /// this process's own, under Wine a plain one. Its output and errors go to the file.
    DebianProcess(const QString& program, const QStringList& arguments, const QString& output_file,
                  const QProcessEnvironment& variables = {});
    /// Kills it.
    ~DebianProcess();
    DebianProcess(const DebianProcess&) = delete;
    DebianProcess& operator=(const DebianProcess&) = delete;

    /// False once it has ended, or when it did not start.
    bool is_running();
    /// Why it is not running.
    QString error_text() const;

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

/// Runs one of Debian's programs to its end and returns what it printed; throws when it fails.
QString run_program(const QString& program, const QStringList& arguments, const QProcessEnvironment& variables = {});

/// The path under which Debian's programs see a file of this process. Every path that a Debian program gets, in an
/// argument or in a file, goes through this.
QString debian_path(const QString& path);

} // namespace vantrel::test
