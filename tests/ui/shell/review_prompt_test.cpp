/*
 * Checks when the review question is due, how its counters are kept in a JSON file, and what
 * follows from pressing btn_good or btn_bad. Tests prepare the file, run a ReviewState or
 * ReviewPromptManager on it, and often read the result through a fresh ReviewState, which proves
 * that it was saved. The manual clock stands at noon on 1 March 2025, so every date limit is
 * exact.
 */
#include "support/console_capture.h"
#include "support/manual_clock.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/shell/opened_links.h"
#include "ui/shell/review_prompt.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

// Sits exactly on both limits, 5 launches and 900 seconds (15 minutes), so one less of either is
// not due.
constexpr char DUE[] = R"({"launch_count": 5, "total_usage_seconds": 900})";

class Review : public testing::Test {
protected:
    ManualClock clock{QDateTime(QDate(2025, 3, 1), QTime(12, 0))};
    TestTranslator translator;
    QString file = make_temporary_folder() + "/review_config.json";
};

TEST_F(Review, TheFileIsCreatedCountsOnAndKeepsWhatItDoesNotKnow)
{
    file = make_temporary_folder() + "/not/there/yet.json";
    ReviewState(file, clock).update_launch_state();
    EXPECT_EQ(read_file(file).replace("\r\n", "\n"), R"({
  "launch_count": 1,
  "total_usage_seconds": 0,
  "last_prompt_time": "",
  "last_launch_time": "2025-03-01T12:00:00"
})");

    // A usage that is not a number counts as 0, so adding 59 seconds gives 59, while the launches
    // go from 7 to 8.
    write_file(file, R"({"launch_count": 7, "total_usage_seconds": "many", "extra": [1, "two"]})");
    ReviewState state(file, clock);
    state.update_launch_state();
    state.add_usage(59s);
    EXPECT_THAT(QString(read_file(file)),
                testing::AllOf(HasText(R"("launch_count": 8,)"), HasText(R"("total_usage_seconds": 59,)"),
                               HasText(R"("extra": [1,"two"])")));
}

TEST_F(Review, IsDueAfterFiveStartsAndFifteenMinutesAndThirtyDaysAfterAnAnswer)
{
    const auto answered = [](const QByteArray& time) {
        return QByteArray(DUE).replace('}', R"(, "last_prompt_time": ")" + time + "\"}");
    };
    // Thirty days before the clock is 30 January at 12:00, so an answer given then is due again
    // and one given a second later is not. An answer dated in the future holds the question back,
    // an unreadable date does not, and a file cut off midway is not due.
    const std::pair<QByteArray, bool> cases[] = {
        {DUE, true},
        {R"({"launch_count": 4, "total_usage_seconds": 90000})", false},
        {R"({"launch_count": 50, "total_usage_seconds": 899})", false},
        {answered("2025-01-30T12:00:00"), true},
        {answered("2025-01-30T12:00:01"), false},
        {answered("2026-01-01T00:00:00.000001"), false},
        {answered("damaged"), true},
        {R"({"launch_count": 5, "total_usa)", false},
    };
    for (const auto& [content, is_due] : cases) {
        write_file(file, content);
        EXPECT_EQ(ReviewState(file, clock).can_show_prompt(), is_due) << content.toStdString();
    }
}

TEST_F(Review, AnAnswerCountsEvenWhenItCannotBeSaved)
{
    // A plain file stands where the folder should be, so saving fails and the counts and the
    // answer must hold in memory.
    write_file(file, "a file, where a folder is needed");
    const ConsoleCapture console;
    ReviewState state(file + "/review_config.json", clock);
    for (int launch = 0; launch < ReviewState::MIN_LAUNCHES; ++launch) {
        state.update_launch_state();
    }
    state.add_usage(1h);
    EXPECT_TRUE(state.can_show_prompt());
    state.record_answer();
    EXPECT_FALSE(state.can_show_prompt());
    EXPECT_TRUE(console.contains("保存失败"));
}

TEST_F(Review, TheQuestionIsNeverOpenTwiceAndComesBackUntilItIsAnswered)
{
    write_file(file, DUE);
    ReviewPromptManager manager(translator, file, clock);
    {
        const DialogAnswer closes_it([&](QDialog& dialog) {
            save_screenshot(dialog, "review_question");
            const DialogAnswer second;
            manager.show_emotion_dialog(nullptr);
            EXPECT_FALSE(second.was_shown());
        });
        manager.show_emotion_dialog(nullptr);
    }
    // Both are set up beforehand, because btn_bad leads to a second dialog within the same call.
    const DialogAnswer question(press("btn_bad"));
    const DialogAnswer thanks(press("ok_btn"));
    manager.show_emotion_dialog(nullptr);
    EXPECT_THAT(thanks.text(), HasText("Thank you!"));
    EXPECT_FALSE(ReviewState(file, clock).can_show_prompt());
}

TEST_F(Review, APleasedUserIsSentToTheStoreEvenWithoutTranslations)
{
    write_file(file, DUE);
    const Translator empty({}, Language::english);
    const OpenedLinks opened;
    const DialogAnswer question(press("btn_good"));
    ReviewPromptManager(empty, file, clock).show_emotion_dialog(nullptr);

    EXPECT_THAT(question.text(), HasText("很满意"));
#ifndef _WIN32
    // Windows hands the link to its own handler, which no test can watch.
    EXPECT_THAT(opened.urls, testing::ElementsAre(HasText("/store/detail/9QP4TWH2N8XK")));
#endif
    EXPECT_FALSE(ReviewState(file, clock).can_show_prompt());
}

} // namespace
} // namespace vantrel::test
