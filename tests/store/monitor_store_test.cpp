#include "store/store_test.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Monitors : public StoreTest {
protected:
    MonitorItem stored(MonitorId id) const { return monitors.get_monitor_by_id(id).value(); }

    MonitorStore& monitors = stores.monitors;
    GroupManager& groups = stores.groups;
};

// No field has its default, and no two have the same value.
const MonitorDefinition FULL{
    .name = "商店'); DROP TABLE monitors; --",
    .monitor_type = MonitorType::tcp_port,
    .url = "https://shop.example",
    .host = "db.example",
    .port = 5432,
    .interval = 30,
    .retries = 3,
    .method = "POST",
    .body_encoding = "XML",
    .body = "<a/>",
    .headers = "Accept: */*",
    .cert_expiry_notification = true,
    .ignore_tls_errors = true,
    .reverse_mode = true,
    .max_redirects = 4,
    .validation_method = "keyword",
    .status_codes = "200",
    .description = "main",
    .tags = {"a", " b", ""},
    .ping_host = "gate.example",
    .dns_domain = "mail.example",
    .dns_record_type = "MX",
    .dns_server = "127.0.0.53",
    .dns_port = 5353,
    .dns_expected = "mx1",
};

TEST_F(Monitors, EveryFieldHasItsColumnAndComesBack)
{
    const GroupId group = groups.add_monitor_group("Web");
    const NotificationOverrides overrides{{"notify_on_up", false}, {"email_to", "运维@example.com"}};

    const MonitorId id = monitors.add_monitor_item({FULL, "Web", overrides});

    EXPECT_EQ(stored(id), (MonitorItem{FULL, id, group, true, "2025-03-01T12:00:00", overrides}));
    EXPECT_THAT(sql("SELECT * FROM monitors"),
                ElementsAre("1|商店'); DROP TABLE monitors; --|TCP Port|https://shop.example|db.example|5432|30|3|POST|"
                            "XML|<a/>|Accept: */*|1|1|1|4|keyword|200|1|main|a, b,|1|2025-03-01T12:00:00|"
                            R"({"email_to": "\u8fd0\u7ef4@example.com", "notify_on_up": false}|)"
                            "gate.example|mail.example|MX|127.0.0.53|5353|mx1"));
}

TEST_F(Monitors, AnEmptyInputStoresTheDefaults)
{
    monitors.add_monitor_item({});

    EXPECT_THAT(sql("SELECT * FROM monitors"),
                ElementsAre("1||HTTP(s)|||NULL|60|0|GET|JSON|||0|0|0|10||200-299|NULL|||1|2025-03-01T12:00:00|{}|||A||"
                            "53|"));
    EXPECT_EQ(monitors.get_all_monitors_with_disabled().at(0).notification_settings, "{}");
}

TEST_F(Monitors, NullsAndNonsenseReadAsDefaults)
{
    sql("INSERT INTO monitors (name, monitor_type, created_at, port, interval, method, max_redirects, tags, enabled, "
        "dns_port, dns_record_type, notification_settings) "
        "VALUES ('old', 'Gopher', 't', 'http', NULL, NULL, 'many', NULL, NULL, NULL, NULL, '{broken')");

    EXPECT_EQ(stored(1), (MonitorItem{{.name = "old"}, 1, std::nullopt, true, "t"}));
    EXPECT_THAT(monitors.get_monitor_switches(), ElementsAre(MonitorSwitch{1, true}));
}

TEST_F(Monitors, OnlyAnExactGroupNameFindsAGroup)
{
    groups.add_monitor_group("Web");
    groups.add_monitor_group("");

    for (const char* name : {"", "不显示", "web", "Web ", "Other"}) {
        EXPECT_EQ(stored(monitors.add_monitor_item({{}, name})).group_id, std::nullopt) << name;
    }
}

TEST_F(Monitors, AnUpdateKeepsThePauseTheCreationTimeAndOverridesThatItDoesNotBring)
{
    groups.add_monitor_group("Web");
    const NotificationOverrides overrides{{"taskbar_flash", true}};
    const MonitorId other = monitors.add_monitor_item({FULL});
    const MonitorId id = monitors.add_monitor_item({FULL, "Web", overrides});
    ASSERT_TRUE(monitors.toggle_monitor_enabled(id, false));
    clock.advance(1h);

    ASSERT_TRUE(monitors.update_monitor_item(id, {{.name = "new"}}));
    EXPECT_EQ(stored(id), (MonitorItem{{.name = "new"}, id, std::nullopt, false, "2025-03-01T12:00:00", overrides}));
    EXPECT_EQ(stored(other).name, FULL.name);
    EXPECT_THAT(monitors.get_monitor_switches(), ElementsAre(MonitorSwitch{other, true}, MonitorSwitch{id, false}));

    ASSERT_TRUE(monitors.update_monitor_item(id, {{}, "", NotificationOverrides()}));
    EXPECT_TRUE(stored(id).notification_settings.isEmpty());
}

