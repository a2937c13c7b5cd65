/*
 * Holds alerts back by four tests: a silenced monitor, do-not-disturb hours, a limit across all
 * monitors, and a wait that grows with each alert of the same monitor. _decide runs the tests and
 * _record counts an alert that goes out; claim_alert does both in one go. One mutex guards the
 * counts, the silences, the recent alert times and the do-not-disturb setting. The public methods
 * take it, and the private helpers expect it to be held.
 */
#include "monitor/alert_rate_limiter.h"

#include "core/console.h"
#include "core/text.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace std::chrono_literals;

namespace vantrel {
namespace {

/// The wait before an alert, by the number of alerts since the last recovery.
constexpr std::array ALERT_INTERVALS{0s, 300s, 600s, 1800s, 3600s};

constexpr auto GLOBAL_WINDOW = 60s;
// With alerts at 0, 10 and 20 seconds, a fourth is refused at 59 and allowed at 60, when the first
// leaves the window.
constexpr std::size_t ALERTS_PER_GLOBAL_WINDOW = 3;

constexpr int MORNING_HOUR = 8;

std::chrono::seconds interval_after(int alert_count)
{
    // A count of 0 gives no wait, 1 gives 300 s, and 4 or more stays at the last entry, 3600 s.
    return ALERT_INTERVALS[std::min<std::size_t>(alert_count, ALERT_INTERVALS.size() - 1)];
}

/// Reads "HH:MM" without a range test, and so as a real number, which can't overflow.
std::optional<double> minutes_of_day(const QString& time)
{
    const auto hour = parse_whole_number(time.section(':', 0, 0));
    const auto minute = parse_whole_number(time.section(':', 1, 1));
    if (!hour || !minute) {
        return std::nullopt;
    }
    // "22:30" gives 22 * 60 + 30 = 1350. "25:00" gives 1500, a minute that no day reaches.
    return static_cast<double>(*hour) * 60 + static_cast<double>(*minute);
}

} // namespace

AlertRateLimiter::AlertRateLimiter(const Clock& clock) : _clock(clock) {}

void AlertRateLimiter::set_do_not_disturb_config(bool enabled, const QString& start, const QString& end)
{
    const std::lock_guard lock(_mutex);
    // The times are stored as given and parsed at each decision, so a bad one shows up only then.
    _do_not_disturb = {enabled, start, end};
}

AlertDecision AlertRateLimiter::should_send_alert(MonitorId monitor_id, bool force)
{
    const std::lock_guard lock(_mutex);
    return _decide(monitor_id, force);
}

void AlertRateLimiter::record_alert(MonitorId monitor_id)
{
    const std::lock_guard lock(_mutex);
    _record(monitor_id);
}

AlertDecision AlertRateLimiter::claim_alert(MonitorId monitor_id, bool force)
{
    // One lock spans the test and the count. Otherwise two threads could both see two alerts in
    // the window and both send, which makes four.
    const std::lock_guard lock(_mutex);
    AlertDecision decision = _decide(monitor_id, force);
    if (decision.allowed) {
        _record(monitor_id);
    }
    return decision;
}

void AlertRateLimiter::record_recovery(MonitorId monitor_id)
{
    const std::lock_guard lock(_mutex);
    // Only the wait starts afresh. A silence stays, and the alerts already sent still count in the
    // global window.
    _escalations.erase(monitor_id);
}

void AlertRateLimiter::silence(MonitorId monitor_id, int duration_minutes)
{
    const std::lock_guard lock(_mutex);
    // Measured on the steady clock, so a change of the system time neither shortens nor extends
    // it. A new silence replaces the old one, even a longer one.
    _silenced_monitors[monitor_id] = _clock.steady_now() + std::chrono::minutes(duration_minutes);
}

void AlertRateLimiter::silence_until_tomorrow(MonitorId monitor_id)
{
    const QDate tomorrow = to_local_time(_clock.wall_now()).date().addDays(1);
    const std::lock_guard lock(_mutex);
    // A time of day needs the wall clock. The date is always the next one: at 23:00 this lasts 9
    // hours, but at 01:00 it lasts 31, barring a clock change.
    _silenced_monitors[monitor_id] = to_wall_time(QDateTime(tomorrow, QTime(MORNING_HOUR, 0)));
}

void AlertRateLimiter::unsilence(MonitorId monitor_id)
{
    const std::lock_guard lock(_mutex);
    _silenced_monitors.erase(monitor_id);
}

int AlertRateLimiter::get_alert_count(MonitorId monitor_id) const
{
    const std::lock_guard lock(_mutex);
    return _escalation(monitor_id).alert_count;
}

std::chrono::seconds AlertRateLimiter::get_next_alert_interval(MonitorId monitor_id) const
{
    // The lock is taken within get_alert_count; the table of waits is constant and needs none.
    return interval_after(get_alert_count(monitor_id));
}

void AlertRateLimiter::reset()
{
    const std::lock_guard lock(_mutex);
    _escalations.clear();
    _silenced_monitors.clear();
    _global_alert_times.clear();
}

AlertDecision AlertRateLimiter::_decide(MonitorId monitor_id, bool force)
{
    // The first test that refuses gives the reason. The tests also clear out expired silences and
    // old alert times, so even a mere question changes state.
    if (_is_silenced(monitor_id)) {
        return {false, "silenced"};
    }
    if (_is_in_do_not_disturb()) {
        return {false, "do_not_disturb"};
    }
    if (!_check_global_rate_limit()) {
        return {false, "global_rate_limited"};
    }
    const Escalation escalation = _escalation(monitor_id);
    const std::chrono::seconds required = interval_after(escalation.alert_count);
    // After two alerts the wait is 600 s. The reason names this whole wait, not what is left of
    // it.
    if (!force && _clock.steady_now() - escalation.last_alert_time < required) {
        return {false, QStringLiteral("interval_not_reached(%1s)").arg(required.count())};
    }
    return {true, "ok"};
}

void AlertRateLimiter::_record(MonitorId monitor_id)
{
    Escalation& escalation = _escalations[monitor_id];
    ++escalation.alert_count;
    escalation.last_alert_time = _clock.steady_now();
    _global_alert_times.push_back(escalation.last_alert_time);
    _drop_old_alert_times();
}

AlertRateLimiter::Escalation AlertRateLimiter::_escalation(MonitorId monitor_id) const
{
    const auto found = _escalations.find(monitor_id);
    // A copy, and no entry is made for a monitor that has none; its count is then 0.
    return found == _escalations.end() ? Escalation() : found->second;
}

bool AlertRateLimiter::_is_silenced(MonitorId monitor_id)
{
    const auto found = _silenced_monitors.find(monitor_id);
    if (found == _silenced_monitors.end()) {
        return false;
    }
    const Deadline& deadline = found->second;
    // Each deadline is compared with the clock it was made from. The result is worked out before
    // the erase below, which ends the life of `deadline`.
    const bool lasts = std::holds_alternative<SteadyTime>(deadline)
                           ? _clock.steady_now() < std::get<SteadyTime>(deadline)
                           : _clock.wall_now() < std::get<WallTime>(deadline);
    if (!lasts) {
        _silenced_monitors.erase(found);
    }
    return lasts;
}

bool AlertRateLimiter::_is_in_do_not_disturb() const
{
    if (!_do_not_disturb.enabled) {
        return false;
    }
    const auto start = minutes_of_day(_do_not_disturb.start);
    const auto end = minutes_of_day(_do_not_disturb.end);
    // A time that can't be read switches the quiet hours off, so alerts go out rather than get
    // lost. If both are bad, the message names the start.
    if (!start || !end) {
        console::line("[告警频率限制]",
                      "检查免打扰时间出错: 无效的时间 " + (start ? _do_not_disturb.end : _do_not_disturb.start));
        return false;
    }
    const QTime now = to_local_time(_clock.wall_now()).time();
    const int current = now.hour() * 60 + now.minute();
    const bool spans_midnight = *start > *end;
    // The start belongs to the span, the end does not. From 22:00 to 08:00 is 1320 to 480: 23:30
    // (1410) and 07:59 (479) are quiet, 08:00 (480) is not. Equal times give an empty span.
    return spans_midnight ? current >= *start || current < *end : current >= *start && current < *end;
}

bool AlertRateLimiter::_check_global_rate_limit()
{
    _drop_old_alert_times();
    return _global_alert_times.size() < ALERTS_PER_GLOBAL_WINDOW;
}

void AlertRateLimiter::_drop_old_alert_times()
{
    const SteadyTime window_start = _clock.steady_now() - GLOBAL_WINDOW;
    std::erase_if(_global_alert_times, [&](SteadyTime time) { return time <= window_start; });
}

} // namespace vantrel
