#pragma once

#include "core/clock.h"
#include "store/sqlite.h"
#include "store/store_error.h"
#include "store/turn_lock.h"

#include <atomic>
#include <functional>
#include <type_traits>

namespace vantrel {

/// How long an operation of the database waits for its turn and for other processes together, and whether a stop
/// request ends the wait.
struct Patience {
    std::chrono::milliseconds most = std::chrono::milliseconds::max();
    bool heeds_stop = true;
};

/// The database file that all stores share. Every operation has a connection and a transaction of its own, so any
/// thread may call any store. The operations of this process take turns: readers side by side, writers one by one.
class DatabaseManager {
public:
    static constexpr std::chrono::milliseconds DEFAULT_WAIT_LIMIT{5000};

    /// Creates the file and its tables, or brings an older file up to date. When it can't, it throws a StoreError that
    /// names the file and the reason, and leaves the file as it is.
    DatabaseManager(const QString& path, const Clock& clock);

    const QString& path() const { return _path; }

    /// For exit. From now on an operation that would have to wait for the database fails instead; the others still run.
    void request_stop() { _stop.request_stop(); }
    /// How long an operation waits for its turn and for other processes, together.
    void set_wait_limit(std::chrono::milliseconds limit) { _wait_limit = limit; }

    /// The stored time stamp of now, or of so long ago.
    QString timestamp(std::chrono::hours ago = {}) const { return stored_timestamp(_clock.wall_now() - ago); }

    /// Calls `body(connection)` in a transaction and returns its result. An exception rolls the transaction back.
    /// The body must not call a store, which would wait for the turn that the body holds.
    template <typename Body>
    auto read(Body body) const
    {
        return _transact(TurnLock::Access::read, body);
    }

    /// Like `read`, for a caller that would rather do without than wait for the whole limit.
    template <typename Body>
    auto read_within(std::chrono::milliseconds patience, Body body) const
    {
        return _transact(TurnLock::Access::read, body, {.most = patience});
    }

    template <typename Body>
    auto write(Body body)
    {
        return _transact(TurnLock::Access::write, body);
    }

    /// Like `write`, for a caller that keeps what it could not write and tries again.
    template <typename Body>
    auto write_within(std::chrono::milliseconds patience, Body body)
    {
        return _transact(TurnLock::Access::write, body, {.most = patience});
    }

    /// For what must still be written at exit: like `write_within`, but the stop request does not end the wait.
    template <typename Body>
    auto write_after_stop(std::chrono::milliseconds patience, Body body)
    {
        return _transact(TurnLock::Access::write, body, {.most = patience, .heeds_stop = false});
    }

    /// Like `write`, with false in place of the error, unless opening the file, protecting a secret or committing
    /// failed.
    bool try_write(const std::function<void(Connection&)>& body);

private:
    template <typename Body>
    auto _transact(TurnLock::Access access, Body& body, Patience patience = {}) const
    {
        using Result = std::invoke_result_t<Body&, Connection&>;
        if constexpr (std::is_void_v<Result>) {
            _run(access, std::ref(body), patience);
        } else {
            Result result{};
            _run(access, [&](Connection& connection) { result = body(connection); }, patience);
            return result;
        }
    }

    void _run(TurnLock::Access access, const std::function<void(Connection&)>& body, Patience patience) const;

    const QString _path;
    const Clock& _clock;
    std::atomic<std::chrono::milliseconds> _wait_limit{DEFAULT_WAIT_LIMIT};
    std::stop_source _stop;
    mutable TurnLock _turns;
};

/// While it lives, the token also ends this thread's waits for the database: the operation then fails with
/// `StoreError::Kind::stopped`. A worker opens its task with one.
class StoreStopScope {
public:
    explicit StoreStopScope(std::stop_token stop);
    ~StoreStopScope();

    StoreStopScope(const StoreStopScope&) = delete;
    StoreStopScope& operator=(const StoreStopScope&) = delete;

private:
    const std::stop_token _stop;
    const std::stop_token* const _outer;
};

} // namespace vantrel
