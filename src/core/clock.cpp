/*
 * Supplies the real clock and converts between wall time, local date-times and their text forms.
 * Pauses run on the steady clock, so setting the system clock does not stretch or shorten them.
 * Stored stamps carry microseconds, but a `QDateTime` holds only milliseconds, so a stamp that is
 * read back loses its last three digits.
 */
#include "core/clock.h"

#include <QRegularExpression>

#include <condition_variable>
#include <mutex>

namespace vantrel {
namespace {

class RealClock final : public Clock {
public:
    SteadyTime steady_now() const override { return std::chrono::steady_clock::now(); }
    WallTime wall_now() const override { return std::chrono::system_clock::now(); }

    bool sleep_for(std::chrono::milliseconds duration, std::stop_token stop) const override
    {
        return sleep_until(steady_now() + duration, std::move(stop));
    }

    bool sleep_until(SteadyTime time, std::stop_token stop) const override
    {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The predicate is constantly false, so a spurious wake-up can't end the pause: only the
        // due time or a stop request does. Nothing ever notifies the condition variable, which is
        // why it and the mutex can be local.
        std::condition_variable_any().wait_until(lock, stop, time, [] { return false; });
        return !stop.stop_requested();
    }
};

} // namespace

const Clock& real_clock()
{
    static const RealClock clock;
    return clock;
}

QDateTime to_local_time(WallTime time)
{
    // Flooring rounds towards the past also before 1970, where a plain cast would round towards
    // zero.
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count());
}

WallTime to_wall_time(const QDateTime& time)
{
    return WallTime(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

QString stored_timestamp(WallTime time)
{
    // Flooring keeps the remainder from being negative, so the fraction can be appended as plain
    // digits.
    const auto whole = std::chrono::floor<std::chrono::seconds>(time);
    const qint64 microseconds = std::chrono::floor<std::chrono::microseconds>(time - whole).count();
    const QString text = to_local_time(whole).toString(u"yyyy-MM-dd'T'HH:mm:ss");
    // Padding to six digits keeps the place value: 1500 microseconds become ".001500", not
    // ".1500".
    return microseconds == 0 ? text : text + QStringLiteral(".%1").arg(microseconds, 6, 10, QChar('0'));
}

QDateTime parse_stored_timestamp(const QString& text)
{
    // Qt would round the fraction, and so turn 23:59:59.999999 into the next day.
    static const QRegularExpression beyond_milliseconds(R"((?<=\.\d{3})\d+)");
    // The lookbehind leaves the first three digits in place, so ".999999" is read as ".999" and a
    // shorter fraction is untouched.
    return QDateTime::fromString(QString(text).remove(beyond_milliseconds), Qt::ISODateWithMs);
}

QString display_timestamp(const QDateTime& time)
{
    return time.toString(u"yyyy-MM-dd HH:mm:ss");
}

QString display_timestamp(WallTime time)
{
    return display_timestamp(to_local_time(time));
}

} // namespace vantrel
