#include "store/store_test.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace vantrel::test {
namespace {

using testing::ElementsAre;

TEST(Durability, AKilledWriterLosesNoRowThatItHadConfirmed)
{
    constexpr int KILLS = 25;
    const QString path = make_temporary_folder() + "/killed.db";
    void* shared =
        mmap(nullptr, sizeof(std::atomic<qint64>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto& last_confirmed = *new (shared) std::atomic<qint64>(0);
    std::mt19937 random(std::random_device{}());

    for (int round = 0; round < KILLS; ++round) {
        const qint64 before = last_confirmed;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            [&]() noexcept {
                Stores stores(path, real_clock());
                for (;;) {
                    last_confirmed = stores.monitor_history.add_monitor_history_record(1, "status_normal");
                }
            }();
        }
        EXPECT_TRUE(wait_until([&] { return last_confirmed > before; }));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const qint64 confirmed = last_confirmed;
        ASSERT_THAT(run_sql(path, "PRAGMA integrity_check"), ElementsAre("ok"));
        ASSERT_THAT(run_sql(path, "SELECT COUNT(*) FROM monitor_history WHERE id <= ?", {confirmed}),
                    ElementsAre(QString::number(confirmed)));
    }
    munmap(shared, sizeof(std::atomic<qint64>));
}

TEST(Durability, AProcessKilledWhileItWritesItsQueueLosesNoRowThatWasWritten)
{
    constexpr int KILLS = 10;
    constexpr int ROWS = 20000;
    const QString path = make_temporary_folder() + "/queued.db";
    const MonitorId shop = Stores(path, real_clock()).monitors.add_monitor_item({{.name = "Shop"}});
    struct Shared {
        std::atomic<bool> ready;
        std::atomic<bool> locked;
        std::atomic<bool> queued;
        std::atomic<int> last_written;
    };
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto& shared = *new (memory) Shared{};
    std::mt19937 random(std::random_device{}());

    for (int round = 0; round < KILLS; ++round) {
        shared.ready = shared.locked = shared.queued = false;
        shared.last_written = 0;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            [&]() noexcept {
                Stores stores(path, real_clock());
                shared.ready = true;
                while (!shared.locked) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                std::vector<RowTicket> tickets;
                for (int row = 1; row <= ROWS; ++row) {
                    tickets.push_back(stores.monitor_history.queue_monitor_history_record(shop, "status_normal", row,
                                                                                          QString::number(round)));
                }
                shared.queued = true;
                for (int row = 1; row <= ROWS; ++row) {
                    while (stores.monitor_history.wait_for(tickets[row - 1], std::chrono::hours(1)) !=
                           RowFate::written) {
                    }
                    shared.last_written = row;
                }
                for (;;) {
                    pause();
                }
            }();
        }
        // Another program's lock makes the rows queue up; they are written once it ends.
        ASSERT_TRUE(wait_until([&] { return shared.ready.load(); }));
        Connection holder(path, Connection::Mode::read_write, {});
        holder.execute("BEGIN EXCLUSIVE");
        shared.locked = true;
        ASSERT_TRUE(wait_until([&] { return shared.queued.load(); }));
        holder.execute("ROLLBACK");
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 50000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const int written = shared.last_written;
        ASSERT_THAT(run_sql(path, "PRAGMA integrity_check"), ElementsAre("ok"));
        const QStringList stored = run_sql(
            path, "SELECT response_time FROM monitor_history WHERE message = ? ORDER BY id", {QString::number(round)});
        ASSERT_GE(stored.size(), written);
        for (int row = 0; row < stored.size(); ++row) {
            ASSERT_EQ(stored[row].toDouble(), row + 1) << "the rows are written in order";
        }
    }
    munmap(memory, sizeof(Shared));
}

TEST(Durability, AFullDiskIsAnErrorAndTheOldRowsStay)
{
    REQUIRE_PRIVATE_NETWORK();
    constexpr int FAR_TOO_MANY = 1000;
    const QString folder = make_temporary_folder();
    const SmallDisk disk(folder, 256);
    Stores stores(folder + "/full.db", real_clock());

    std::size_t confirmed = 0;
    const auto fill = [&] {
        for (; confirmed < FAR_TOO_MANY; ++confirmed) {
            stores.monitor_history.add_monitor_history_record(1, "status_normal", 1, QString(2000, u'x'));
        }
    };
    EXPECT_THAT(fill, testing::ThrowsMessage<StoreError>("database or disk is full"));

    EXPECT_GT(confirmed, 0U);
    EXPECT_EQ(stores.monitor_history.get_monitor_history_records(1, FAR_TOO_MANY).size(), confirmed);
    EXPECT_THAT(run_sql(stores.database.path(), "PRAGMA integrity_check"), ElementsAre("ok"));
    EXPECT_NO_THROW(Stores(stores.database.path(), real_clock()));
}

TEST(Durability, AReadOnlyFileStillOpensSoThatItsMonitorsAreWatched)
{
    REQUIRE_PRIVATE_NETWORK();
    const QString folder = make_temporary_folder();
    const SmallDisk disk(folder, 256);
    const QString path = folder + "/read_only.db";
    Stores(path, real_clock()).monitors.add_monitor_item({{.name = "Shop"}});
    run_program("mount", {"-o", "remount,bind,ro", debian_path(folder)});

    Stores stores(path, real_clock());

    EXPECT_EQ(stores.monitors.get_monitor_items().size(), 1U);
    EXPECT_THROW(stores.monitor_history.add_monitor_history_record(1, "status_normal"), StoreError);
    EXPECT_FALSE(stores.notification_config.save_notification_config({}));
}

} // namespace
} // namespace vantrel::test
