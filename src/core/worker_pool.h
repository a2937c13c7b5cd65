#pragma once

#include "core/clock.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <thread>
#include <vector>

namespace vantrel {

/// Runs tasks first in, first out, on up to a fixed number of threads, which are started as they are needed.
/// An exception that leaves a task is printed and ends only that task.
class WorkerPool {
public:
    /// The token is stopped when the pool is.
    using Task = std::function<void(std::stop_token)>;

    /// For tasks that mostly wait, so that a few slow ones must not hold up the quick ones behind them.
    struct SlowTasks {
        /// A task that has run this long no longer counts against the number of workers.
        std::chrono::milliseconds after;
        /// How many threads the pool may start beyond that number for the tasks that wait meanwhile. They end after
        /// `SPARE_TIME` without work.
        int most;
    };

    static constexpr std::chrono::minutes SPARE_TIME{1};

    explicit WorkerPool(int max_workers, std::optional<SlowTasks> slow = std::nullopt,
                        const Clock& clock = real_clock());
    ~WorkerPool();

    /// Returns false, and drops the task, once the pool has been stopped.
    bool submit(Task task);
    /// Waits until no task is queued or running.
    void wait_until_idle();
    /// Forgets the tasks that have not started.
    void drop_queued();
    /// How many threads the pool has started and not yet given back.
    std::size_t thread_count();

    /// Drops the queue and asks the running tasks to end, without waiting for them. Final.
    void request_stop();
    /// `request_stop`, then joins the threads. Not for use from inside a task.
    void stop();

private:
    void _work();
    void _oversee();
    /// Ends the threads beyond the number of workers that have had no work for the spare time, and returns when the
    /// next will have. Expects the lock.
    std::optional<SteadyTime> _retire_spare_threads(SteadyTime now);
    /// The running tasks that count against the number of workers. Expects the lock.
    std::size_t _counted(SteadyTime now) const;
    /// Expects the lock.
    void _start_thread();
    /// Whether slow tasks get threads of their own.
    bool _has_overseer() const;
    /// Wakes the overseer, if there is one. Expects the lock.
    void _call_overseer();

    const std::size_t _max_workers;
    const std::optional<SlowTasks> _slow;
    const Clock& _clock;
    std::stop_source _stop;
    std::mutex _mutex;
    std::condition_variable_any _task_arrived;
    /// Ends the overseer's pause, while it has one.
    std::stop_source* _wake_overseer = nullptr;
    std::condition_variable _became_idle;
    std::deque<Task> _queue;
    /// When each running task began.
    std::multiset<SteadyTime> _running;
    /// Threads that wait for a task, counted from their start.
    std::size_t _idle = 0;
    /// Since when each of them has waited. The threads are alike, so the last to turn idle is the first to work again,
    /// and the first is the first to end.
    std::multiset<SteadyTime> _idle_since;
    /// How many idle threads are to end.
    std::size_t _retiring = 0;
    std::vector<std::jthread> _threads;
    /// Threads that have ended, for the overseer to join.
    std::vector<std::jthread> _retired;
    /// Starts threads for waiting tasks once the running ones have turned slow.
    std::jthread _overseer;
};

} // namespace vantrel
