#pragma once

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
        /// How many threads the pool may start beyond that number for the tasks that wait meanwhile.
        int most;
    };

    explicit WorkerPool(int max_workers, std::optional<SlowTasks> slow = std::nullopt);
    ~WorkerPool();

    /// Returns false, and drops the task, once the pool has been stopped.
    bool submit(Task task);
    /// Waits until no task is queued or running.
    void wait_until_idle();
    /// Forgets the tasks that have not started.
    void drop_queued();

    /// Drops the queue and asks the running tasks to end, without waiting for them. Final.
    void request_stop();
    /// `request_stop`, then joins the threads. Not for use from inside a task.
    void stop();

private:
    using Clock = std::chrono::steady_clock;

    void _work();
    void _oversee();
    /// The running tasks that count against the number of workers. Expects the lock.
    std::size_t _counted(Clock::time_point now) const;
    /// Expects the lock.
    void _start_thread();
    /// Whether slow tasks get threads of their own.
    bool _has_overseer() const;
    /// Wakes the overseer, if there is one. Expects the lock.
    void _call_overseer();

    const std::size_t _max_workers;
    const std::optional<SlowTasks> _slow;
    std::stop_source _stop;
    std::mutex _mutex;
    std::condition_variable_any _task_arrived;
    std::condition_variable_any _overseer_called;
    bool _has_news = false;
    std::condition_variable _became_idle;
    std::deque<Task> _queue;
    /// When each running task began.
    std::multiset<Clock::time_point> _running;
    /// Threads that wait for a task, counted from their start.
    std::size_t _idle = 0;
    std::vector<std::jthread> _threads;
    /// Starts threads for waiting tasks once the running ones have turned slow.
    std::jthread _overseer;
};

} // namespace vantrel
