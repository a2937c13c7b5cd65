/*
 * Drives the history panel against a real database and a clock that moves only when a test
 * advances it. Tests add records, reload or click, and read the page label and the cards back.
 * Deleting, clearing and showing details open dialogs, which answer() handles through a function
 * given before the click. The default date range depends on the clock, so advancing it changes
 * which records are listed as well as their times.
 */
#include "support/console_capture.h"
#include "support/manual_clock.h"
#include "support/test_stores.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/common/theme.h"
#include "ui/history_panel/history_panel.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QTest>

namespace vantrel::test {
namespace {

using testing::ElementsAre;

class HistoryTab : public testing::Test {
protected:
    /// "10.0.0.1" and so on, the last one newest.
    void add_hosts(int count)
    {
        for (int last = 1; last <= count; ++last) {
            // Gives each record a time of its own, without which "newest first" would not settle
            // their order.
            clock.advance(std::chrono::seconds(1));
            history.add_check_record({"10.0.0." + QString::number(last), "Up", "22（status_open）", "-"},
                                     check_type::BATCH_IP);
        }
        panel->load_history();
    }

    QStringList targets()
    {
        QStringList shown;
        for (qsizetype index = 0; index < cards.count(); ++index) {
            shown << visible_texts(cards.reveal(index)).first().section(u' ', 1);
        }
        return shown;
    }

    /// Clicks the button, and lets the handler answer the dialog that opens. Returns the dialog's text.
    static QString answer(const QWidget& parent, const QString& button, const std::function<void(QDialog&)>& handler)
    {
        // Must exist before the click, or nothing would be there to answer the dialog.
        const DialogAnswer dialog(handler);
        click(parent, button);
        EXPECT_TRUE(wait_until([&] { return dialog.was_shown(); }));
        return dialog.text();
    }

    bool can(const QString& button) const { return child(*panel, button).isEnabled(); }

