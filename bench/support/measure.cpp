/*
 * Measures times and memory and prints them beside a limit. Each time comes from
 * `milliseconds_of`, whose steady clock ignores changes of the system time, and series of runs are
 * reduced to their median, so a few slow runs carry little weight. The report functions only print
 * their verdict: a missed limit throws nothing.
 */
#include "support/measure.h"

#include "support/support.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace vantrel::bench {
namespace {

void print(const QString& what, const QString& figures, bool met)
{
    // Flushed at once, so that the line isn't held back when the output goes to a pipe.
    std::printf("%-6s  %-62s %s\n", met ? "met" : "MISSED", qUtf8Printable(what), qUtf8Printable(figures));
    std::fflush(stdout);
}

QString amount(double value, const QString& unit)
{
    // Small values keep three decimals: 0.1234 gives 0.123, and 12.34 gives 12.3.
    return QString::number(value, 'f', value < 10 ? 3 : 1) + u' ' + unit;
}

} // namespace

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    // Needs at least one value. An even number gives the upper of the middle two: 1, 2, 3, 4 gives
    // 3.
    return values[values.size() / 2];
}

double milliseconds_of(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median_milliseconds(int runs, const std::function<void()>& work)
{
    std::vector<double> times(runs);
    std::ranges::generate(times, [&] { return milliseconds_of(work); });
    return median(times);
}

Comparison compare(int runs, const std::function<void()>& work, const std::function<void()>& floor)
{
    std::vector<double> work_times;
    std::vector<double> floor_times;
    for (int run = 0; run < runs; ++run) {
        work_times.push_back(milliseconds_of(work));
        floor_times.push_back(milliseconds_of(floor));
    }
    return {.work = median(work_times), .floor = median(floor_times)};
}

double resident_megabytes(qint64 process_id)
{
    const QString process = process_id == 0 ? "self" : QString::number(process_id);
    const QString status = test::read_file("/proc/" + process + "/status");
    // The kernel gives the figure in kB, so 51200 becomes 50. Without such a line the result is 0.
    return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

void report_ratio(const QString& what, Comparison measured, double at_most, const QString& unit)
{
    // The verdict uses the unrounded ratio: 1.304 against 1.3 is printed as 1.30 and still missed.
    const double ratio = measured.work / measured.floor;
    print(what,
          QStringLiteral("%1, floor %2, ratio %3, at most %4")
              .arg(amount(measured.work, unit), amount(measured.floor, unit), QString::number(ratio, 'f', 2))
              .arg(at_most),
          ratio <= at_most);
}

void report_limit(const QString& what, double measured, double at_most, const QString& unit)
{
    print(what, QStringLiteral("%1, at most %2 %3").arg(amount(measured, unit)).arg(at_most).arg(unit),
          measured <= at_most);
}

} // namespace vantrel::bench
