#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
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

    explicit WorkerPool(int max_workers);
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
    void _work();

    const std::size_t _max_workers;
    std::stop_source _stop;
    std::mutex _mutex;
    std::condition_variable_any _task_arrived;
    std::condition_variable _became_idle;
    std::deque<Task> _queue;
    std::size_t _running = 0;
    std::vector<std::jthread> _threads;
};

} // namespace vantrel