TEST_F(Monitors, AnUnknownIdIsReportedAndIsNoError)
{
    EXPECT_FALSE(monitors.update_monitor_item(7, {}));
    EXPECT_FALSE(monitors.toggle_monitor_enabled(7, true));
    EXPECT_FALSE(monitors.delete_monitor_item(7));
    EXPECT_FALSE(monitors.delete_monitor_with_history(7));
    EXPECT_FALSE(monitors.get_monitor_by_id(7));
    EXPECT_FALSE(groups.update_monitor_group(7, "x"));
    EXPECT_FALSE(groups.delete_monitor_group(7));
    EXPECT_FALSE(groups.get_monitor_group_by_id(7));
    EXPECT_FALSE(groups.get_monitor_group_by_id(std::nullopt));
}

TEST_F(Monitors, AreListedByNameWithNamesakesInOrderOfAdding)
{
    const GroupId group = groups.add_monitor_group("Web");
    for (const char* name : {"网站", "alpha", "Beta", "alpha"}) {
        monitors.add_monitor_item({{.name = name}, name == QString("alpha") ? "Web" : ""});
    }
    const auto with_id = [](MonitorId id) { return Field(&MonitorItem::id, id); };

    EXPECT_THAT(monitors.get_monitor_items(), ElementsAre(with_id(3), with_id(2), with_id(4), with_id(1)));
    EXPECT_THAT(monitors.get_monitor_items(group), ElementsAre(with_id(2), with_id(4)));
}

TEST_F(Monitors, AreDeletedWithTheirHistoryWhollyOrNotAtAll)
{
    for (int count = 0; count < 2; ++count) {
        const MonitorId id = monitors.add_monitor_item({});
        stores.monitor_history.add_monitor_history_record(id, "status_normal");
        stores.monitor_history.add_monitor_event_record(id, "pause");
    }
    const QString owners = "SELECT id FROM monitors UNION ALL SELECT monitor_id FROM monitor_history "
                           "UNION ALL SELECT monitor_id FROM monitor_events";
    {
        const RefusedWrites refused(stores.database, "monitors");
        EXPECT_THROW(monitors.delete_monitor_with_history(1), StoreError);
    }
    EXPECT_THAT(sql(owners), testing::SizeIs(6));

    EXPECT_TRUE(monitors.delete_monitor_with_history(1));
    EXPECT_THAT(sql(owners), ElementsAre("2", "2", "2"));

    EXPECT_TRUE(monitors.delete_monitor_item(2));
    EXPECT_THAT(sql(owners), ElementsAre("2", "2"));
}

TEST_F(Monitors, GroupNamesAreUniqueExactAndInCodePointOrder)
{
    for (const char* name : {"网站", "alpha", "Beta", "beta"}) {
        groups.add_monitor_group(name, "text");
    }

    EXPECT_THROW(groups.add_monitor_group("alpha"), StoreError);
    EXPECT_THROW(groups.update_monitor_group(1, "alpha"), StoreError);
    EXPECT_THAT(groups.get_monitor_group_names(), ElementsAre("Beta", "alpha", "beta", "网站"));
    EXPECT_EQ(groups.get_monitor_groups().at(0), (MonitorGroup{3, "Beta", "text", "2025-03-01T12:00:00"}));
    EXPECT_FALSE(groups.get_monitor_group_by_name("Alpha"));

    clock.advance(1h);
    EXPECT_TRUE(groups.update_monitor_group(2, "omega"));
    EXPECT_EQ(groups.get_monitor_group_by_name("omega"), (MonitorGroup{2, "omega", "", "2025-03-01T12:00:00"}));
}

TEST_F(Monitors, OutliveTheirGroup)
{
    const GroupId group = groups.add_monitor_group("Web");
    const MonitorId id = monitors.add_monitor_item({FULL, "Web"});

    EXPECT_TRUE(groups.delete_monitor_group(group));

    EXPECT_THAT(groups.get_monitor_groups(), IsEmpty());
    EXPECT_EQ(stored(id), (MonitorItem{FULL, id, std::nullopt, true, "2025-03-01T12:00:00"}));
    EXPECT_GT(groups.add_monitor_group("Web"), group);
}

} // namespace
} // namespace vantrel::test
