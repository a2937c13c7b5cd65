#include "store/store_test.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

auto with_id(qint64 id)
{
    return testing::ResultOf([](const auto& record) { return record.id; }, id);
}

class MonitorHistory : public StoreTest {
protected:
    void add(MonitorId id, const QString& status, int times = 1, std::optional<double> response_time = {})
    {
        for (int count = 0; count < times; ++count) {
            history.add_monitor_history_record(id, status, response_time);
        }
    }

    MonitorHistoryStore& history = stores.monitor_history;
};

TEST_F(MonitorHistory, RowsComeBackNewestFirstAndUnchanged)
{
    history.add_monitor_history_record(7, "anything", 12.5, "a|b");
    history.add_monitor_history_record(8, "status_normal");
    clock.advance(1us);
    history.add_monitor_history_record(7, "正常");
    history.add_monitor_history_record(7, "status_failure", 0, "");

    EXPECT_THAT(history.get_monitor_history_records(7),
                ElementsAre(MonitorHistoryRecord{4, 7, "status_failure", 0, "2025-03-01T12:00:00.000001", ""},
                            MonitorHistoryRecord{3, 7, "正常", {}, "2025-03-01T12:00:00.000001", {}},
                            MonitorHistoryRecord{1, 7, "anything", 12.5, "2025-03-01T12:00:00", "a|b"}));
    EXPECT_THAT(history.get_monitor_history_records(7, 1), ElementsAre(with_id(4)));
}

TEST_F(MonitorHistory, AWindowHasAStartAndNoEnd)
{
    stores.monitors.add_monitor_item({{.name = "shop"}});
    sql("INSERT INTO monitor_history (monitor_id, status, check_time) VALUES (1, 's', '2025-03-02T00:00:00'), "
        "(1, 's', '2025-03-01T10:59:59.999999'), (1, 's', '2025-03-01T11:00:00'), (9, 's', '2025-03-01T11:30:00')");

    EXPECT_THAT(history.get_monitor_history_records(1, 100, 1), ElementsAre(with_id(1), with_id(3)));
    EXPECT_THAT(history.get_monitor_history_records(1, 100, 0), ElementsAre(with_id(1), with_id(3), with_id(2)));
    EXPECT_EQ(history.get_monitor_statistics_data(1, 1).total_checks, 2);
    EXPECT_EQ(history.get_monitor_statistics_data(1, 0).total_checks, 1);

    const auto recent = history.get_recent_monitor_history_data();
    ASSERT_THAT(recent, ElementsAre(with_id(1), with_id(3)));
    EXPECT_EQ(recent[0].monitor_name, "shop");
}

TEST_F(MonitorHistory, EventsArePagedAndDeletedApartFromChecks)
{
    for (const MonitorId id : {1, 1, 2, 1}) {
        history.add_monitor_event_record(id, "pause", "monitor_paused");
    }
    add(1, "status_normal", 2);

    EXPECT_THAT(history.get_monitor_events_records(1, 2, 0), ElementsAre(with_id(4), with_id(2)));
    EXPECT_THAT(history.get_monitor_events_records(1, 2, 2),
                ElementsAre(MonitorEventRecord{1, 1, "pause", "monitor_paused", "2025-03-01T12:00:00"}));

    EXPECT_EQ(history.delete_monitor_history(1), 2);
    EXPECT_EQ(history.get_monitor_events_count(1), 3);
    EXPECT_EQ(history.delete_monitor_events(1), 3);
    EXPECT_THAT(history.get_monitor_events_records(1), IsEmpty());
    EXPECT_EQ(history.get_monitor_events_count(2), 1);
}

TEST_F(MonitorHistory, StatisticsCoverTheWindowButTheCurrentStatusHasAnyAge)
{
    EXPECT_EQ(history.get_monitor_statistics_data(1), (MonitorStatistics{.uptime_rate = 100}));

    add(1, "status_failure", 1, 900);
    clock.advance(25h);
    EXPECT_EQ(history.get_monitor_statistics_data(1), (MonitorStatistics{.current_status = {{"status_failure", 900}}}));

    add(1, "status_normal", 1, 10);
    add(1, "正常", 1, 15);
    add(1, "Normal");
    add(2, "status_failure", 1, 500);
    EXPECT_EQ(history.get_monitor_statistics_data(1),
              (MonitorStatistics{.current_status = {{"Normal", {}}},
                                 .status_counts = {{"status_normal", 1}, {"正常", 1}, {"Normal", 1}},
                                 .avg_response = 12.5,
                                 .uptime_rate = 66.67,
                                 .total_checks = 3}));
}

TEST_F(MonitorHistory, TheFiguresOfAllMonitorsAgreeWithThoseOfEach)
{
    for (int count = 0; count < 4; ++count) {
        stores.monitors.add_monitor_item({});
    }
    add(3, "status_failure");
    clock.advance(25h);
    add(1, "status_failure", 31);
    add(1, "正常");
    add(2, "status_normal");
    add(2, "status_failure");
    add(99, "status_normal");

    const QHash<MonitorId, double> uptimes{{1, 3.12}, {2, 50}, {3, 100}, {4, 100}};
    EXPECT_EQ(history.get_uptime_rates(), uptimes);
    for (const MonitorId id : uptimes.keys()) {
        EXPECT_EQ(history.get_monitor_statistics_data(id).uptime_rate, uptimes[id]);
    }
    EXPECT_EQ(history.get_uptime_rates(720).value(3), 0);
    EXPECT_EQ(history.get_latest_statuses(),
              (QHash<MonitorId, QString>{{1, "正常"}, {2, "status_failure"}, {3, "status_failure"}}));
}

} // namespace
} // namespace vantrel::test
