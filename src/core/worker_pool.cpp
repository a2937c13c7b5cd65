#include "core/worker_pool.h"

#include "core/guard.h"

#include <algorithm>
#include <utility>

namespace vantrel {

WorkerPool::WorkerPool(int max_workers, std::optional<SlowTasks> slow)
    : _max_workers(std::max(max_workers, 1)), _slow(slow)
{
    if (_has_overseer()) {
        _overseer = std::jthread([this] { _oversee(); });
    }
}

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
    if (_queue.size() + 1 > _idle && _threads.size() < _max_workers) {
        _start_thread();
    }
    _queue.push_back(std::move(task));
    _task_arrived.notify_one();
    _call_overseer();
    return true;
}

void WorkerPool::wait_until_idle()
{
    std::unique_lock lock(_mutex);
    _became_idle.wait(lock, [this] { return _queue.empty() && _running.empty(); });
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
    if (_overseer.joinable()) {
        _overseer.join();
    }
    std::vector<std::jthread> joined_on_return;
    const std::lock_guard lock(_mutex);
    joined_on_return.swap(_threads);
}

void WorkerPool::_work()
{
    const std::stop_token stop = _stop.get_token();
    std::unique_lock lock(_mutex);
    while (_task_arrived.wait(lock, stop, [this] {
        return !_queue.empty() && _counted(Clock::now()) < _max_workers;
    }) && !stop.stop_requested()) {
        Task task = std::move(_queue.front());
        _queue.pop_front();
        --_idle;
        const auto started = _running.insert(Clock::now());
        // Its turning slow is the next news.
        _call_overseer();
        lock.unlock();

        guarded(QStringLiteral("[后台任务] 执行失败"), [&] { task(stop); });
        task = nullptr;

        lock.lock();
        _running.erase(started);
        ++_idle;
        // One that waited for the number of running tasks to drop.
        _task_arrived.notify_one();
        _became_idle.notify_all();
    }
}

// Wakes whenever a running task turns slow, and gives the tasks that wait a thread of their own if none is free.
void WorkerPool::_oversee()
{
    const std::stop_token stop = _stop.get_token();
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        const Clock::time_point now = Clock::now();
        const std::size_t wanted = std::min(_queue.size(), _max_workers - _counted(now));
        guarded(QStringLiteral("[后台任务] 无法启动线程"), [&] {
            while (_idle < wanted && _threads.size() < _max_workers + static_cast<std::size_t>(_slow->most)) {
                _start_thread();
            }
        });
        _task_arrived.notify_all();
        // The oldest of the tasks that still count is the next to turn slow.
        _has_news = false;
        const auto has_news = [this] { return _has_news; };
        if (const auto counted = _running.upper_bound(now - _slow->after); counted != _running.end()) {
            _overseer_called.wait_until(lock, stop, *counted + _slow->after, has_news);
        } else {
            _overseer_called.wait(lock, stop, has_news);
        }
    }
}

std::size_t WorkerPool::_counted(Clock::time_point now) const
{
    if (!_slow) {
        return _running.size();
    }
    return static_cast<std::size_t>(std::distance(_running.upper_bound(now - _slow->after), _running.end()));
}

bool WorkerPool::_has_overseer() const
{
    return _slow && _slow->most > 0;
}

void WorkerPool::_call_overseer()
{
    if (_has_overseer()) {
        _has_news = true;
        _overseer_called.notify_one();
    }
}

void WorkerPool::_start_thread()
{
    // The thread needs the lock before it can take a task, so it is counted as idle in time.
    _threads.emplace_back([this] { _work(); });
    ++_idle;
}

} // namespace vantrel