    // The order of the members matters: the stores and the panel are built with the clock, and the
    // references at the end are looked up in the finished panel.
    ManualClock clock{QDateTime(QDate(2025, 3, 1), QTime(12, 0))};
    TestTranslator translator;
    TestStores stores{clock};
    CheckHistoryStore& history = stores.check_history;
    HistoryPanel* panel = new HistoryPanel(translator, history, clock);
    TabHost host{panel};
    CardView& cards = child<CardView>(*panel, "scroll_area");
    QLabel& page = child<QLabel>(*panel, "page_label");
};

TEST_F(HistoryTab, PagesNewestFirstAndAFilterGoesBackToTheFirstPage)
{
    EXPECT_EQ(page.text(), "Page 1 of 1 (0 in total)");
    // At 20 cards a page, 41 records make pages of 20, 20 and 1.
    add_hosts(41);
    EXPECT_EQ(targets().size(), 20);
    EXPECT_EQ(targets().first(), "10.0.0.41");
    EXPECT_FALSE(can("prev_btn"));

    click(*panel, "next_btn");
    // The widget found near the top left corner must be the new page's first card, not one left
    // over from the page before.
    EXPECT_EQ(child(cards, "cards_container").childAt(15, 15), &cards.reveal(0));
    click(*panel, "next_btn");
    EXPECT_THAT(targets(), ElementsAre("10.0.0.1"));
    EXPECT_FALSE(can("next_btn"));
    click(*panel, "prev_btn");
    translator.set_language(Language::chinese);
    EXPECT_EQ(page.text(), "第 2 / 3 页 (共 41 条)");
    EXPECT_THAT(visible_texts(cards.reveal(0)), testing::Contains("🌐 网络状态: 通"));

    // The blanks around the text are ignored, so all 41 records still match. Only the page
    // changes, from 2 back to 1.
    type_text(child(*panel, "filter_ip_input"), " 10.0 ");
    EXPECT_EQ(page.text(), "第 1 / 3 页 (共 41 条)");
    type_text(child(*panel, "filter_ip_input"), ".4");
    // The filter matches anywhere in the address, so ".4" finds 4, 40 and 41.
    EXPECT_THAT(targets(), ElementsAre("10.0.0.41", "10.0.0.40", "10.0.0.4"));
}

TEST_F(HistoryTab, TheDatesIncludeTheirWholeDays)
{
    // Each time lies directly on one side of a midnight. With the clock at 1 March the range runs
    // from 1 February to the end of 1 March, so only the two in the middle are listed. The time
    // also serves as the address, to show which records came through.
    for (const char* time :
         {"2025-01-31T23:59:59.999999", "2025-02-01T00:00:00", "2025-03-01T23:59:59.999999", "2025-03-02T00:00:00"}) {
        run_sql(stores.database.path(), "INSERT INTO check_history (ip, check_time) VALUES (?, ?)", {time, time});
    }
    click(*panel, "refresh_btn");
    EXPECT_THAT(targets(), ElementsAre("2025-03-01T23:59:59.999999", "2025-02-01T00:00:00"));

    child<QDateEdit>(*panel, "end_date_edit").setDate({2025, 3, 2});
    EXPECT_EQ(cards.count(), 3);
    // A start after the end gives an empty list, not an error.
    child<QDateEdit>(*panel, "start_date_edit").setDate({2025, 3, 3});
    EXPECT_EQ(page.text(), "Page 1 of 1 (0 in total)");
}

TEST_F(HistoryTab, TheEndDateFollowsTodayUnlessTheUserHasChosenAnotherDay)
{
    auto& end_date = child<QDateEdit>(*panel, "end_date_edit");
    const auto check_on_the_next_day = [&] {
        clock.advance(std::chrono::days(1));
        add_hosts(1);
    };
    add_hosts(21);
    click(*panel, "next_btn");
    check_on_the_next_day();
    check_on_the_next_day();
    EXPECT_EQ(end_date.date(), QDate(2025, 3, 3));
    // Both later records are counted, so the end date moved along with the clock. Unlike a change
    // by the user, this must not leave the second page.
    EXPECT_EQ(page.text(), "Page 2 of 2 (23 in total)");

    end_date.setDate({2025, 3, 2});
    check_on_the_next_day();
    // The end stays at 2 March: 21 records from the first day and one from the second. Those of 3
    // and 4 March are left out.
    EXPECT_EQ(page.text(), "Page 1 of 2 (22 in total)");

    // The clock stands at 4 March, so this picks today, and the date follows the clock again. On 5
    // March all 25 records are listed.
    end_date.setDate({2025, 3, 4});
    check_on_the_next_day();
    EXPECT_EQ(page.text(), "Page 1 of 2 (25 in total)");
}

TEST_F(HistoryTab, DeletingTheOnlyCardOfTheLastPageShowsThePageBefore)
{
    add_hosts(21);
    click(*panel, "next_btn");
    answer(cards.reveal(0), "delete_btn", [](QDialog& box) {
        // Return presses the default button, which must not be the one that deletes. The box
        // closes and the record is still counted.
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_FALSE(box.isVisible());
    });
    EXPECT_EQ(page.text(), "Page 2 of 2 (21 in total)");

    answer(cards.reveal(0), "delete_btn", press("yes_btn"));
    EXPECT_EQ(page.text(), "Page 1 of 1 (20 in total)");
    EXPECT_EQ(targets().last(), "10.0.0.2");
}

TEST_F(HistoryTab, ClearingDeletesWhatTheFilterHidesToo)
{
    add_hosts(3);
    // Leaves one card on screen, while clearing must remove all three records.
    type_text(child(*panel, "filter_ip_input"), ".2");
    answer(*panel, "danger", press("no_btn"));
    EXPECT_EQ(history.count_check_history(), 3);

    answer(*panel, "danger", press("yes_btn"));
    EXPECT_EQ(history.count_check_history(), 0);
    EXPECT_EQ(cards.count(), 0);
}

TEST_F(HistoryTab, AReloadUnderAnOpenDialogKeepsTheRecordThatWasMeant)
{
    add_hosts(2);
    const auto reload_then_press = [this](const QString& button) {
        return [this, button](QDialog& dialog) {
            history.add_check_record({"newer", "Up", "-", "-"}, check_type::BATCH_IP);
            panel->load_history();
            // Destroys at once any widgets that the reload left to deleteLater(), the clicked card
            // among them if it was replaced. A handler that still read from that card after the
            // dialog would be caught here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            click(dialog, button);
        };
    };
    clock.advance(std::chrono::seconds(1));
    EXPECT_THAT(answer(cards.reveal(0), "detail_btn", reload_then_press("ok_btn")), HasText("10.0.0.2"));
    answer(cards.reveal(1), "delete_btn", reload_then_press("yes_btn"));
    EXPECT_THAT(targets(), ElementsAre("newer", "newer", "10.0.0.1"));
}

TEST_F(HistoryTab, AStoreFailureLeavesTheListAsItWasAndPrintsALine)
{
    add_hosts(21);
    const ConsoleCapture console;
    {
        // The table is broken only within this block, so the refresh further down works again.
        const BrokenTable broken(stores.database, "check_history");
        click(*panel, "next_btn");
        answer(cards.reveal(0), "delete_btn", press("yes_btn"));
        answer(*panel, "danger", press("yes_btn"));
    }
    // One line for each failed action: turning the page, deleting and clearing.
    EXPECT_EQ(console.lines().size(), 3);
    EXPECT_EQ(cards.count(), 20);
    click(*panel, "refresh_btn");
    EXPECT_EQ(page.text(), "Page 1 of 2 (21 in total)");
}

TEST_F(HistoryTab, TheCalendarOpensWithTheWeekendInTheThemesColour)
{
    auto& start_date = child<QDateEdit>(*panel, "start_date_edit");
    // Five pixels from the right edge lies the arrow that opens the calendar; a click further left
    // would only place the cursor.
    QTest::mouseClick(&start_date, Qt::LeftButton, {}, {start_date.width() - 5, start_date.height() / 2});
    ASSERT_TRUE(wait_until([] { return QApplication::activePopupWidget() != nullptr; }));
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        // Qt has a weekend colour of its own, so the theme's has to be set on the calendar for
        // each of the two days.
        EXPECT_EQ(start_date.calendarWidget()->weekdayTextFormat(day).foreground().color(), theme::WARNING);
    }
    QApplication::activePopupWidget()->close();
}

TEST_F(HistoryTab, AHiddenTabLoadsWhenItIsShown)
{
    host.hide();
    add_hosts(1);
    // Loading a hidden tab is put off, although load_history() was called; showing the tab makes
    // up for it.
    EXPECT_EQ(cards.count(), 0);
    host.show();
    EXPECT_THAT(targets(), ElementsAre("10.0.0.1"));
}

TEST_F(HistoryTab, TheDetailShowsTheStoredTextsLiterally)
{
    add_hosts(1);
    clock.advance(std::chrono::seconds(1));
    history.add_check_record({"10.0.0.7", "通", "22（status_open），80（status_closed）", "不可访问 (连接超时)"});
    // Leaves the record at 12:00:02.000250, later than the one before and therefore first in the
    // list. The detail shows the time without the fraction.
    clock.advance(std::chrono::microseconds(250));
    history.add_check_record({"http://a.example/<b>x", "-", "-", "status_accessible (cert_valid|9|2025-03-10|<i>A)"},
                             check_type::BATCH_URL);
    panel->load_history();
    save_screenshot(host, "history_en");

    const QString text =
        answer(cards.reveal(0), "detail_btn", [](QDialog& dialog) { save_screenshot(dialog, "history_detail"); });
    // Unlike the card, the detail doesn't translate or reformat the states: the certificate's
    // fields appear as stored, and the tags as plain characters.
    EXPECT_THAT(text.split(u'\n'),
                ElementsAre("📋 批量网址检测详情 - http://a.example/<b>x", "IP / URL: http://a.example/<b>x",
                            "Check time: 2025-03-01T12:00:02", "Network status: -", "Port status: -",
                            "URL status: status_accessible (cert_valid|9|2025-03-10|<i>A)", "OK"));
    translator.set_language(Language::chinese);
    cards.reveal(1);
    save_screenshot(host, "history_zh");
}

} // namespace
} // namespace vantrel::test
