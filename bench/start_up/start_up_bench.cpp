#include "support/measure.h"
#include "support/server_process.h"
#include "support/support.h"

#include <list>
#include <thread>

namespace vantrel::bench {
namespace {

constexpr int DISPLAY_NUMBER = 77;
constexpr int FIRST_X_PORT = 6000;

/// Returns once the program has painted its window. It ends with the process object.
void start_until_painted(QProcess& process, const QString& program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QStringLiteral(":%1").arg(DISPLAY_NUMBER));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("LD_PRELOAD", FIRST_PAINT_LIBRARY);
    process.setProcessEnvironment(environment);
    process.start(program, {});
    for (QByteArray output; !output.contains("painted"); output += process.readAllStandardOutput()) {
        if (!process.waitForReadyRead()) {
            throw std::runtime_error(program.toStdString() + ": " + process.readAllStandardError().toStdString());
        }
    }
}

struct Program : QProcess {
    explicit Program(const QString& path) { start_until_painted(*this, path); }
    ~Program() override
    {
        kill();
        waitForFinished();
    }
};

TEST(StartUp, TimeToFirstPaintAndIdleMemory)
{
    REQUIRE_PRIVATE_NETWORK();
    // No file in the shared /tmp: programs connect through the private network's abstract socket.
    const test::ServerProcess screen("Xvfb",
                                     {QStringLiteral(":%1").arg(DISPLAY_NUMBER), "-screen", "0", "1920x1080x24",
                                      "-listen", "tcp", "-nolisten", "unix", "-nolock", "-noreset"},
                                     FIRST_X_PORT + DISPLAY_NUMBER);

    // They are ended only afterwards, which keeps that out of the times.
    std::list<Program> started;
    const Comparison times =
        compare(9, [&] { started.emplace_back(VANTREL_PROGRAM); }, [&] { started.emplace_back(BARE_WINDOW_PROGRAM); });
    report_ratio("start to first paint", times, 3);
    started.clear();

    const Program program(VANTREL_PROGRAM);
    const Program bare(BARE_WINDOW_PROGRAM);
    // Long enough for the monitors' first pass.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    report_ratio("idle memory",
                 {.work = resident_megabytes(program.processId()), .floor = resident_megabytes(bare.processId())}, 2,
                 "MB");
}

} // namespace
} // namespace vantrel::bench
