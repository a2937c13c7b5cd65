/*
 * Small helpers that the tests share: readable output for Qt's texts, waiting with a live event
 * loop, and files inside the sandbox.
 */
#include "support/support.h"

#include "core/text.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << testing::PrintToString(bytes.toStdString());
}

namespace vantrel::test {

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // The condition comes before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    for (const QDeadlineTimer deadline(limit); !condition();) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents();
        // processEvents leaves out objects that were given to deleteLater, so they are deleted
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

QString make_temporary_folder()
{
    QTemporaryDir folder(from_path(sandbox_folder() / "XXXXXX"));
    // The object ends with this function and would take the folder along. `run_in_sandbox` removes
    // it with the rest.
    folder.setAutoRemove(false);
    return folder.path();
}

QString source_path(const QString& relative)
{
    return from_path(source_folder()) + u'/' + relative;
}

QByteArray read_file(const QString& path)
{
    QFile file(path);
    // A file that can't be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

} // namespace vantrel::test
