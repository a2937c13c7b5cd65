#include "store/store_test.h"

#include <QDir>
#include <QFileInfo>

#include <future>

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using Kind = StoreError::Kind;

class Database : public StoreTest {
protected:
    qint64 add_row() { return stores.monitor_history.add_monitor_history_record(1, "status_normal"); }

    // Starts a write that has to wait, and returns once it visibly does.
    std::future<qint64> start_blocked_write(const std::stop_token& stop = {})
    {
        auto write = std::async(std::launch::async, [this, stop] {
            const StoreStopScope scope(stop);
            return add_row();
        });
        EXPECT_EQ(write.wait_for(50ms), std::future_status::timeout);
        return write;
    }
};

TEST_F(Database, AWriteWaitsForAnotherProcessButNotBeyondTheLimit)
{
    std::future<qint64> write;
    {
        const LockedDatabase locked(stores.database, 30s);
        write = start_blocked_write();
    }
    EXPECT_EQ(write.get(), 1);

    const LockedDatabase locked(stores.database, 30ms);
    EXPECT_THAT([&] { add_row(); }, fails_as(Kind::busy));
}

TEST_F(Database, AStopRequestEndsTheWaitForTheFileAndForTheTurn)
{
    std::stop_source worker;
    {
        const LockedDatabase locked(stores.database, 30s);
        auto first = start_blocked_write().share();
        auto second = start_blocked_write(worker.get_token()).share();

        worker.request_stop();
        EXPECT_THAT([&] { second.get(); }, fails_as(Kind::stopped));
        EXPECT_EQ(first.wait_for(0s), std::future_status::timeout);

        stores.database.request_stop();
        EXPECT_THAT([&] { first.get(); }, fails_as(Kind::stopped));
    }
    EXPECT_EQ(add_row(), 1);
}

TEST_F(Database, ASaveThatReportsByAFlagStillThrowsWhenOpeningOrCommittingFails)
{
    const auto save = [&] { stores.input_history.save_input_history(field_type::IP, "127.0.0.1"); };
    stores.database.set_wait_limit(0s);
    {
        Connection reader(stores.database.path(), Connection::Mode::read_only, {});
        reader.execute("BEGIN");
        reader.count("SELECT COUNT(*) FROM input_history");
        EXPECT_THAT(save, fails_as(Kind::commit));
    }
    EXPECT_THAT(sql("SELECT * FROM input_history"), testing::IsEmpty());

    QFileInfo(stores.database.path()).dir().removeRecursively();
    EXPECT_THAT(save, fails_as(Kind::open));
}

TEST_F(Database, FiftyWritersAndSomeReadersLoseNothing)
{
    constexpr int WRITERS = 50;
    constexpr int ROWS_EACH = 4;
    constexpr int READERS = 4;

    std::atomic<bool> done = false;
    std::vector<std::future<void>> readers;
    for (MonitorId id = 1; id <= READERS; ++id) {
        readers.push_back(std::async(std::launch::async, [&, id] {
            for (qint64 seen = 0; !done;) {
                const qint64 checks = stores.monitor_history.get_monitor_statistics_data(id).total_checks;
                EXPECT_GE(checks, seen);
                seen = checks;
            }
        }));
    }
    std::vector<std::future<void>> writers;
    for (MonitorId id = 1; id <= WRITERS; ++id) {
        writers.push_back(std::async(std::launch::async, [&, id] {
            for (int row = 0; row < ROWS_EACH; ++row) {
                stores.monitor_history.add_monitor_history_record(id, "status_normal", row);
            }
        }));
    }

    for (auto& writer : writers) {
        EXPECT_NO_THROW(writer.get());
    }
    done = true;
    for (auto& reader : readers) {
        EXPECT_NO_THROW(reader.get());
    }
    EXPECT_EQ(sql("SELECT DISTINCT monitor_id, response_time FROM monitor_history").size(), WRITERS * ROWS_EACH);
}

} // namespace
} // namespace vantrel::test
