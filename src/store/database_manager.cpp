#include "store/database_manager.h"

#include "store/schema.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace vantrel {
namespace {

using Kind = StoreError::Kind;

// The innermost scope's token. A pointer, because with mingw-w64 a thread-local object that has a destructor corrupts
// the heap when its thread ends.
thread_local const std::stop_token* scoped_stop = nullptr;

void commit(Connection& connection)
{
    try {
        connection.execute(QStringLiteral("COMMIT"));
    } catch (const StoreError& error) {
        throw StoreError(error.kind() == Kind::stopped ? Kind::stopped : Kind::commit, error_text(error));
    }
}

} // namespace

DatabaseManager::DatabaseManager(const QString& path, const Clock& clock)
    : _path(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())), _clock(clock)
{
    try {
        write(set_up_schema);
    } catch (const StoreError& error) {
        throw StoreError(error.kind(), _path + ": " + error_text(error));
    }
}

bool DatabaseManager::try_write(const std::function<void(Connection&)>& body)
{
    try {
        _run(TurnLock::Access::write, body, {});
        return true;
    } catch (const StoreError& error) {
        if (error.kind() == Kind::open || error.kind() == Kind::protection || error.kind() == Kind::commit) {
            throw;
        }
        return false;
    }
}

void DatabaseManager::_run(TurnLock::Access access, const std::function<void(Connection&)>& body,
                           Patience patience) const
{
    std::stop_source either;
    const auto pass_on = [&either] { either.request_stop(); };
    const std::stop_callback at_exit(patience.heeds_stop ? _stop.get_token() : std::stop_token(), pass_on);
    const std::stop_callback at_callers_stop(
        patience.heeds_stop && scoped_stop != nullptr ? *scoped_stop : std::stop_token(), pass_on);
    // Not the injected clock: these waits are for real threads and processes.
    const WaitLimit limit{.deadline = real_clock().steady_now() + std::min(patience.most, _wait_limit.load()),
                          .stop = either.get_token()};

    if (!_turns.acquire(access, limit)) {
        throw wait_error(limit);
    }
    const QScopeGuard end_turn([&] { _turns.release(access); });

    Connection connection(_path, Connection::Mode::read_write, limit);
    // A writer takes its lock first: SQLite would not let it wait for that once it has read something.
    connection.execute(access == TurnLock::Access::write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    body(connection);
    commit(connection);
}

StoreStopScope::StoreStopScope(std::stop_token stop)
    : _stop(std::move(stop)), _outer(std::exchange(scoped_stop, &_stop))
{
}

StoreStopScope::~StoreStopScope()
{
    scoped_stop = _outer;
}

} // namespace vantrel
