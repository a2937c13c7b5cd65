#pragma once

#include "core/clock.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace vantrel {

/// When to give up waiting.
struct WaitLimit {
    SteadyTime deadline;
    std::stop_token stop;
};

/// A reader-writer lock that is fair to both sides: the waiting readers go together after each writer, and the writers
/// go in order of arrival. SQLite's own locking only polls, so a reader can lose against busy writers for seconds.
class TurnLock {
public:
    enum class Access { read, write };

    /// False when the limit ended the wait. A free lock is taken whatever the limit.
    [[nodiscard]] bool acquire(Access access, const WaitLimit& limit);
    void release(Access access);

    /// How many threads are waiting for their turn.
    std::size_t waiting() const;

private:
    struct Waiter {
        void admit();

        std::condition_variable_any woken;
        bool admitted = false;
    };

    void _admit_unless_writing();
    void _admit_readers();

    mutable std::mutex _mutex;
    std::size_t _readers = 0;
    bool _writing = false;
    std::deque<Waiter*> _waiting_readers;
    std::deque<Waiter*> _waiting_writers;
};

} // namespace vantrel
