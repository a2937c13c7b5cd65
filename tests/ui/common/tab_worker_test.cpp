/*
 * Runs jobs on a TabWorker and records what it hands back. Progress, results and errors are
 * appended to one list, so their order can be compared as well as their content. The second test
 * replaces a job that is still running and expects nothing from it.
 */
#include "core/clock.h"
#include "core/error.h"
#include "support/latch.h"
#include "support/support.h"
#include "ui/common/tab_worker.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class TabWorkerTest : public testing::Test {
protected:
    template <typename Work>
    void start(Work work)
    {
        worker.start(
            work, [this](const QString& result) { arrived << result; },
            [this](const QString& error) { arrived << "failed: " + error; });
    }

    bool finishes() const
    {
        return wait_until([this] { return !worker.is_running(); });
    }

    // Declared before the worker, and so destroyed after it, because the callbacks write to it. It
    // has no lock and relies on the callbacks running in the test's thread.
    QStringList arrived;
    TabWorker worker{nullptr};
};

TEST_F(TabWorkerTest, DeliversProgressThenTheResultOrTheError)
{
    start([this](const TabWorker::Job& job) {
        job.post([this] { arrived << "50%"; });
        return QString("result");
    });
    ASSERT_TRUE(finishes());
    start([](const TabWorker::Job&) -> QString { throw Error("no route"); });
    ASSERT_TRUE(finishes());

    EXPECT_THAT(arrived, ElementsAre("50%", "result", "failed: no route"));
}

TEST_F(TabWorkerTest, DropsAllThatAReplacedJobYields)
{
    // Makes sure that the old job has posted its progress before it is replaced; otherwise there
    // might be nothing to drop.
    Latch posted(1);
    start([&](const TabWorker::Job& job) {
        job.post([this] { arrived << "old progress"; });
        posted.count_down();
        // Sleeps with the stop token, so that being replaced ends the wait instead of the hour.
        real_clock().sleep_for(1h, job.stop_token());
        return QString("old");
    });
    posted.wait();
    start([](const TabWorker::Job&) { return QString("new"); });
    ASSERT_TRUE(finishes());

    EXPECT_THAT(arrived, ElementsAre("new"));
}

} // namespace
} // namespace vantrel::test
