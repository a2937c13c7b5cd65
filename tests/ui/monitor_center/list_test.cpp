/*
 * Tests the grouped monitor list, the live log and the percent text without the page around them.
 * The list tests share a fixture with a real store, model and view, where the test itself connects
 * the view's signals, as there is no page to do it. Most of them change the store or the model and
 * then compare the visible rows through `ListDriver`. Rows appear at once and uptimes follow, so
 * the order of refreshing, waiting and reading matters. The log tests fill a model to its row
 * limit and look at what stays on top.
 */
#include "list_driver.h"
#include "support/console_capture.h"
#include "support/test_stores.h"
#include "support/test_translator.h"
#include "ui/common/theme.h"
#include "ui/monitor_center/components/monitor_list_widget.h"
#include "ui/monitor_center/components/monitor_log_model.h"
#include "ui/monitor_center/components/percent_text.h"

#include <QAbstractItemModelTester>
#include <QScrollBar>

namespace vantrel::test {
namespace {

using testing::ElementsAre;

// With both groups expanded the rows are 0 Ungrouped, 1 Mail, 2 Web, 3 Blog, 4 Shop. The tests use
// these numbers directly. The members depend on their order: the group and monitors exist before
// the model is filled, and the view sits in its host before `list` looks it up.
class GroupedList : public testing::Test {
protected:
    GroupedList()
    {
        model.refresh_monitor_list({});
        QObject::connect(view, &MonitorListView::group_toggled, &model, &MonitorListModel::toggle_group);
        // Records every reported pick, so that a test can tell a pick from a mere change of the
        // current row, and then selects the monitor in the view.
        QObject::connect(view, &MonitorListView::monitor_clicked, [this](MonitorId id) {
            picked.push_back(id);
            view->set_selected(id);
        });
    }

    TestTranslator translator;
    TestStores stores;
    const GroupId web = stores.groups.add_monitor_group("Web");
    const MonitorId shop = stores.monitors.add_monitor_item({{.name = "Shop"}, "Web"});
    const MonitorId blog = stores.monitors.add_monitor_item({{.name = "Blog"}, "Web"});
    const MonitorId mail = stores.monitors.add_monitor_item({{.name = "Mail"}});

    MonitorListModel model{translator, stores};
    QAbstractItemModelTester tester{&model};
    MonitorListView* view = new MonitorListView(translator, model, 8);
    TabHost host{view, {320, 500}};
    ListDriver list{host};
    std::vector<MonitorId> picked;
};

TEST_F(GroupedList, UptimesArriveAndDotsFollowTheirBars)
{
    // Three normal records out of four give Shop 75%. Blog has no records and counts as 100%, so
    // Web shows their mean, (100 + 75) / 2 = 87.5%.
    for (const char* status : {"status_normal", "status_normal", "status_normal", "status_failure"}) {
        stores.monitor_history.add_monitor_history_record(shop, status);
    }
    model.refresh_monitor_list({{blog, MonitorStatus::normal}});
    // Read through `cell` because `rows` would wait for the uptimes, and this checks the text
    // shown before they arrive.
    EXPECT_EQ(list.cell(4).text(QAccessible::Name), "Shop, Unknown, …");
    EXPECT_THAT(list.rows(),
                ElementsAre("Ungrouped (1), Normal, 100%, expanded", "Mail, Unknown, 100%",
                            "Web (2), Normal, 87.5%, expanded", "Blog, Normal, 100%", "Shop, Unknown, 75%"));

    model.update_statuses({{shop, MonitorStatus::failure}});
    EXPECT_EQ(list.rows()[2], "Web (2), Failure, 87.5%, expanded");

    // One pixel for each percent, eight high.
    const QImage bar = view->viewport()->grab(view->visualRect(model.index_of_monitor(shop))).toImage();
    // The bar starts at x = 15, so 75% ends at x = 90. The points at 85 lie inside it, near its
    // top and bottom, and the one at 92 lies just past its end.
    EXPECT_EQ(bar.pixelColor(15 + 70, 41), theme::ALARM);
    EXPECT_EQ(bar.pixelColor(15 + 70, 46), theme::ALARM);
    EXPECT_EQ(bar.pixelColor(15 + 77, 44), theme::CARD);
}

TEST_F(GroupedList, OnlyTheArrowTogglesAndTheStateSurvivesFiltersAndLanguage)
{
    // The middle of a header is outside its arrow, so all five rows must remain.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model.index(0)).center());
    EXPECT_EQ(model.rowCount(), 5);

    list.click_monitor(mail);
    list.click_arrow(UNGROUPED);
    model.set_filter({.search_text = "shop"});
    model.set_filter({});
    translator.set_language(Language::chinese);
    // Groups are ordered by the name on display: "Ungrouped" comes before "Web", but its Chinese
    // name comes after it. It is still collapsed, so Mail is missing.
    EXPECT_THAT(list.names(), ElementsAre("Web", "Blog", "Shop", "未分组"));

    list.click_arrow(UNGROUPED);
    EXPECT_EQ(list.selected(), mail);
    EXPECT_THAT(picked, ElementsAre(mail));
}

TEST_F(GroupedList, TogglingAllCoversGroupsThatTheFilterHides)
{
    model.toggle_group(web);
    model.set_filter({.search_text = "shop"});
    // Web is collapsed and the filter hides Ungrouped, which is still expanded. Going by the
    // visible group alone would expand everything. Counting the hidden one collapses all, which
    // the true result reports.
    EXPECT_TRUE(model.toggle_all_groups());
    model.set_filter({});
    EXPECT_THAT(list.names(), ElementsAre("Ungrouped", "Web"));

    EXPECT_FALSE(model.toggle_all_groups());
    EXPECT_EQ(model.rowCount(), 5);
}

TEST_F(GroupedList, WorksByKeyboardAndThroughAccessibility)
{
    view->setCurrentIndex(model.index(0));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_THAT(list.names(), ElementsAre("Ungrouped", "Web", "Blog", "Shop"));

    // Ungrouped is collapsed, so three steps down from row 0 end on Shop in row 3. Moving there
    // picks nothing until Return is pressed.
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(view, Qt::Key_Down);
    }
    EXPECT_THAT(picked, testing::IsEmpty());
    QTest::keyClick(view, Qt::Key_Return);

