#include "store/turn_lock.h"

namespace vantrel {

bool TurnLock::acquire(Access access, const WaitLimit& limit)
{
    std::unique_lock lock(_mutex);
    auto& queue = access == Access::read ? _waiting_readers : _waiting_writers;
    Waiter self;
    queue.push_back(&self);
    _admit_unless_writing();
    if (self.woken.wait_until(lock, limit.stop, limit.deadline, [&] { return self.admitted; })) {
        return true;
    }
    std::erase(queue, &self);
    // Readers may have been waiting only for this writer.
    _admit_unless_writing();
    return false;
}

void TurnLock::release(Access access)
{
    const std::scoped_lock lock(_mutex);
    if (access == Access::read) {
        --_readers;
    } else {
        _writing = false;
        _admit_readers();
    }
    _admit_unless_writing();
}

std::size_t TurnLock::waiting() const
{
    const std::scoped_lock lock(_mutex);
    return _waiting_readers.size() + _waiting_writers.size();
}

void TurnLock::_admit_unless_writing()
{
    if (_writing) {
        return;
    }
    if (_waiting_writers.empty()) {
        _admit_readers();
    } else if (_readers == 0) {
        _writing = true;
        _waiting_writers.front()->admit();
        _waiting_writers.pop_front();
    }
}

void TurnLock::_admit_readers()
{
    for (Waiter* reader : _waiting_readers) {
        reader->admit();
    }
    _readers += _waiting_readers.size();
    _waiting_readers.clear();
}

void TurnLock::Waiter::admit()
{
    admitted = true;
    woken.notify_one();
}

} // namespace vantrel
