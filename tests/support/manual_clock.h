#pragma once

#include "core/clock.h"

#include <condition_variable>
#include <mutex>
#include <set>

namespace vantrel::test {

/// Time that stands still until the test moves it. A sleeper wakes when its time has come, or at a stop request.
class ManualClock final : public Clock {
public:
    explicit ManualClock(const QDateTime& start = QDateTime(QDate(2025, 3, 1), QTime(12, 0)));

    SteadyTime steady_now() const override;
    WallTime wall_now() const override;
    bool sleep_for(std::chrono::milliseconds duration, std::stop_token stop) const override;
    bool sleep_until(SteadyTime time, std::stop_token stop) const override;

    /// Moves both clocks.
    void advance(std::chrono::microseconds duration);
    /// Moves the wall clock alone, as a user can.
    void set_wall_time(const QDateTime& time);
    /// How many threads sleep and are not yet due.
    int sleepers() const;

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable_any _moved;
    mutable std::multiset<SteadyTime> _wake_times;
    SteadyTime _steady{std::chrono::hours(1000)};
    WallTime _wall;
};

} // namespace vantrel::test
