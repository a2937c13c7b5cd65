#include "store/turn_lock.h"
#include "support/support.h"

#include <future>

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using Access = TurnLock::Access;

class Turns : public testing::Test {
protected:
    bool take_at_once(Access access) { return turns.acquire(access, {}); }

    std::future<bool> queue_for(Access access, const std::stop_token& stop = {})
    {
        const std::size_t before = turns.waiting();
        auto admitted = std::async(std::launch::async, [this, access, stop] {
            return turns.acquire(access, {real_clock().steady_now() + 30s, stop});
        });
        EXPECT_TRUE(wait_until([&] { return turns.waiting() > before; }));
        return admitted;
    }

    TurnLock turns;
};

TEST_F(Turns, ReadersShareAndAWriterIsAlone)
{
    ASSERT_TRUE(take_at_once(Access::read));
    ASSERT_TRUE(take_at_once(Access::read));
    turns.release(Access::read);
    EXPECT_FALSE(take_at_once(Access::write));
    turns.release(Access::read);

    ASSERT_TRUE(take_at_once(Access::write));
    EXPECT_FALSE(take_at_once(Access::read));
    EXPECT_FALSE(take_at_once(Access::write));
}

TEST_F(Turns, ReadersAndWritersAlternate)
{
    ASSERT_TRUE(take_at_once(Access::read));
    auto first_writer = queue_for(Access::write);
    auto second_writer = queue_for(Access::write);
    auto late_reader = queue_for(Access::read);

    turns.release(Access::read);
    EXPECT_TRUE(first_writer.get());
    EXPECT_EQ(turns.waiting(), 2U);

    turns.release(Access::write);
    EXPECT_TRUE(late_reader.get());
    EXPECT_EQ(turns.waiting(), 1U);

    turns.release(Access::read);
    EXPECT_TRUE(second_writer.get());
}

TEST_F(Turns, AWriterThatGivesUpLetsTheReadersBehindItGo)
{
    std::stop_source stop;
    ASSERT_TRUE(take_at_once(Access::read));
    auto writer = queue_for(Access::write, stop.get_token());
    auto reader = queue_for(Access::read);

    stop.request_stop();

    EXPECT_FALSE(writer.get());
    EXPECT_TRUE(reader.get());
}

} // namespace
} // namespace vantrel::test
