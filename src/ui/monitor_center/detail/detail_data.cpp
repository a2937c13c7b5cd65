/*
 * Gathers from the store what the detail view shows of one monitor and derives display values from
 * it. load_detail_data makes the queries and bundles their results; the other functions work on
 * values that were already read and touch no store. History rows arrive newest first, which
 * chart_values and find_certificate both build on.
 */
#include "ui/monitor_center/detail/detail_data.h"

#include "store/monitor_history_store.h"

#include <QRegularExpression>

#include <algorithm>

namespace vantrel {
namespace {

constexpr int HISTORY_LIMIT = 50;
constexpr int CERTIFICATE_FALLBACK_LIMIT = 10;
constexpr int MAX_EVENTS = 100;
constexpr int DAY_HOURS = 24;
constexpr int MONTH_HOURS = 30 * DAY_HOURS;

} // namespace

DetailData load_detail_data(const MonitorHistoryStore& store, const MonitorItem& monitor, int hours)
{
    DetailData data{
        .stats = store.get_monitor_statistics_data(monitor.id, hours),
        .history = store.get_monitor_history_records(monitor.id, HISTORY_LIMIT, hours),
        .events_count = store.get_monitor_events_count(monitor.id),
        .newest_events = store.get_monitor_events_records(monitor.id, EVENTS_PER_PAGE),
    };
    // A window equal to the chosen range is not queried again: with hours = 24 the 24-hour rate
    // comes from data.stats, and just the 720-hour one is read.
    const auto uptime = [&](int window) {
        return window == hours ? data.stats.uptime_rate
                               : store.get_monitor_statistics_data(monitor.id, window).uptime_rate;
    };
    data.uptime_24h = uptime(DAY_HOURS);
    data.uptime_30d = uptime(MONTH_HOURS);

    // The wider search depends on the range having no rows at all: then up to 10 rows are read
    // with no range passed. A range that has rows but no note among them gives no certificate.
    if (counts_as_https(monitor)) {
        data.certificate = find_certificate(
            data.history.empty() ? store.get_monitor_history_records(monitor.id, CERTIFICATE_FALLBACK_LIMIT)
                                 : data.history);
    }
    return data;
}

MonitorStatus badge_status(const MonitorItem& monitor, const MonitorStatistics& stats)
{
    if (!monitor.enabled) {
        return MonitorStatus::paused;
    }
    if (!stats.current_status) {
        return MonitorStatus::unknown;
    }
    return parse_monitor_status(stats.current_status->status).value_or(MonitorStatus::unknown);
}

QList<double> chart_values(const std::vector<MonitorHistoryRecord>& history)
{
    QList<double> values;
    for (const MonitorHistoryRecord& record : history) {
        // An empty optional compares less than any number, so this also skips rows without a
        // measurement and makes the dereference below valid. Prepending turns newest first into
        // oldest first.
        if (record.response_time > 0) {
            values.prepend(*record.response_time);
        }
    }
    return values;
}

bool counts_as_https(const MonitorItem& monitor)
{
    return monitor.url.startsWith("https://", Qt::CaseInsensitive) || (!monitor.host.isEmpty() && monitor.port == 443);
}

std::optional<CertificateNote> find_certificate(const std::vector<MonitorHistoryRecord>& history)
{
    static const QRegularExpression note(R"(cert_(valid|expired)\|.*)");
    for (const MonitorHistoryRecord& record : history) {
        // Older rows have words before the note, or no issuer after it: the added "|" gives them an empty one.
        if (auto found = parse_certificate_note(note.match(record.message.value_or(QString())).captured() + u'|')) {
            return found;
        }
    }
    return std::nullopt;
}

int event_page_count(qint64 events_count)
{
    // Clamped as 64 bits before the cast, so a huge count can't overflow int. 0 becomes 1 and
    // gives (1 + 9) / 10 = 1 page, 23 gives 32 / 10 = 3, and 250 becomes 100 and gives 10.
    const auto paged = static_cast<int>(std::clamp<qint64>(events_count, 1, MAX_EVENTS));
    return (paged + EVENTS_PER_PAGE - 1) / EVENTS_PER_PAGE;
}

} // namespace vantrel
