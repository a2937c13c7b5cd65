/*
 * Runs a worker pool through task order, stopping and growth. Tasks wait for a worker; when one
 * runs longer than a set time the pool may add a thread, up to a limit, and ends it again after a
 * time without work. Latches, flags and a manual clock bring the pool into a known state before
 * each step is checked.
 */
#include "core/clock.h"
#include "core/error.h"
#include "core/worker_pool.h"
#include "support/console_capture.h"
#include "support/latch.h"
#include "support/manual_clock.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

TEST(WorkerPool, RunsTasksInOrderAndOutlivesOneThatThrows)
{
    const ConsoleCapture console;
    std::vector<int> order;
    // With one worker the tasks run one after another, so order needs no lock and can be read once
    // the pool is idle.
    WorkerPool pool(1);
    pool.submit([&](std::stop_token) { order.push_back(1); });
    pool.submit([](std::stop_token) { throw Error("disk on fire"); });
    pool.submit([&](std::stop_token) { order.push_back(2); });
    pool.wait_until_idle();

    EXPECT_THAT(order, testing::ElementsAre(1, 2));
    EXPECT_TRUE(console.contains("disk on fire"));
}

TEST(WorkerPool, StopInterruptsRunningTasksAndDropsTheRest)
{
    // Declared before the pool, so it is destroyed after the pool whose tasks use it.
    Latch all_workers_busy(3);
    std::atomic<int> started = 0;
    WorkerPool pool(3);
    for (int task = 0; task < 10; ++task) {
        pool.submit([&](std::stop_token stop) {
            ++started;
            all_workers_busy.count_down();
            // false means that the stop cut the sleep short, not that the hour ended.
            EXPECT_FALSE(real_clock().sleep_for(1h, stop));
        });
    }
    // Stopping earlier could catch fewer than three tasks running. Now seven are still queued and
    // must be dropped.
    all_workers_busy.wait();
    pool.stop();

    EXPECT_EQ(started, 3);
    EXPECT_FALSE(pool.submit([](std::stop_token) {}));
}

TEST(WorkerPool, TasksThatTurnSlowLetTheOthersPassUpToALimit)
{
    std::atomic<bool> released = false;
    std::atomic<int> blocked = 0;
    const auto block = [&](std::stop_token) {
        ++blocked;
        while (!released) {
            std::this_thread::sleep_for(1ms);
        }
        --blocked;
    };
    // One worker and one extra thread: the quick task gets past the first block on the extra one,
    // the second block then fills it, and the last task must wait.
    WorkerPool pool(1, WorkerPool::SlowTasks{.after = 20ms, .most = 1});

    pool.submit(block);
    std::atomic<bool> quick_done = false;
    pool.submit([&](std::stop_token) { quick_done = true; });
    EXPECT_TRUE(wait_until([&] { return quick_done.load(); }));

    pool.submit(block);
    ASSERT_TRUE(wait_until([&] { return blocked == 2; }));
    std::atomic<int> blocked_beside = -1;
    pool.submit([&](std::stop_token) { blocked_beside = blocked.load(); });
    // Long enough for a third thread, had the limit allowed one.
    std::this_thread::sleep_for(200ms);
    released = true;
    pool.wait_until_idle();
    // -1 would mean that the task did not run, 2 that it ran beside both blocked ones on a third
    // thread.
    EXPECT_THAT(blocked_beside.load(), testing::AllOf(testing::Ge(0), testing::Lt(2)));
}

TEST(WorkerPool, ThreadsBeyondTheNumberOfWorkersEndAfterAMinuteWithoutWork)
{
    ManualClock clock;
    std::atomic<bool> released = false;
    std::atomic<int> blocked = 0;
    WorkerPool pool(1, WorkerPool::SlowTasks{.after = 1s, .most = 2}, clock);
    for (int task = 0; task < 3; ++task) {
        pool.submit([&](std::stop_token) {
            ++blocked;
            EXPECT_TRUE(wait_until([&] { return released.load(); }));
        });
    }
    for (int running = 1; running < 3; ++running) {
        // The clock may move once the pool's own wait on it has begun; a step made before that
        // would not count towards the time after which the task is slow.
        ASSERT_TRUE(wait_until([&] { return blocked == running && clock.sleepers() == 1; }));
        clock.advance(1s);
    }
    ASSERT_TRUE(wait_until([&] { return blocked == 3; }));
    released = true;
    pool.wait_until_idle();

    // One second short of the spare time all three threads must still be there; the next second
    // ends the two extra ones.
    clock.advance(WorkerPool::SPARE_TIME - 1s);
    ASSERT_TRUE(wait_until([&] { return clock.sleepers() == 1; }));
    EXPECT_EQ(pool.thread_count(), 3U);
    clock.advance(1s);
    EXPECT_TRUE(wait_until([&] { return pool.thread_count() == 1; }));

    std::atomic<bool> done = false;
    // The worker that remains must still take tasks.
    pool.submit([&](std::stop_token) { done = true; });
    pool.wait_until_idle();
    EXPECT_TRUE(done);
}

} // namespace
} // namespace vantrel::test
