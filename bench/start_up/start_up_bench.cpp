#include "support/measure.h"
#include "support/support.h"
#include "support/virtual_screen.h"

#include <QRegularExpression>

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

/// The instructions, in millions, that a program runs from its start to its first paint, as callgrind counts them. A
/// count doesn't change with the machine's load, as a time does.
double million_instructions_to_first_paint(const QString& program)
{
    const QString counts = test::make_temporary_folder() + "/callgrind.";
    QProcessEnvironment environment = VirtualScreen::environment(FIRST_PAINT_LIBRARY);
    environment.insert("EXIT_AT_FIRST_PAINT", "1");
    QProcess valgrind;
    valgrind.setProcessEnvironment(environment);
    // Each process writes its own file: a child counts what its parent did until it forked.
    valgrind.start("valgrind", {"--tool=callgrind", "--callgrind-out-file=" + counts + "%p", program});
    const qint64 process_id = valgrind.waitForStarted() ? valgrind.processId() : 0;
    constexpr int under_valgrind = 300'000;
    if (process_id == 0 || !valgrind.waitForFinished(under_valgrind) || valgrind.exitCode() != 0) {
        throw std::runtime_error(program.toStdString() + ": " + valgrind.readAllStandardError().toStdString());
    }
    const QString totals = test::read_file(counts + QString::number(process_id));
    return QRegularExpression(R"(\ntotals: (\d+))").match(totals).captured(1).toDouble() / 1e6;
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
    report_ratio("start to first paint", times, 2.5);
    started.clear();

    const Program program(VANTREL_PROGRAM);
    const Program bare(BARE_WINDOW_PROGRAM);
    // Long enough for the monitors' first pass.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    report_ratio("idle memory",
                 {.work = resident_megabytes(program.processId()), .floor = resident_megabytes(bare.processId())}, 2,
                 "MB");
}

TEST(StartUp, InstructionsToFirstPaint)
{
    REQUIRE_PRIVATE_NETWORK();
    const VirtualScreen screen;
    report_ratio("start to first paint, instructions",
                 {.work = million_instructions_to_first_paint(VANTREL_PROGRAM),
                  .floor = million_instructions_to_first_paint(BARE_WINDOW_PROGRAM)},
                 4, "M instructions");
}

} // namespace
} // namespace vantrel::bench
