#include "store/store_test.h"
#include "support/console_capture.h"
#include "support/failing_disk.h"

#include <QFile>

#include <future>

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Queue : public StoreTest {
protected:
    RowTicket check(MonitorId id, const QString& status)
    {
        return stores.monitor_history.queue_monitor_history_record(id, status, {}, {});
    }

    RowTicket event(MonitorId id, const QString& type)
    {
        return stores.monitor_history.queue_monitor_event_record(id, type, type + "|message");
    }

    RowFate fate(const RowTicket& ticket) { return stores.monitor_history.wait_for(ticket, 0ms); }

    QStringList rows()
    {
        stores.monitor_history.wait_until_written();
        return sql("SELECT monitor_id, status, check_time FROM monitor_history ORDER BY id") +
               sql("SELECT monitor_id, event_type, event_time FROM monitor_events ORDER BY id");
    }

    ConsoleCapture console;
    const MonitorId shop = stores.monitors.add_monitor_item({{.name = "Shop"}});
};

TEST_F(Queue, RowsThatMeetALockWaitForItInOrderAndWithTheirOwnTime)
{
    RowTicket first;
    RowTicket orphan;
    RowTicket last;
    {
        const LockedDatabase locked(stores.database, 10min);
        first = check(shop, "status_normal");
        EXPECT_EQ(stores.monitor_history.wait_for(first, 10min), RowFate::waiting);
        clock.advance(1s);
        orphan = check(shop + 1, "status_normal");
        event(shop, "status_change");
        last = check(shop, "status_failure");
        clock.advance(1h);
    }

    EXPECT_THAT(rows(), ElementsAre("1|status_normal|2025-03-01T12:00:00", "1|status_failure|2025-03-01T12:00:01",
                                    "1|status_change|2025-03-01T12:00:01"));
    EXPECT_THAT(sql("SELECT id FROM monitor_history"), ElementsAre("1", "2"));
    EXPECT_EQ(fate(first), RowFate::written);
    EXPECT_EQ(fate(orphan), RowFate::orphaned);
    EXPECT_EQ(fate(last), RowFate::written);
    EXPECT_THAT(console.lines(), IsEmpty());
}

TEST_F(Queue, BeyondTheLimitTheOldestRowsAreDroppedAndCounted)
{
    {
        const LockedDatabase locked(stores.database, 10min);
        const RowTicket oldest = check(shop, "0");
        for (std::size_t row = 1; row < RowQueue::MOST_WAITING + 3; ++row) {
            check(shop, QString::number(row));
        }
        ASSERT_TRUE(wait_until([&] { return fate(oldest) == RowFate::lost; }));
    }

    EXPECT_EQ(rows().size(), RowQueue::MOST_WAITING);
    EXPECT_THAT(sql("SELECT status FROM monitor_history ORDER BY id LIMIT 1"), ElementsAre("3"));
    EXPECT_THAT(console.lines(), ElementsAre(HasText("最早的 3 条已丢弃")));
}

TEST_F(Queue, ARowThatItsStatementRefusesIsDroppedAloneAndTheOthersAreKept)
{
    const RefusedWrites refused(stores.database, "monitor_history", "NEW.status = 'refused'");
    RowTicket refused_row;
    {
        // So that they come in one batch.
        const LockedDatabase locked(stores.database, 10min);
        check(shop, "status_normal");
        refused_row = check(shop, "refused");
        event(shop, "status_change");
        check(shop, "status_failure");
    }
    const RowTicket later = check(shop, "status_normal");

    EXPECT_THAT(rows(), ElementsAre(HasText("|status_normal|"), HasText("|status_failure|"), HasText("|status_normal|"),
                                    HasText("|status_change|")));
    EXPECT_EQ(fate(refused_row), RowFate::lost);
    EXPECT_EQ(fate(later), RowFate::written);
    EXPECT_THAT(console.lines(),
                ElementsAre("[监控记录] 数据库拒绝了监控项 Shop 的一条记录，已丢弃: refused by the test"));
}

