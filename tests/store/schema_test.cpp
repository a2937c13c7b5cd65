#include "store/store_test.h"
#include "support/console_capture.h"

#include <QDir>

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Schema : public testing::Test {
protected:
    QStringList sql(const QString& statement) const { return run_sql(path, statement); }
    void start() const { const Stores stores(path, real_clock()); }

    const QString path = make_temporary_folder() + "/数据.db";
    ConsoleCapture console;
};

TEST_F(Schema, ANewFileGetsEverythingAndTheNextStartChangesNothing)
{
    start();
    const QByteArray bytes = read_file(path);
    start();

    EXPECT_TRUE(read_file(path) == bytes);
    EXPECT_THAT(console.lines(), IsEmpty());
    EXPECT_THAT(sql("SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite%' ORDER BY name"),
                ElementsAre("check_history", "credential_pairs", "idx_check_time", "idx_field_type", "idx_ip",
                            "idx_monitor_events_event_time", "idx_monitor_events_monitor_id", "idx_monitor_events_page",
                            "idx_monitor_history_check_time", "idx_monitor_history_monitor_id",
                            "idx_monitor_history_window", "idx_username", "input_history", "monitor_events",
                            "monitor_groups", "monitor_history", "monitors", "notification_configs"));
}

TEST_F(Schema, AnOlderFileGainsColumnsAndKeepsItsRows)
{
    sql("CREATE TABLE check_history (id INTEGER PRIMARY KEY, ip, network_status, port_status, url_status, check_time, "
        "duration, port, url)");
    sql("CREATE TABLE monitors (id INTEGER PRIMARY KEY, url TEXT, name TEXT, note TEXT)");
    sql("CREATE TABLE monitor_history (id INTEGER PRIMARY KEY, monitor_id INTEGER, check_time TEXT, status TEXT)");
    sql("CREATE TABLE monitor_events (id INTEGER PRIMARY KEY, event_type TEXT)");
    sql("INSERT INTO check_history (ip, check_time) VALUES ('a', 't')");
    sql("INSERT INTO monitors VALUES (5, 'http://a', 'old', 'mine')");
    sql("INSERT INTO monitor_history VALUES (1, 5, '2020-01-01T00:00:00', '正常')");

    Stores stores(path, real_clock());

    EXPECT_THAT(console.lines(), IsEmpty());
    EXPECT_THAT(sql("SELECT ip, check_type, system_type FROM check_history"), ElementsAre("a|quick|unknown"));
    EXPECT_THAT(sql("SELECT * FROM monitors"),
                ElementsAre("5|http://a|old|mine|HTTP(s)|NULL|NULL|60|0|GET|JSON|NULL|NULL|0|0|0|10||200-299|NULL|||1|"
                            "NULL|{}|NULL|NULL|A|NULL|53|NULL"));
    EXPECT_THAT(stores.monitors.get_monitor_items(), ElementsAre(MonitorItem{{.name = "old", .url = "http://a"}, 5}));

    stores.monitor_history.add_monitor_history_record(5, "status_failure", 2.5, "down");
    stores.monitor_history.add_monitor_event_record(5, "pause");
    const auto checks = stores.monitor_history.get_monitor_history_records(5);
    ASSERT_EQ(checks.size(), 2U);
    EXPECT_EQ(checks[0].response_time, 2.5);
    EXPECT_EQ(checks[1], (MonitorHistoryRecord{1, 5, "正常", {}, "2020-01-01T00:00:00", {}}));
    EXPECT_EQ(stores.monitor_history.get_monitor_events_records(5).at(0).monitor_id, 5);
}

TEST_F(Schema, AMonitorTableThatLacksAColumnStillTakesNewMonitors)
{
    sql("CREATE TABLE monitors (id INTEGER PRIMARY KEY, name TEXT)");
    Stores stores(path, real_clock());

    const MonitorId id = stores.monitors.add_monitor_item({{.name = "a", .url = "dropped", .host = "kept"}});

    EXPECT_THROW(std::ignore = stores.monitors.update_monitor_item(id, {}), StoreError);
    EXPECT_EQ(stores.monitors.get_monitor_by_id(id)->host, "kept");
}

TEST_F(Schema, AHistoryTableThatCannotBeUpgradedCostsOneLine)
{
    sql("CREATE TABLE monitor_history (id INTEGER PRIMARY KEY, STATUS TEXT)");

    Stores stores(path, real_clock());

    EXPECT_THAT(console.lines(), ElementsAre("初始化 monitor_history 表出错: duplicate column name: status"));
    EXPECT_EQ(stores.monitor_history.add_monitor_event_record(1, "pause"), 1);
}

TEST_F(Schema, AnUnusableFileIsNamedAndLeftAsItIs)
{
    constexpr int PAGE = 4096;
    start();
    // Something for the set-up to write before it meets the damage.
    sql("DROP INDEX idx_ip");
    const QByteArray sound = read_file(path);
    const int monitors_page = sql("SELECT rootpage FROM sqlite_master WHERE name = 'monitors'").at(0).toInt();
    const QByteArray garbage(PAGE, 'x');

    for (const QByteArray& bytes :
         {garbage, sound.first(3 * PAGE), QByteArray(sound).replace((monitors_page - 1) * PAGE, PAGE, garbage)}) {
        write_file(path, bytes);

        EXPECT_THAT([&] { start(); }, testing::AllOf(fails_as(StoreError::Kind::damaged),
                                                     testing::ThrowsMessage<Error>(StartsWith(
                                                         QDir::toNativeSeparators(path).toStdString() + ": "))));
        EXPECT_TRUE(read_file(path) == bytes);
    }
}

} // namespace
} // namespace vantrel::test