    list.cell(2).actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_THAT(picked, ElementsAre(shop, blog));
    EXPECT_EQ(list.selected(), blog);
}

TEST_F(GroupedList, ARebuildKeepsTheScrollPosition)
{
    for (int number = 0; number < 30; ++number) {
        stores.monitors.add_monitor_item({{.name = QString::number(number)}});
    }
    model.refresh_monitor_list({});
    // Row 1 is current but gets scrolled out of sight, so a rebuild that brought the current row
    // back into view would change the scroll value.
    view->setCurrentIndex(model.index(1));
    // Lays the rows out now. Without it the scroll bar may not have its new range yet and would
    // clamp the 900.
    view->doItemsLayout();
    view->verticalScrollBar()->setValue(900);

    model.refresh_monitor_list({});
    // Waits for the uptimes, so that their arrival is covered as well as the rebuild.
    list.rows();
    EXPECT_EQ(view->verticalScrollBar()->value(), 900);
}

TEST_F(GroupedList, AFailingStoreLeavesWhatIsShown)
{
    const QStringList before = list.rows();
    const ConsoleCapture console;
    const BrokenTable groups(stores.database, "monitor_groups");
    const BrokenTable history(stores.database, "monitor_history");

    // A failed read of the list throws to the caller, while a failed read of the uptimes only ends
    // up on the console. In both cases the old rows and percentages stay.
    EXPECT_THROW(model.refresh_monitor_list({}), StoreError);
    model.set_filter({});
    EXPECT_EQ(list.rows(), before);
    EXPECT_TRUE(console.contains("读取在线率失败"));
}

TEST_F(GroupedList, UptimesThatCouldNotBeReadComeWithTheNextResult)
{
    stores.monitor_history.add_monitor_history_record(shop, "status_failure");
    {
        const ConsoleCapture console;
        const BrokenTable history(stores.database, "monitor_history");
        model.refresh_monitor_list({});
        EXPECT_EQ(list.rows().last(), "Shop, Unknown, …");
    }
    // The table can be read again here, and this update makes up for the uptimes missed above.
    // Shop's one record is a failure, hence 0%.
    model.update_statuses({{shop, MonitorStatus::failure}});
    EXPECT_EQ(list.rows().last(), "Shop, Failure, 0%");

    // From then on a result only recolours.
    stores.monitor_history.add_monitor_history_record(shop, "status_normal");
    // A fresh read would now give 50%, one normal record of two. The row keeps 0% because the
    // uptimes are already known.
    model.update_statuses({{shop, MonitorStatus::normal}});
    EXPECT_EQ(list.rows().last(), "Shop, Normal, 0%");
}

TEST(LiveLog, KeepsTheNewestRowsOnTopInTheLanguageOfTheirTime)
{
    TestTranslator translator;
    MonitorLogModel log(translator);
    for (int number = 0; number < MonitorLogModel::MAX_ROWS; ++number) {
        log.add_monitor_item(QString::number(number), MonitorStatus::normal, {}, {});
    }
    translator.set_language(Language::chinese);
    // This is row 5001, so the oldest one, "0", drops out and "1" becomes the last.
    log.add_monitor_item("Newest", MonitorStatus::failure, {}, "<b>bold</b>");

    EXPECT_EQ(log.rowCount(), 5000);
    EXPECT_EQ(log.index(4999, 0).data().toString(), "1");
    // The status text is fixed when a row is added, so the older rows stay English after the
    // change of language.
    EXPECT_EQ(log.index(1, 1).data().toString(), "Normal");
    EXPECT_EQ(log.index(0, 1).data().toString(), "故障");
    EXPECT_EQ(log.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), theme::ALARM);
    EXPECT_THAT(log.index(0, 3).data(Qt::ToolTipRole).toString(), HasText("&lt;b&gt;"));
}

TEST(LiveLog, StaysOnTheNewestRowsWhenAClickedRowDropsOut)
{
    const TestTranslator translator;
    MonitorLogModel log(translator);
    MonitorListWidget* table = live_log_table(translator, log);
    const TabHost host(table);
    log.add_monitor_item("Clicked", MonitorStatus::normal, {}, {});
    // The click makes this row current. When Qt removes a current row it moves the current index
    // to another one, which could scroll the table away from the top.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(log.index(0, 0)).center());

    // Stops with "Clicked" as the last of 5000 rows, so that the next row added pushes it out.
    while (log.rowCount() < MonitorLogModel::MAX_ROWS) {
        log.add_monitor_item("Later", MonitorStatus::normal, {}, {});
    }
    ASSERT_TRUE(wait_until([&] { return table->verticalScrollBar()->isVisible(); }));
    log.add_monitor_item("Newest", MonitorStatus::normal, {}, {});
    EXPECT_EQ(table->rowAt(0), 0);
}

TEST(PercentText, ShowsADecimalUnlessTheNumberIsWhole)
{
    EXPECT_EQ(percent_text(100), "100%");
    // Rounds to 100 but keeps its decimal, which sets it apart from a true 100%.
    EXPECT_EQ(percent_text(99.96), "100.0%");
    EXPECT_EQ(percent_text(0.4), "0.4%");
}

} // namespace
} // namespace vantrel::test