TEST_F(Queue, RowsThatTheDiskFailsToWriteWaitInOrderUntilItWritesAgain)
{
    RowTicket failure;
    {
        const FailingDisk disk;
        check(shop, "status_normal");
        clock.advance(1s);
        failure = check(shop, "status_failure");
        event(shop, "status_change");
        EXPECT_EQ(stores.monitor_history.wait_for(failure, 10min), RowFate::waiting);
        // Tried again and again, as a disk may recover at any moment.
        ASSERT_TRUE(wait_until([&] { return disk.failed_writes() >= 3; }));
        EXPECT_EQ(fate(failure), RowFate::waiting);
    }

    EXPECT_THAT(rows(), ElementsAre("1|status_normal|2025-03-01T12:00:00", "1|status_failure|2025-03-01T12:00:01",
                                    "1|status_change|2025-03-01T12:00:01"));
    EXPECT_EQ(fate(failure), RowFate::written);
    EXPECT_THAT(console.lines(),
                ElementsAre("[监控记录] 数据库暂时不能写入，监控记录在内存中等待，约每秒重试一次: disk I/O error",
                            "[监控记录] 数据库已恢复写入，等待的监控记录继续写入"));
}

TEST(QueueOfManyThreads, KeepsTheTimeStampsInTheOrderOfTheRows)
{
    Stores stores(make_temporary_folder() + "/threads.db", real_clock());
    const MonitorId shop = stores.monitors.add_monitor_item({{.name = "Shop"}});
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < 8; ++worker) {
        workers.emplace_back([&] {
            for (int row = 0; row < 200; ++row) {
                stores.monitor_history.queue_monitor_history_record(shop, "status_normal", {}, {});
            }
        });
    }
    workers.clear();
    stores.monitor_history.wait_until_written();

    const QStringList stamps = run_sql(stores.database.path(), "SELECT check_time FROM monitor_history ORDER BY id");
    EXPECT_EQ(stamps.size(), 1600);
    EXPECT_TRUE(std::ranges::is_sorted(stamps));
}

TEST(QueueOnAFullDisk, TheRowsWaitUntilThereIsRoom)
{
    REQUIRE_PRIVATE_NETWORK();
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "Qt starts the program that mounts the small disk with vfork, after which the thread sanitizer "
                    "misses this thread's locks.";
#endif
    const QString folder = make_temporary_folder();
    const SmallDisk disk(folder, 256);
    Stores stores(folder + "/full.db", real_clock());
    const MonitorId shop = stores.monitors.add_monitor_item({{.name = "Shop"}});
    QFile filler(folder + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
    }
    filler.close();

    const RowTicket row = stores.monitor_history.queue_monitor_history_record(shop, "status_normal", 1, "x");
    EXPECT_EQ(stores.monitor_history.wait_for(row, 10min), RowFate::waiting);
    ASSERT_TRUE(filler.remove());

    stores.monitor_history.wait_until_written();
    EXPECT_EQ(stores.monitor_history.wait_for(row, 0ms), RowFate::written);
}

TEST(QueueAtExit, TheWaitingRowsHaveOneMoreSecond)
{
    const struct {
        const char* name;
        std::chrono::milliseconds lock;
        QStringList rows;
        QStringList lines;
    } cases[] = {
        {"a lock that ends in time", 300ms, {"status_normal", "status_failure"}, {}},
        {"a lock that lasts", 2s, {}, {"[监控记录] 退出时仍有 2 条监控记录未能写入数据库，已丢失"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const ConsoleCapture console;
        const QString path = make_temporary_folder() + "/exit.db";
        std::optional<Stores> stores(std::in_place, path, real_clock());
        const MonitorId shop = stores->monitors.add_monitor_item({{.name = "Shop"}});
        Connection holder(path, Connection::Mode::read_write, {});
        holder.execute("BEGIN EXCLUSIVE");
        stores->monitor_history.queue_monitor_history_record(shop, "status_normal", {}, {});
        stores->monitor_history.queue_monitor_history_record(shop, "status_failure", {}, {});

        stores->database.request_stop();
        const auto release = std::async(std::launch::async, [&] {
            std::this_thread::sleep_for(expected.lock);
            holder.execute("ROLLBACK");
        });
        stores.reset();
        release.wait();

        EXPECT_EQ(run_sql(path, "SELECT status FROM monitor_history ORDER BY id"), expected.rows);
        EXPECT_EQ(console.lines(), expected.lines);
    }
}

} // namespace
} // namespace vantrel::test
