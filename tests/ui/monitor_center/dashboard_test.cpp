/*
 * Drives the full-screen dashboard as a user would, by button, mouse and key. Each test opens the
 * page and then the dashboard, and where results are needed it runs a check pass by hand and
 * compares cards, log and rows. Check results, the sliding bar and the deletion of a closed window
 * arrive through the event loop, so they are polled rather than read at once.
 */
#include "page_fixture.h"
#include "support/scripted_server.h"

#include <QWindow>

namespace vantrel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Dashboard : public PageFixture {
protected:
    // Some tests close the last visible window, at which Qt would by default end the application.
    Dashboard() { QApplication::setQuitOnLastWindowClosed(false); }

    // Needs the page, so open() has to come first. A window that is missing or not exposed ends
    // the test by an exception, since a reference cannot stand for it.
    QWidget& open_dashboard()
    {
        click(*page, "fullscreen_btn");
        QWidget* window = open_window("FullscreenMonitorWindow");
        if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
            throw std::runtime_error("The dashboard did not open");
        }
        return *window;
    }

    // isHidden() reads the button's own flag and, unlike isVisible(), does not depend on whether
    // its parents are shown.
    bool offers_dashboard() const { return !child(*page, "fullscreen_btn").isHidden(); }

    const MonitorId shop = add(tcp_monitor("Monitor Log DB", 8080));
};

TEST_F(Dashboard, CardsAndLogAreLiveAndTheUnfilteredListIsASnapshot)
{
    std::optional<ScriptedServer> server(std::in_place, 8080);
    open();
    run_pass();
    EXPECT_SOON(cards(*page), "1 0 0 0 0");
    click(*page, "search_btn");
    type_text(child(*page, "search_edit"), "nothing");

    QWidget& dashboard = open_dashboard();
    const ListDriver bars(dashboard);
    EXPECT_FALSE(offers_dashboard());
    EXPECT_EQ(cards(dashboard), "1 0 0 0 0");
    EXPECT_THAT(bars.rows(), Contains("Monitor Log DB, Normal, 100%"));

    // Without a server on the port the next pass fails. The cards and the log follow at once,
    // newest entry first, while the row keeps what it said when the dashboard opened.
    server.reset();
    run_pass();
    EXPECT_SOON(cards(dashboard), "0 1 0 0 0");
    EXPECT_THAT(log(dashboard), ElementsAre(HasText("|Failure|"), HasText("|Normal|")));
    EXPECT_THAT(bars.rows(), Contains("Monitor Log DB, Normal, 100%"));

    bars.click_arrow(UNGROUPED);
    bars.click_arrow(UNGROUPED);
    translator.set_language(Language::chinese);
    // The row has caught up: one success in two checks gives 50%.
    EXPECT_THAT(bars.rows(), Contains("Monitor Log DB, 故障, 50%"));
    EXPECT_EQ(dashboard.windowTitle(), "澜丘星测 · 监控中心");
    EXPECT_THAT(visible_texts(dashboard), testing::IsSupersetOf({"📈 监控列表", "📊 状态速览", "🔍 监控日志"}));
}

TEST_F(Dashboard, AClickOnAMonitorLeadsToItsDetailsOnThePage)
{
    open();
    const QPointer dashboard = &open_dashboard();
    const ListDriver bars(*dashboard);
    EXPECT_THAT(bars.rows(), Contains(HasText("Monitor Log DB, Unknown")));
    bars.click_monitor(shop);

    EXPECT_SOON(list->selected(), shop);
    EXPECT_TRUE(child(*page, "back_btn").isVisible());
    EXPECT_TRUE(offers_dashboard());
    EXPECT_TRUE(wait_until([&] { return dashboard.isNull(); }));
}

TEST_F(Dashboard, HasClosedBeforeAFailedPickIsReported)
{
    open();
    const ListDriver bars(open_dashboard());
    // The row stays on the dashboard, so the click picks a monitor that the store no longer has.
    stores.monitors.delete_monitor_with_history(shop);
    const DialogAnswer error([](QDialog& dialog) {
        EXPECT_EQ(open_window("FullscreenMonitorWindow"), nullptr);
        dialog.accept();
    });
    bars.click_monitor(shop);

    EXPECT_SOON(error.text(), testing::Ne(""));
    EXPECT_EQ(list->selected(), std::nullopt);
}

TEST_F(Dashboard, AClosedOneDoesNotTouchItsSuccessor)
{
    open();
    const QPointer first = &open_dashboard();
    QTest::keyClick(&child(*first, "monitor_list"), Qt::Key_Escape);
    EXPECT_TRUE(offers_dashboard());

    const QWidget& second = open_dashboard();
    // The first window may be deleted while the second is already open. Its end must not bring the
    // button back.
    EXPECT_TRUE(wait_until([&] { return first.isNull(); }));
    EXPECT_FALSE(offers_dashboard());
    run_pass();
    EXPECT_SOON(cards(second), "0 1 0 0 0");

    page->close_fullscreen();
    EXPECT_EQ(open_window("FullscreenMonitorWindow"), nullptr);
}

TEST_F(Dashboard, TheTitleBarSlidesInAtTheTopEdgeAndClosesWhileThePageIsHidden)
{
    open();
    QWidget& dashboard = open_dashboard();
    host->hide();
    const QWidget& bar = child(dashboard, "title_bar");
    auto& countdown = child<QTimer>(dashboard, "hide_timer");
    const auto move_to = [&](int y) { QTest::mouseMove(dashboard.windowHandle(), {300, y}); };

    move_to(200);
    move_to(6);
    // The bar rests 60 pixels above the window. A pointer at 6 leaves it there, one at 5 brings it
    // down.
    EXPECT_EQ(bar.y(), -60);
    move_to(5);
    EXPECT_SOON(bar.y(), 0);
    move_to(30);
    EXPECT_FALSE(countdown.isActive());

    move_to(200);
    EXPECT_TRUE(countdown.isActive());
    // Restarting with zero makes the timer fire on the next turn of the event loop instead of
    // after its real interval.
    countdown.start(0);
    EXPECT_SOON(bar.y(), -60);

    move_to(0);
    EXPECT_SOON(bar.y(), 0);
    click(dashboard, "close_btn");
    EXPECT_EQ(open_window("FullscreenMonitorWindow"), nullptr);
    run_pass();
    EXPECT_SOON(cards(*page), "0 1 0 0 0");
}

} // namespace
} // namespace vantrel::test
