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
/// How soon a file that refused for a reason that may pass is tried again.
constexpr std::chrono::milliseconds RETRY_PAUSE{1000};
constexpr char FAILED_ATTEMPT[] = "[监控记录] 写入监控记录时出错，稍后重试";

QString count_of(std::size_t rows)
{
    return QString::number(rows);
}

} // namespace

RowQueue::~RowQueue()
{
    finish();
    std::unique_lock lock(_mutex);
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
        _writing = true;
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
    _changed.wait(lock, [this] { return _rows.empty(); });
}

void RowQueue::finish()
{
    std::unique_lock lock(_mutex);
    if (!_last_chance_ends) {
        _last_chance_ends = real_clock().steady_now() + LAST_CHANCE;
        _changed.notify_all();
    }
    // The last attempt ends with the last chance, unless the system holds it up.
    const bool ended = _changed.wait_until(lock, *_last_chance_ends + LAST_CHANCE, [this] { return !_writing; });
    _report_dropped();
    if (_rows.empty()) {
        return;
    }
    console::line(TAG, "退出时仍有 " + count_of(_rows.size()) + " 条监控记录未能写入数据库，已丢失");
    if (ended) {
        for (const Waiting& waiting : _rows) {
            *waiting.fate = RowFate::lost;
        }
        _rows.clear();
        _changed.notify_all();
    }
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
        Attempt attempt{.outcome = Outcome::refused_for_now, .pause = RETRY_PAUSE};
        // The rows stay in the queue while they are in flight, so an exception costs this attempt and no row.
        if (!guarded(FAILED_ATTEMPT, [&] {
                const Batch batch = _next_batch();
                lock.unlock();
                attempt = _write(batch, last_chance_ends);
                lock.lock();
                _settle(batch, attempt);
            })) {
            if (!lock.owns_lock()) {
                lock.lock();
            }
            _in_flight = 0;
            _refusing = true;
            attempt.pause = RETRY_PAUSE;
            _changed.notify_all();
        }
        if (attempt.pause > 0ms) {
            const SteadyTime until =
                std::min(real_clock().steady_now() + attempt.pause, last_chance_ends.value_or(SteadyTime::max()));
            // The last chance, when it comes, is not to be spent waiting here.
            _changed.wait_until(lock, until, [&] { return _last_chance_ends != last_chance_ends; });
        } else if (attempt.until_exit) {
            _changed.wait(lock, [this] { return _last_chance_ends.has_value(); });
        }
    }
    _writing = false;
    _changed.notify_all();
}

RowQueue::Batch RowQueue::_next_batch()
{
    const std::size_t size = std::min(_rows.size(), _one_by_one > 0 ? 1 : ROWS_PER_TRANSACTION);
    Batch batch;
    batch.reserve(size);
    for (std::size_t row = 0; row < size; ++row) {
        batch.push_back(&_rows[row]);
    }
    _in_flight = size;
    return batch;
}

RowQueue::Attempt RowQueue::_write(const Batch& batch, std::optional<SteadyTime> last_chance_ends)
{
    QString monitor;
    const auto body = [&batch, &monitor](Connection& connection) {
        Statement named = connection.query("SELECT name FROM monitors WHERE id = ?");
        QHash<MonitorId, std::optional<QString>> names;
        std::map<const char*, Statement> inserts;
        for (Waiting* waiting : batch) {
            const MonitorId id = waiting->row.monitor_id;
            if (!names.contains(id)) {
                named.bind({id});
                names[id] = named.first([](const Statement& found) { return found.text("name"); });
            }
            waiting->orphaned = !names[id];
            if (waiting->orphaned) {
                continue;
            }
            monitor = *names[id];
            auto insert = inserts.find(waiting->row.insert);
            if (insert == inserts.end()) {
                insert = inserts.emplace(waiting->row.insert, connection.query(waiting->row.insert)).first;
            }
            insert->second.bind(waiting->row.values);
            while (insert->second.next()) {
            }
        }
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
        case Kind::statement: return {.outcome = Outcome::refused, .reason = error_text(error), .monitor = monitor};
        // A disk, a share or a program that holds the file may let go of it within seconds.
        default: return {.outcome = Outcome::refused_for_now, .pause = RETRY_PAUSE, .reason = error_text(error)};
        }
    } catch (...) {
        report_current_error(FAILED_ATTEMPT);
        return {.outcome = Outcome::refused_for_now, .pause = RETRY_PAUSE};
    }
}

void RowQueue::_settle(const Batch& batch, const Attempt& attempt)
{
    _in_flight = 0;
    _refusing = attempt.outcome == Outcome::refused_for_now;
    if (attempt.outcome == Outcome::refused && batch.size() > 1) {
        // Alone, each row takes only its own refusal.
        _one_by_one = batch.size();
    } else if (attempt.outcome != Outcome::refused_for_now) {
        if (attempt.outcome == Outcome::refused) {
            console::line(TAG, "数据库拒绝了监控项 " + attempt.monitor + " 的一条记录，已丢弃: " + attempt.reason);
        }
        for (const Waiting* waiting : batch) {
            *waiting->fate = attempt.outcome == Outcome::refused ? RowFate::lost
                             : waiting->orphaned                 ? RowFate::orphaned
                                                                 : RowFate::written;
        }
        _rows.erase(_rows.begin(), _rows.begin() + static_cast<std::ptrdiff_t>(batch.size()));
        _one_by_one -= std::min(_one_by_one, batch.size());
    }

    if (attempt.outcome == Outcome::refused_for_now && !attempt.reason.isEmpty() && !std::exchange(_held_up, true)) {
        console::line(TAG, "数据库暂时不能写入，监控记录在内存中等待，约每秒重试一次: " + attempt.reason);
    } else if (attempt.outcome == Outcome::written && std::exchange(_held_up, false)) {
        console::line(TAG, "数据库已恢复写入，等待的监控记录继续写入");
    }
    _trim();
    if (attempt.outcome == Outcome::written) {
        _report_dropped();
    }
    _changed.notify_all();
}

void RowQueue::_trim()
{
    while (_rows.size() > MOST_WAITING) {
        *_rows.front().fate = RowFate::lost;
        _rows.pop_front();
        _one_by_one -= std::min<std::size_t>(_one_by_one, 1);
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
