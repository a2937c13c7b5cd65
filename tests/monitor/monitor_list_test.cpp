#include "monitor/log_message.h"
#include "monitor/monitor_grouping.h"
#include "support/support.h"
#include "support/test_translator.h"

namespace vantrel::test {
namespace {

using enum MonitorStatus;

QString names_of(const MonitorSelection& monitors)
{
    QStringList names;
    for (const ListedMonitor* monitor : monitors) {
        names << monitor->name;
    }
    return names.join(',');
}

const std::vector<ListedMonitor>& sample()
{
    static const std::vector<ListedMonitor> monitors{
        {.id = 1, .name = "Web API", .tags = {"http", " ssh"}, .reported_status = normal},
        {.id = 2, .name = "api-gateway", .tags = {"Https ", ""}, .reported_status = failure},
        {.id = 3, .name = "Old", .tags = {"HTTP", "HTTP"}, .enabled = false, .reported_status = failure},
        {.id = 4, .name = "New", .tags = {"web"}},
        {.id = 5, .name = "Off", .enabled = false},
    };
    return monitors;
}

TEST(MonitorFilter, KeepsWhatPassesSearchStatusAndTag)
{
    const std::vector<std::pair<MonitorFilter, QString>> cases{
        {{}, "Web API,api-gateway,Old,New,Off"},
        {{.search_text = "  aPi "}, "Web API,api-gateway"},
        {{.search_text = "ssh"}, ""},
        {{.status = failure}, "api-gateway"},
        {{.status = paused}, "Old,Off"},
        {{.status = unknown}, "New"},
        {{.tag = "HTTP"}, "Web API,Old"},
        {{.tag = "HTTPS"}, "api-gateway"},
        {{.search_text = "api", .status = normal, .tag = "SSH"}, "Web API"},
        {{.search_text = "api", .status = failure, .tag = "SSH"}, ""},
    };
    for (const auto& [filter, expected] : cases) {
        EXPECT_EQ(names_of(apply_filters(sample(), filter)), expected);
    }
}

TEST(MonitorFilter, CountsAgreeWithTheFilters)
{
    const FilterCounts counts = count_for_filters(sample());
    for (const MonitorStatus status : MONITOR_STATUSES) {
        EXPECT_EQ(counts.statuses[status], std::ssize(apply_filters(sample(), {.status = status})));
    }
    EXPECT_THAT(counts.tags, testing::ElementsAre(3, 1, 0, 1));
}

TEST(MonitorFilter, StartCountsUncheckedMonitorsByTheirStoredStatus)
{
    const std::vector<ListedMonitor> monitors{
        {.id = 1}, {.id = 2}, {.id = 3}, {.id = 4, .enabled = false}, {.id = 5, .reported_status = normal},
    };
    StatusCounts expected;
    expected[failure] = expected[paused] = expected[normal] = 1;
    expected[unknown] = 2;
    EXPECT_EQ(count_at_start(monitors, {{1, "故障"}, {2, "gibberish"}, {4, "status_normal"}, {5, "status_failure"}}),
              expected);
}

TEST(MonitorGrouping, OrdersByLabelAndKeepsANamesakeOfTheBucketApart)
{
    const std::vector<MonitorGroup> groups{{1, "alpha"}, {2, "数据库"}, {3, "Beta"}, {4, "Ungrouped"}, {5, "Empty"}};
    const std::vector<ListedMonitor> monitors{
        {.name = "a", .group_id = 1},
        {.name = "b", .group_id = 2},
        {.name = "c", .group_id = 3},
        {.name = "d", .group_id = 4},
        {.name = "e", .group_id = 0},
        {.name = "f", .group_id = 99},
        {.name = "g"},
        {.name = "h", .group_id = 1},
    };
    QStringList listed;
    for (const ListedGroup& group : group_monitors(apply_filters(monitors, {}), groups, "Ungrouped")) {
        listed << group.label + ':' + names_of(group.monitors);
    }
    EXPECT_THAT(listed, testing::ElementsAre("Beta:c", "Ungrouped:e,f,g", "Ungrouped:d", "alpha:a,h", "数据库:b"));
}

TEST(MonitorGrouping, StatusIsFailureElseTheFirstDoubt)
{
    const std::vector<std::pair<std::vector<ListedMonitor>, MonitorStatus>> cases{
        {{{.reported_status = unknown}, {.reported_status = maintenance}}, unknown},
        {{{.reported_status = maintenance}, {.reported_status = unknown}}, maintenance},
        {{{.reported_status = unknown}, {.reported_status = failure}, {.reported_status = normal}}, failure},
        {{{.reported_status = normal}, {}, {.enabled = false, .reported_status = failure}}, normal},
    };
    for (const auto& [monitors, expected] : cases) {
        EXPECT_EQ(group_status(apply_filters(monitors, {})), expected);
    }
}

TEST(MonitorGrouping, UptimeIsThePlainAverageOnceAllAreKnown)
{
    std::vector<ListedMonitor> monitors{{.uptime = 100}, {}};
    EXPECT_EQ(group_uptime(apply_filters(monitors, {})), std::nullopt);
    monitors[1].uptime = 99.5;
    EXPECT_EQ(group_uptime(apply_filters(monitors, {})), 99.75);
}

TEST(LogMessage, TranslatesKeysEventsAndMarkersOnly)
{
    const TestTranslator translator;
    const std::vector<std::pair<QString, QString>> cases{
        {"status_inaccessible", "Inaccessible"},
        {"status_changed|正常|status_failure", "Status changed from Normal to Failure"},
        {"notification_send_failed|Slack|a|{channel}", "Notification failed (Slack): a|{channel}"},
        {"80（status_open），81（status_open），443（status_closed），1（nothing）",
         "80（Open），81（Open），443（Closed），1（nothing）"},
    };
    for (const auto& [message, expected] : cases) {
        EXPECT_EQ(translate_message(translator, message, "Shop"), expected);
    }
    for (const QString raw : {"", "cert_valid|30|2030-01-01|status_normal", "status_inaccessible (status_open)",
                              "status_changed|status_normal", "80（ status_open）"}) {
        EXPECT_EQ(translate_message(translator, raw, "Shop"), raw);
    }
}

} // namespace
} // namespace vantrel::test
