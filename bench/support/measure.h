#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace vantrel::bench {

double median(std::vector<double> values);

/// How long one call takes, in milliseconds.
double milliseconds_of(const std::function<void()>& work);
/// The median of several calls, in milliseconds.
double median_milliseconds(int runs, const std::function<void()>& work);

struct Comparison {
    double work;
    double floor;
};

/// The medians of the work and of its floor, run in turns so that a busy machine slows both alike.
Comparison compare(int runs, const std::function<void()>& work, const std::function<void()>& floor);

/// The resident memory of this process, or of another one.
double resident_megabytes(qint64 process_id = 0);

/// Prints a target of the form "at most so many times its floor", with the verdict.
void report_ratio(const QString& what, Comparison measured, double at_most, const QString& unit = "ms");
/// Prints a target of the form "at most so much", with the verdict.
void report_limit(const QString& what, double measured, double at_most, const QString& unit = "ms");

} // namespace vantrel::bench
