#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace vantrel::test {

/// A count that threads lower, and for which they wait until it reaches zero, as `std::latch` does. It rests on a mutex
/// and a condition variable: libstdc++'s latch rests on an atomic wait that mingw-w64 builds without a platform wait,
/// and that can miss a wake-up there.
class Latch {
public:
    explicit Latch(std::ptrdiff_t count);

    void count_down(std::ptrdiff_t by = 1);
    void wait() const;
    void arrive_and_wait(std::ptrdiff_t by = 1);

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _reached_zero;
    std::ptrdiff_t _count;
};

} // namespace vantrel::test
