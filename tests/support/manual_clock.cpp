/*
 * Holds a steady and a wall time that move only when told to. Each sleeper enters its wake time in
 * a set and waits for `advance` to pass it; `sleepers` counts from that same set, so a test can
 * see that a thread sleeps before it moves the time.
 */
#include "support/manual_clock.h"

namespace vantrel::test {

ManualClock::ManualClock(const QDateTime& start) : _wall(to_wall_time(start)) {}

SteadyTime ManualClock::steady_now() const
{
    const std::lock_guard lock(_mutex);
    return _steady;
}

WallTime ManualClock::wall_now() const
{
    const std::lock_guard lock(_mutex);
    return _wall;
}

bool ManualClock::sleep_for(std::chrono::milliseconds duration, std::stop_token stop) const
{
    return sleep_until(steady_now() + duration, std::move(stop));
}

bool ManualClock::sleep_until(SteadyTime time, std::stop_token stop) const
{
    std::unique_lock lock(_mutex);
    // A multiset gives sleepers with equal times an entry each, and the iterator stays valid while
    // others come and go.
    const auto wake_time = _wake_times.insert(time);
    _moved.wait(lock, stop, [&] { return _steady >= *wake_time; });
    _wake_times.erase(wake_time);
    // A stop request gives false even if the time has come as well.
    return !stop.stop_requested();
}

void ManualClock::advance(std::chrono::microseconds duration)
{
    const std::lock_guard lock(_mutex);
    _steady += duration;
    _wall += duration;
    _moved.notify_all();
}

void ManualClock::set_wall_time(const QDateTime& time)
{
    const std::lock_guard lock(_mutex);
    // Nobody is woken, since sleepers wait for steady time.
    _wall = to_wall_time(time);
}

int ManualClock::sleepers() const
{
    const std::lock_guard lock(_mutex);
    // Entries at or before now belong to sleepers that are due but have not yet run. At 1000 h,
    // wake times of 1000 h and 1001 h count as one sleeper.
    return static_cast<int>(std::distance(_wake_times.upper_bound(_steady), _wake_times.end()));
}

} // namespace vantrel::test
