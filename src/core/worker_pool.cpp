#include "core/worker_pool.h"

#include "core/guard.h"

#include <algorithm>
#include <utility>

namespace vantrel {
namespace {

/// The overseer's pause when nothing is due. It looks again then, which costs nothing.
constexpr std::chrono::hours IDLE_PAUSE{1};

} // namespace

WorkerPool::WorkerPool(int max_workers, std::optional<SlowTasks> slow, const Clock& clock)
    : _max_workers(std::max(max_workers, 1)), _slow(slow), _clock(clock)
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

std::size_t WorkerPool::thread_count()
{
    const std::lock_guard lock(_mutex);
    return _threads.size();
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
    std::ranges::move(_retired, std::back_inserter(joined_on_return));
    _retired.clear();
}

void WorkerPool::_work()
{
    const std::stop_token stop = _stop.get_token();
    std::unique_lock lock(_mutex);
    while (_task_arrived.wait(lock, stop, [this] {
        return _retiring > 0 || (!_queue.empty() && _counted(_clock.steady_now()) < _max_workers);
    }) && !stop.stop_requested()) {
        if (_retiring > 0) {
            --_retiring;
            const auto self = std::ranges::find(_threads, std::this_thread::get_id(), &std::jthread::get_id);
            _retired.push_back(std::move(*self));
            _threads.erase(self);
            _call_overseer();
            return;
        }
        Task task = std::move(_queue.front());
        _queue.pop_front();
        --_idle;
        _idle_since.erase(std::prev(_idle_since.end()));
        const auto started = _running.insert(_clock.steady_now());
        // Its turning slow is the next news.
        _call_overseer();
        lock.unlock();

        guarded(QStringLiteral("[后台任务] 执行失败"), [&] { task(stop); });
        task = nullptr;

        lock.lock();
        _running.erase(started);
        ++_idle;
        _idle_since.insert(_clock.steady_now());
        // One that waited for the number of running tasks to drop.
        _task_arrived.notify_one();
        _became_idle.notify_all();
        if (_threads.size() > _max_workers) {
            // The spare time of an extra thread begins.
            _call_overseer();
        }
    }
}

// Wakes whenever a running task turns slow, and gives the tasks that wait a thread of their own if none is free.
// It also ends the extra threads that stay idle, and joins them.
void WorkerPool::_oversee()
{
    const std::stop_token stop = _stop.get_token();
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        if (!_retired.empty()) {
            std::vector<std::jthread> ended = std::exchange(_retired, {});
            lock.unlock();
            // Each has only to return.
            ended.clear();
            lock.lock();
        }
        const SteadyTime now = _clock.steady_now();
        const std::size_t wanted = std::min(_queue.size(), _max_workers - _counted(now));
        guarded(QStringLiteral("[后台任务] 无法启动线程"), [&] {
            while (_idle < wanted && _threads.size() < _max_workers + static_cast<std::size_t>(_slow->most)) {
                _start_thread();
            }
        });
        std::optional<SteadyTime> due = _retire_spare_threads(now);
        _task_arrived.notify_all();
        // The oldest of the tasks that still count is the next to turn slow.
        if (const auto counted = _running.upper_bound(now - _slow->after); counted != _running.end()) {
            due = std::min(due.value_or(SteadyTime::max()), *counted + _slow->after);
        }

        // Through the clock, so that a test can move the time; news and the pool's stop end the pause early.
        std::stop_source wake;
        const std::stop_callback at_stop(stop, [&wake] { wake.request_stop(); });
        _wake_overseer = &wake;
        lock.unlock();
        _clock.sleep_until(due.value_or(now + IDLE_PAUSE), wake.get_token());
        lock.lock();
        _wake_overseer = nullptr;
    }
}

std::optional<SteadyTime> WorkerPool::_retire_spare_threads(SteadyTime now)
{
    while (_threads.size() - _retiring > _max_workers && !_idle_since.empty()) {
        const SteadyTime since = *_idle_since.begin();
        if (since + SPARE_TIME > now) {
            return since + SPARE_TIME;
        }
        _idle_since.erase(_idle_since.begin());
        --_idle;
        ++_retiring;
    }
    return std::nullopt;
}

std::size_t WorkerPool::_counted(SteadyTime now) const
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
    if (_wake_overseer != nullptr) {
        _wake_overseer->request_stop();
    }
}

void WorkerPool::_start_thread()
{
    // The thread needs the lock before it can take a task, so it is counted as idle in time.
    _threads.emplace_back([this] { _work(); });
    ++_idle;
    _idle_since.insert(_clock.steady_now());
}

} // namespace vantrel
