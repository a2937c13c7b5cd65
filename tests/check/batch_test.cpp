#include "check/network_checker.h"
#include "core/error.h"
#include "support/latch.h"
#include "support/scripted_server.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

class BatchCheck : public testing::Test {
protected:
    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }

    const DozevudAdavaru checker;
    const CheckTarget refusing{"127.0.0.7"};
    const CheckResult refused{"127.0.0.7", STATUS_DOWN, "-", "-"};
};

TEST_F(BatchCheck, ABatchReturnsResultsAsTheyFinish)
{
    Latch others_finished(2);
    const ScriptedServer ssh(22);
    const ScriptedServer late(0, [&](Peer& peer) {
        others_finished.wait();
        script::answer(http_response(200))(peer);
    });
    QList<int> progress;
    const auto on_progress = [&](int percent) {
        progress << percent;
        others_finished.count_down(percent < 100 ? 1 : 0);
    };

    EXPECT_THAT(checker.check_batch_parallel({{"127.0.0.1", "", late.url()}, refusing, refusing}, {}, on_progress),
                ElementsAre(refused, refused, CheckResult{"127.0.0.1", STATUS_UP, "-", STATUS_ACCESSIBLE}));
    EXPECT_THAT(progress, ElementsAre(33, 66, 100));
}

TEST_F(BatchCheck, ProgressIsCutOffNotRounded)
{
    QList<int> progress;
    const auto on_progress = [&](int percent) { progress << percent; };
    EXPECT_THAT(checker.check_batch_parallel({}, {}, on_progress), testing::IsEmpty());
    checker.check_batch_parallel(std::vector(100, refusing), {}, on_progress);

    ASSERT_EQ(progress.size(), 100);
    EXPECT_THAT(progress.sliced(27, 3), ElementsAre(28, 28, 30));
}

TEST_F(BatchCheck, AnErrorInOneCheckBecomesItsRecord)
{
    const ScriptedServer ssh(22);
    const TranslateKey fails_on_up = [](const QString& key) { return key == STATUS_UP ? throw Error("no word") : key; };

    EXPECT_THAT(
        DozevudAdavaru(1).check_batch_parallel({{"127.0.0.1", "22"}, refusing}, fails_on_up),
        ElementsAre(CheckResult{"127.0.0.1", STATUS_DOWN, "-", "status_inaccessible (error: no word)"}, refused));
}

TEST_F(BatchCheck, AnErrorInTheProgressCallbackArrivesAfterEveryCheck)
{
    std::atomic<int> checked = 0;
    const TranslateKey counting = [&](const QString& key) {
        ++checked;
        return key;
    };

    EXPECT_THROW(
        DozevudAdavaru(2).check_batch_parallel(std::vector(50, refusing), counting, [](int) { throw Error("gone"); }),
        Error);
    EXPECT_EQ(checked, 50);
}

TEST_F(BatchCheck, AStoppedBatchReportsNoHostThatItDidNotFinish)
{
    const ScriptedServer ssh(22);
    const ScriptedServer stalling(0, script::stall());
    std::vector targets(5000, CheckTarget{"127.0.0.1", "", stalling.url()});
    targets.front() = refusing;
    std::stop_source stop;

    EXPECT_THAT(DozevudAdavaru(1).check_batch_parallel(
                    targets, {}, [&](int) { stop.request_stop(); }, stop.get_token()),
                ElementsAre(refused));
}

} // namespace
} // namespace vantrel::test
