/*
 * A count under a mutex, with a condition variable that wakes the waiters.
 */
#include "support/latch.h"

namespace vantrel::test {

Latch::Latch(std::ptrdiff_t count) : _count(count) {}

void Latch::count_down(std::ptrdiff_t by)
{
    const std::lock_guard lock(_mutex);
    _count -= by;
    // Lowering by more than is left takes the count below zero, which also releases the waiters.
    if (_count <= 0) {
        _reached_zero.notify_all();
    }
}

void Latch::wait() const
{
    std::unique_lock lock(_mutex);
    _reached_zero.wait(lock, [this] { return _count <= 0; });
}

void Latch::arrive_and_wait(std::ptrdiff_t by)
{
    count_down(by);
    wait();
}

} // namespace vantrel::test
