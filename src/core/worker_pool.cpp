#include "core/worker_pool.h"

#include "core/guard.h"

#include <algorithm>
#include <utility>

namespace vantrel {

WorkerPool::WorkerPool(int max_workers) : _max_workers(std::max(max_workers, 1)) {}

WorkerPool::~WorkerPool()
{
    stop();
}

bool WorkerPool::submit(Task task)
{
    const std::lock_guard lock(_mutex);
    if (_stop.stop_requested()) {
        return false;
    }
    if (_threads.size() < _max_workers && _running + _queue.size() >= _threads.size()) {
        _threads.emplace_back([this] { _work(); });
    }
    _queue.push_back(std::move(task));
    _task_arrived.notify_one();
    return true;
}

void WorkerPool::wait_until_idle()
{
    std::unique_lock lock(_mutex);
    _became_idle.wait(lock, [this] { return _queue.empty() && _running == 0; });
}

void WorkerPool::drop_queued()
{
    // Declared before the lock, so that what the tasks hold is released outside it.
    std::deque<Task> dropped;
    const std::lock_guard lock(_mutex);
    dropped.swap(_queue);
    _became_idle.notify_all();
}

void WorkerPool::request_stop()
{
    _stop.request_stop();
    drop_queued();
}

void WorkerPool::stop()
{
    request_stop();
    std::vector<std::jthread> joined_on_return;
    const std::lock_guard lock(_mutex);
    joined_on_return.swap(_threads);
}

void WorkerPool::_work()
{
    const std::stop_token stop = _stop.get_token();
    std::unique_lock lock(_mutex);
    while (_task_arrived.wait(lock, stop, [this] { return !_queue.empty(); }) && !stop.stop_requested()) {
        Task task = std::move(_queue.front());
        _queue.pop_front();
        ++_running;
        lock.unlock();

        guarded(QStringLiteral("[后台任务] 执行失败"), [&] { task(stop); });
        task = nullptr;

        lock.lock();
        --_running;
        _became_idle.notify_all();
    }
}

} // namespace vantrel
