/*
 * Ties each status to its stored key, Chinese word and two colours through one table indexed by
 * the enum's value, and reads a stored text back by searching that same table.
 */
#include "core/monitor_status.h"

#include <numeric>

namespace vantrel {
namespace {

struct StatusFacts {
    QStringView key;
    QStringView legacy_word;
    QStringView color;
    QStringView background;
};

// In the order of MonitorStatus.
constexpr std::array<StatusFacts, MONITOR_STATUSES.size()> FACTS{{
    {u"status_normal", u"正常", u"#00ff88", u"#1e3a2e"},
    {u"status_failure", u"故障", u"#ff4757", u"#3a1e1e"},
    {u"status_maintenance", u"维护", u"#3742fa", u"#1e1e3a"},
    {u"status_unknown", u"未知", u"#ffa502", u"#3a2e1e"},
    {u"status_paused", u"暂停", u"#707070", u"#2a2a3a"},
}};

const StatusFacts& facts_of(MonitorStatus status)
{
    // The enumerators run from 0 to 4 and index the rows directly. A status added without a row of
    // its own still compiles, but its row holds only empty texts.
    return FACTS[static_cast<std::size_t>(status)];
}

} // namespace

QString status_key(MonitorStatus status)
{
    return facts_of(status).key.toString();
}

QString legacy_status_word(MonitorStatus status)
{
    return facts_of(status).legacy_word.toString();
}

std::optional<MonitorStatus> parse_monitor_status(const QString& text)
{
    // The match is exact: "status_failure" and "故障" both give `failure`, while "Status_Failure"
    // gives no value.
    for (const MonitorStatus status : MONITOR_STATUSES) {
        if (text == facts_of(status).key || text == facts_of(status).legacy_word) {
            return status;
        }
    }
    return std::nullopt;
}

QString status_color(MonitorStatus status)
{
    return facts_of(status).color.toString();
}

QString status_background(MonitorStatus status)
{
    return facts_of(status).background.toString();
}

int StatusCounts::total() const
{
    return std::accumulate(_counts.begin(), _counts.end(), 0);
}

} // namespace vantrel
