#include "support/measure.h"
#include "support/support.h"
#include "support/virtual_screen.h"

#include <list>
#include <thread>

namespace vantrel::bench {
namespace {

/// Returns once the program has painted its window. It ends with the process object.
void start_until_painted(QProcess& process, const QString& program)
{
    process.setProcessEnvironment(VirtualScreen::environment(FIRST_PAINT_LIBRARY));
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
    const VirtualScreen screen;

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
