#pragma once

#include "core/monitor_item.h"
#include "store/database_manager.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace vantrel {

/// A row of a monitor's log: the INSERT, one of the store's own constants, and its values but the last. That is the
/// row's time stamp, which the queue adds as the row joins it, so that the stamps follow the order of the rows.
struct QueuedRow {
    MonitorId monitor_id = 0;
    const char* insert = nullptr;
    SqlValues values;
};

enum class RowFate {
    waiting,
    written,
    /// Its monitor had been deleted.
    orphaned,
    /// The file refused it for good, or it waited too long.
    lost,
};

/// Tells what became of one queued row.
class RowTicket {
private:
    friend class RowQueue;
    std::shared_ptr<RowFate> _fate;
};

/// Writes rows in the order in which they come, on a thread of its own, so that no caller waits for the database. A row
/// that the file won't take for a reason that may pass (a lock, a full disk, an error of the disk or the system, a
/// damaged file) waits in memory, and is written as soon as the file takes writes again; later rows wait behind it.
/// Only a row that its own statement refuses is dropped, alone. Any thread may call.
class RowQueue {
public:
    /// Beyond that many, the oldest are dropped.
    static constexpr std::size_t MOST_WAITING = 100'000;
    /// What the waiting rows get at exit.
    static constexpr std::chrono::seconds LAST_CHANCE{1};

    explicit RowQueue(DatabaseManager& database) : _database(database) {}
    /// `finish`, then waits for the writer.
    ~RowQueue();

    RowQueue(const RowQueue&) = delete;
    RowQueue& operator=(const RowQueue&) = delete;

    RowTicket push(QueuedRow row);

    /// Returns as soon as the row's fate is known, or the file has just refused a write, or at the latest after the
    /// patience.
    RowFate wait_for(const RowTicket& ticket, std::chrono::milliseconds patience);
    /// Until no row waits. That is never, while the file refuses writes.
    void wait_until_written();

    /// For exit: gives the waiting rows their last chance, unless it has begun, and returns when it is over, having
    /// named on the console how many rows are lost. Also when the writer hangs in the system, it returns soon after.
    /// Rows that come later are not written.
    void finish();

private:
    struct Waiting {
        QueuedRow row;
        std::shared_ptr<RowFate> fate;
        /// Known once the row has been tried.
        bool orphaned = false;
    };
    /// The rows in flight: the first of `_rows`, which stay in place meanwhile.
    using Batch = std::vector<Waiting*>;

    enum class Outcome { written, refused_for_now, refused };
    struct Attempt {
        Outcome outcome;
        /// Before the next attempt.
        std::chrono::milliseconds pause{0};
        /// The database waits no more, so the next attempt is the last chance.
        bool until_exit = false;
        /// Why the file or the statement refused the rows, for the console.
        QString reason;
        /// Of the monitor of the row that was being written.
        QString monitor;
    };

    void _write_rows();
    /// Expects the lock.
    Batch _next_batch();
    /// Without the lock.
    Attempt _write(const Batch& batch, std::optional<SteadyTime> last_chance_ends);
    /// Expects the lock.
    void _settle(const Batch& batch, const Attempt& attempt);
    /// Drops the oldest rows beyond the limit. Expects the lock, and no rows in flight.
    void _trim();
    /// Expects the lock.
    void _report_dropped();

    DatabaseManager& _database;

    std::mutex _mutex;
    std::condition_variable _changed;
    /// The rows in flight included.
    std::deque<Waiting> _rows;
    std::size_t _in_flight = 0;
    /// The first rows that go one to a transaction, since their batch held one that its statement refused.
    std::size_t _one_by_one = 0;
    /// The last attempt failed, and its rows wait.
    bool _refusing = false;
    /// The console has said that writing waits for the file, and not yet that it goes on.
    bool _held_up = false;
    std::size_t _dropped = 0;
    /// At exit: the waiting rows have until then.
    std::optional<SteadyTime> _last_chance_ends;
    bool _writing = false;
    std::jthread _writer;
};

} // namespace vantrel
