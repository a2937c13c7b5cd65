#include "store/row_queue.h"

#include "core/console.h"
#include "core/guard.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <map>

namespace vantrel {
namespace {

using namespace std::chrono_literals;
using Kind = StoreError::Kind;

constexpr char TAG[] = "[监控记录]";
constexpr std::size_t ROWS_PER_TRANSACTION = 1000;
/// How long one attempt waits for the file. Short, because the turn that it holds keeps this process's readers waiting
/// too; the next attempt follows at once.
constexpr std::chrono::milliseconds ATTEMPT{250};
/// How soon a file that was full, or could not be opened, is tried again.
constexpr std::chrono::milliseconds RETRY_PAUSE{1000};

QString count_of(std::size_t rows)
{
    return QString::number(rows);
}

} // namespace

RowQueue::~RowQueue()
{
    std::unique_lock lock(_mutex);
    _last_chance_ends = real_clock().steady_now() + LAST_CHANCE;
    _changed.notify_all();
    std::jthread writer = std::move(_writer);
    lock.unlock();
    if (writer.joinable()) {
        writer.join();
    }
}

RowTicket RowQueue::push(QueuedRow row)
{
    RowTicket ticket;
    ticket._fate = std::make_shared<RowFate>(RowFate::waiting);
    const std::lock_guard lock(_mutex);
    row.values.emplace_back(_database.timestamp());
    _rows.push_back({std::move(row), ticket._fate});
    // The oldest may be in flight; then the trimming waits for them to come back.
    if (_in_flight == 0) {
        _trim();
    }
    if (!_writer.joinable() && !_last_chance_ends) {
        _writer = std::jthread([this] { _write_rows(); });
    }
    _changed.notify_all();
    return ticket;
}

RowFate RowQueue::wait_for(const RowTicket& ticket, std::chrono::milliseconds patience)
{
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, patience, [&] { return *ticket._fate != RowFate::waiting || _refusing; });
    return *ticket._fate;
}

void RowQueue::wait_until_written()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _rows.empty() && _in_flight == 0; });
}

void RowQueue::_write_rows()
{
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return !_rows.empty() || _last_chance_ends; });
        const std::optional<SteadyTime> last_chance_ends = _last_chance_ends;
        if (_rows.empty() || (last_chance_ends && real_clock().steady_now() >= *last_chance_ends)) {
            break;
        }
        Batch batch;
        const auto end = _rows.begin() + static_cast<std::ptrdiff_t>(std::min(_rows.size(), ROWS_PER_TRANSACTION));
        std::move(_rows.begin(), end, std::back_inserter(batch));
        _rows.erase(_rows.begin(), end);
        _in_flight = batch.size();
        lock.unlock();

        const Attempt attempt = _write(batch, last_chance_ends);

        lock.lock();
        _in_flight = 0;
        _settle(batch, attempt.outcome);
        if (attempt.pause > 0ms) {
            const SteadyTime until =
                std::min(real_clock().steady_now() + attempt.pause, last_chance_ends.value_or(SteadyTime::max()));
            // The last chance, when it comes, is not to be spent waiting here.
            _changed.wait_until(lock, until, [&] { return _last_chance_ends != last_chance_ends; });
        } else if (attempt.until_exit) {
            _changed.wait(lock, [this] { return _last_chance_ends.has_value(); });
        }
    }

    _report_dropped();
    for (const Waiting& waiting : _rows) {
        *waiting.fate = RowFate::lost;
    }
    if (!_rows.empty()) {
        console::line(TAG, "退出时仍有 " + count_of(_rows.size()) + " 条监控记录未能写入数据库，已丢失");
        _rows.clear();
    }
    _changed.notify_all();
}

RowQueue::Attempt RowQueue::_write(Batch& batch, std::optional<SteadyTime> last_chance_ends)
{
    const auto body = [&batch](Connection& connection) {
        Statement exists = connection.query("SELECT 1 FROM monitors WHERE id = ?");
        QHash<MonitorId, bool> known;
        std::map<const char*, Statement> inserts;
        for (Waiting& waiting : batch) {
            const MonitorId id = waiting.row.monitor_id;
            if (!known.contains(id)) {
                exists.bind({id});
                known[id] = exists.next();
            }
            waiting.orphaned = !known[id];
            if (waiting.orphaned) {
                continue;
            }
            auto insert = inserts.find(waiting.row.insert);
            if (insert == inserts.end()) {
                insert = inserts.emplace(waiting.row.insert, connection.query(waiting.row.insert)).first;
            }
            insert->second.bind(waiting.row.values);
            while (insert->second.next()) {
            }
        }
    };

    const auto dropped = [&batch] {
        report_current_error(TAG + QString(" 写入监控记录失败，丢弃 ") + count_of(batch.size()) + " 条");
        return Attempt{.outcome = Outcome::refused};
    };
    try {
        if (last_chance_ends) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(*last_chance_ends - real_clock().steady_now());
            _database.write_after_stop(std::max(left, 1ms), body);
        } else {
            _database.write_within(ATTEMPT, body);
        }
        return {.outcome = Outcome::written};
    } catch (const StoreError& error) {
        switch (error.kind()) {
        case Kind::busy: return {.outcome = Outcome::refused_for_now};
        // Only at exit: the database no longer waits, but the last chance is still to come.
        case Kind::stopped: return {.outcome = Outcome::refused_for_now, .until_exit = true};
        case Kind::full:
        case Kind::open:
        case Kind::commit: return {.outcome = Outcome::refused_for_now, .pause = RETRY_PAUSE};
        default: return dropped();
        }
    } catch (...) {
        return dropped();
    }
}

void RowQueue::_settle(Batch& batch, Outcome outcome)
{
    _refusing = outcome == Outcome::refused_for_now;
    if (outcome == Outcome::refused_for_now) {
        _rows.insert(_rows.begin(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    } else {
        for (const Waiting& waiting : batch) {
            *waiting.fate = outcome == Outcome::refused ? RowFate::lost
                            : waiting.orphaned          ? RowFate::orphaned
                                                        : RowFate::written;
        }
    }
    _trim();
    if (outcome == Outcome::written) {
        _report_dropped();
    }
    _changed.notify_all();
}

void RowQueue::_trim()
{
    while (_rows.size() > MOST_WAITING) {
        *_rows.front().fate = RowFate::lost;
        _rows.pop_front();
        ++_dropped;
    }
}

void RowQueue::_report_dropped()
{
    if (_dropped > 0) {
        console::line(TAG, "数据库长时间不能写入，等待写入的记录超过 " + count_of(MOST_WAITING) + " 条，最早的 " +
                               count_of(_dropped) + " 条已丢弃");
        _dropped = 0;
    }
}

} // namespace vantrel
