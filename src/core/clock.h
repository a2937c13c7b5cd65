#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <stop_token>

namespace vantrel {

using SteadyTime = std::chrono::steady_clock::time_point;
using WallTime = std::chrono::system_clock::time_point;

/// The source of time. It is handed to whoever needs it, so that tests can move time instead of waiting for it.
class Clock {
public:
    virtual ~Clock() = default;

    /// For durations and due times.
    virtual SteadyTime steady_now() const = 0;
    /// For stamps; it jumps when the user sets the clock.
    virtual WallTime wall_now() const = 0;
    /// Returns false when a stop request ended the pause early.
    virtual bool sleep_for(std::chrono::milliseconds duration, std::stop_token stop) const = 0;
    /// The same, until a time of `steady_now`.
    virtual bool sleep_until(SteadyTime time, std::stop_token stop) const = 0;
};

const Clock& real_clock();

/// Local time, cut (not rounded) to milliseconds.
QDateTime to_local_time(WallTime time);
WallTime to_wall_time(const QDateTime& time);

/// The stored form: local time as "2025-03-01T08:30:00.000250", without the fraction when that is zero.
QString stored_timestamp(WallTime time);
/// Reads the stored form, also with a blank for the "T". Invalid when the text is no time stamp.
QDateTime parse_stored_timestamp(const QString& text);

/// The form that people read: "2025-03-01 08:30:00".
QString display_timestamp(const QDateTime& time);
QString display_timestamp(WallTime time);

} // namespace vantrel
