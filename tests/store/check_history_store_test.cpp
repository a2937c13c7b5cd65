#include "store/store_test.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

QStringList targets(const std::vector<CheckHistoryRecord>& records)
{
    QStringList result;
    for (const CheckHistoryRecord& record : records) {
        result.append(record.ip);
    }
    return result;
}

class CheckHistory : public StoreTest {
protected:
    CheckHistoryStore& history = stores.check_history;
};

TEST_F(CheckHistory, KeepsRecordsAsTheyWereGiven)
{
    EXPECT_EQ(history.add_check_record({"127.0.0.1", "通", "80（开放）", ""}), 1);
    clock.advance(250us);
    history.add_batch_check_records({{"http://a", "-", "-", "status_accessible", 1.5, "80", "http://b", "linux"}},
                                    check_type::BATCH_URL);

    EXPECT_THAT(
        history.get_check_history(),
        ElementsAre(CheckHistoryRecord{2, "http://a", "-", "-", "status_accessible", "2025-03-01T12:00:00.000250", 1.5,
                                       "80", "http://b", "batch_url", "linux"},
                    CheckHistoryRecord{1, "127.0.0.1", "通", "80（开放）", "", "2025-03-01T12:00:00"}));
    EXPECT_THAT(sql("SELECT * FROM check_history WHERE id = 1"),
                ElementsAre("1|127.0.0.1|通|80（开放）||2025-03-01T12:00:00|NULL|NULL|NULL|quick|unknown"));
}

TEST_F(CheckHistory, ABatchIsStoredWhollyOrNotAtAll)
{
    sql("CREATE TRIGGER refuse BEFORE INSERT ON check_history WHEN NEW.ip = 'c' BEGIN SELECT RAISE(FAIL, 'no'); END");

    EXPECT_THROW(history.add_batch_check_records({{"a"}, {"b"}, {"c"}}), StoreError);
    history.add_batch_check_records({});

    EXPECT_EQ(history.count_check_history(), 0);
}

TEST_F(CheckHistory, PagesOfEqualTimeStampsNeitherRepeatNorSkip)
{
    history.add_batch_check_records({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});

    EXPECT_THAT(targets(history.get_check_history(3, 0)), ElementsAre("e", "d", "c"));
    EXPECT_THAT(targets(history.get_check_history(3, 3)), ElementsAre("b", "a"));
    EXPECT_THAT(history.get_check_history(3, 5), IsEmpty());
    EXPECT_THAT(targets(history.search_by_ip("", 2)), ElementsAre("e", "d"));
}

TEST_F(CheckHistory, PageAndCountFollowTheSameFilter)
{
    sql("INSERT INTO check_history (ip, check_time) VALUES ('10.0.0.1', '2024-04-30T10:00:00'), "
        "('192.168.10.0', '2024-05-01T23:59:59'), ('http://axb', '2024-05-01T23:59:59.250000')");
    const std::vector<std::pair<CheckHistoryFilter, QStringList>> cases{
        {{}, {"http://axb", "192.168.10.0", "10.0.0.1"}},
        {{.ip_filter = "10.0"}, {"192.168.10.0", "10.0.0.1"}},
        {{.ip_filter = "A_B"}, {"http://axb"}},
        {{.ip_filter = "' OR '1'='1"}, {}},
        {{.start_time = "2024-05-01"}, {"http://axb", "192.168.10.0"}},
        {{.end_time = "2024-05-01T23:59:59"}, {"192.168.10.0", "10.0.0.1"}},
        {{"1", "2024-04-30T10:00:00", "2024-05-01"}, {"10.0.0.1"}},
    };

    for (const auto& [filter, expected] : cases) {
        EXPECT_EQ(targets(history.get_check_history(100, 0, filter)), expected);
        EXPECT_EQ(history.count_check_history(filter), expected.size());
    }
}

TEST_F(CheckHistory, DeletingSaysHowMuchWentAndFreesNoId)
{
    history.add_batch_check_records({{"a"}, {"b"}, {"c"}});

    EXPECT_TRUE(history.delete_check_record(2));
    EXPECT_FALSE(history.delete_check_record(2));
    EXPECT_EQ(history.clear_check_history(), 2);
    EXPECT_EQ(history.clear_check_history(), 0);
    EXPECT_EQ(history.add_check_record({"d"}), 4);
}

TEST_F(CheckHistory, StatisticsCountTargetsAndFailures)
{
    EXPECT_EQ(history.get_check_statistics(), CheckStatistics{});

    history.add_batch_check_records(
        {{"a", "status_down"}, {"a", "status_up", "", "Inaccessible (404)"}, {"b", "不通"}});
    EXPECT_EQ(history.get_check_statistics(), (CheckStatistics{3, 2, 2, 33.33}));
}

} // namespace
} // namespace vantrel::test
