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
