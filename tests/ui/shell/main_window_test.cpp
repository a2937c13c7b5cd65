/*
 * Runs the whole main window on a temporary data folder, a clock moved by hand and scripted
 * servers on this machine, and checks what reaches the database, the tray, the keyboard order and
 * the clean-up on exit. Shell::start() builds the window and waits for its tabs, so settings that
 * matter at the start are set before it is called. Dialogs are answered from inside by a
 * DialogAnswer that is created before the action that opens them.
 */
#include "support/console_capture.h"
#include "support/manual_clock.h"
#include "support/scripted_server.h"
#include "support/test_stores.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/shell/main_window.h"
#include "ui/shell/services.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

/// Walks the Tab order once. Each stop needs a name, and lies after the one before: further right, or further down.
void expect_keyboard_order(QWidget& window)
{
    // Delivers pending layout and show events first, because visibility and positions are read
    // below.
    QCoreApplication::sendPostedEvents();
    QList<QWidget*> stops;
    // The focus chain is a ring, so the walk ends when it is back at the window itself.
    for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain()) {
        // A widget with a focus proxy passes the focus on, so its proxy is counted instead. Text
        // boxes and lists stay in, because they derive from QAbstractScrollArea and not from
        // QScrollArea.
        if (widget->window() == &window && widget->isVisible() && !widget->focusProxy() &&
            (widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->inherits("QScrollArea")) {
            stops << widget;
        }
    }
    // Positions are mapped to the window, so that widgets with different parents can be compared.
    const auto place = [&](const QWidget* widget) { return QRect(widget->mapTo(&window, QPoint()), widget->size()); };
    const auto scrolls = [](const QWidget* widget) {
        while (widget != nullptr && !widget->inherits("QScrollArea")) {
            widget = widget->parentWidget();
        }
        return widget != nullptr;
    };

    ASSERT_FALSE(stops.isEmpty());
    if (window.inherits("QMainWindow")) {
        // The order is a ring, and on the screen it begins at the tab bar.
        std::ranges::rotate(stops, std::ranges::find(stops, window.findChild<QTabBar*>()));
    }
    const QWidget* previous = nullptr;
    for (QWidget* stop : std::as_const(stops)) {
        SCOPED_TRACE(stop->metaObject()->className() + (' ' + stop->objectName().toStdString()));
        const QString name = QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name);
        // A name made up of symbols alone does not count.
        EXPECT_TRUE(std::ranges::any_of(name, [](QChar character) { return character.isLetterOrNumber(); }));
        // What is scrolled out of sight has no place relative to what follows the scroll area.
        if (previous != nullptr && !previous->isAncestorOf(stop) && (scrolls(stop) || !scrolls(previous))) {
            // Being further right or further down is enough. A stop that overlaps the one before
            // it in both directions, or lies back up and to the left, fails.
            EXPECT_TRUE(place(stop).left() > place(previous).right() || place(stop).top() > place(previous).bottom())
                << "follows " << previous->objectName().toStdString();
        }
        previous = stop;
    }
}

class Shell : public testing::Test {
protected:
    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }

    DataLocations english_user() const
    {
        // The language is written to disk before Services is built from these locations, so the
        // window comes up with the English texts that the tests expect.
        const DataLocations fresh = DataLocations::in_folder(make_temporary_folder());
        Settings(fresh.settings_file).set(setting::LANGUAGE, "en_US");
        return fresh;
    }

    void start()
    {
        fail_on_missing_keys(services.get_translator());
        // Replaces the window of an earlier call, so a test may start more than once. The presence
        // of a tray is asked through a function and follows has_tray.
        window.emplace(services, [this] { return has_tray; });
        // A new spy on each start, so its count begins at 0 again.
        quits.emplace(&*window, &MainWindow::quit_requested);
        window->show_at_start();
        // The later tabs are built after the first paint, and the tests look for widgets on them
        // straight away.
        ASSERT_TRUE(wait_for_every_tab(*window));
    }

    QSystemTrayIcon& tray() { return child<QSystemTrayIcon>(*window, "tray_icon"); }
    QAction& tray_entry(const QString& name) { return child<QAction>(tray(), name); }
    void fill(const QString& name, const QString& text) { child<QLineEdit>(*window, name).setText(text); }

    void wait_for_quick_check()
    {
        // The button is enabled again when the check is over.
        ASSERT_TRUE(wait_until([this] { return child(*window, "quick_check_btn").isEnabled(); }));
    }

    ConsoleCapture console;
    ManualClock clock;
    // The order of these members matters. Services is built from the locations and the clock, and
    // the window from the services, so the window is also destroyed before them.
    DataLocations locations = english_user();
    Services services{locations, clock};
    Settings& settings = services.get_settings();
    bool has_tray = true;
    std::optional<MainWindow> window;
    std::optional<QSignalSpy> quits;
};

TEST_F(Shell, AQuickCheckIsStoredAndThenAReviewIsAskedForButNotAfterAFailedStore)
{
    // With these counts a single stored check is enough to bring up the request for a review.
    write_file(locations.review_file, R"({"launch_count": 4, "total_usage_seconds": 900})");
    const ScriptedServer server(80);
    start();
    fill("quick_ip_input", "127.0.0.1");
    fill("quick_port_input", "80");
    const DialogAnswer review;
    {
        // Refuses writes to check_history just within this block. The check itself finishes, but
        // its result cannot be stored, so no review may be asked for.
        const RefusedWrites refused(services.get_stores().database, "check_history");
        click(*window, "quick_check_btn");
        wait_for_quick_check();
        EXPECT_TRUE(console.contains("refused by the test"));
        EXPECT_FALSE(review.was_shown());
    }
    tray_entry("run_check_action").trigger();
    wait_for_quick_check();

    // The one row comes from the second check; the first has left none.
    EXPECT_THAT(run_sql(locations.database_file, "SELECT ip, network_status, port_status, url_status, check_type "
                                                 "FROM check_history"),
                testing::ElementsAre("127.0.0.1|Up|80（status_open）|-|quick"));
    EXPECT_THAT(review.text(), HasText("Your Feedback"));
}

TEST_F(Shell, TheTrayRunsTheBatchTabsThatHaveInputAndTheirResultsReachTheHistory)
{
    const ScriptedServer server(80, script::answer(http_response(200)));
    start();
    auto& tabs = child<QTabWidget>(*window, "tab_widget");
    // Index 3 is the history page. Its counter shows when a result has been stored.
    tabs.setCurrentIndex(3);
    const auto run_checks_until = [&](const QString& page_text) {
        // The tray entry starts the quick check as well. That one has no address and says so in a
        // dialog, which has to be dealt with for the run to go on.
        const DialogAnswer quick_check_has_no_address;
        tray_entry("run_check_action").trigger();
        EXPECT_TRUE(wait_until([&] { return visible_texts(*tabs.currentWidget()).contains(page_text); }));
    };
    auto& urls = child<QTextEdit>(*window, "batch_url_text");

    urls.setPlainText("http://127.0.0.1/");
    run_checks_until("Page 1 of 1 (1 in total)");
    // Emptied so that the second run covers the addresses alone and the total grows from 1 to 2.
    urls.clear();
    fill("batch_port_input", "80");
    child<QTextEdit>(*window, "batch_ip_text").setPlainText("127.0.0.1");
    run_checks_until("Page 1 of 1 (2 in total)");

    EXPECT_THAT(run_sql(locations.database_file, "SELECT ip, network_status, port_status, url_status, check_type "
                                                 "FROM check_history ORDER BY id"),
                testing::ElementsAre("http://127.0.0.1/|-|-|status_accessible|batch_url",
                                     "127.0.0.1|Up|80（status_open）|-|batch_ip"));
}

TEST_F(Shell, TheLanguageMenuSwitchesAllButTheTrayMenuAndIsRemembered)
{
    start();
    child<QAction>(*child<QPushButton>(*window, "language_button").menu(), "language_zh").trigger();

    EXPECT_EQ(window->windowTitle(), "澜丘星测");
    EXPECT_EQ(child<QTabWidget>(*window, "tab_widget").tabText(0), "快速检测");
    EXPECT_THAT(visible_texts(*window), testing::IsSupersetOf({"开始检测", "隐私政策", "📝 技术博客"}));
    EXPECT_EQ(tray().toolTip(), "澜丘星测");
    // The tray menu keeps the language it started with, although the tooltip of the same icon has
    // changed.
    EXPECT_EQ(tray_entry("exit_action").text(), "Exit");
    // New services on the same files have nothing but the stored setting to go by.
    EXPECT_EQ(Services(locations).get_translator().current_language(), Language::chinese);
}

TEST_F(Shell, TabFollowsTheScreenAndEveryStopHasAName)
{
    const ScriptedServer server(80);
    start();
    auto& tabs = child<QTabWidget>(*window, "tab_widget");
    // A finished quick check gives the share button something to show; without a result there
    // would be a toast and no dialog.
    fill("quick_ip_input", "127.0.0.1");
    click(*window, "quick_check_btn");
    wait_for_quick_check();
    const auto in_dialog = [](const std::function<void()>& open) {
        // Walks the order inside the dialog while it is open.
        const DialogAnswer answer(&expect_keyboard_order);
        open();
        EXPECT_TRUE(wait_until([&] { return answer.was_shown(); }));
    };
    in_dialog([&] { click(*tabs.currentWidget(), "share_btn"); });
    in_dialog([&] { window->show_settings(); });
    in_dialog([&] { window->close(); });

    for (int index = 0; index < tabs.count(); ++index) {
        SCOPED_TRACE(tabs.tabText(index).toStdString());
        tabs.setCurrentIndex(index);
        expect_keyboard_order(*window);
    }
    in_dialog([&] { click(*window, "notification_settings_btn"); });
    // The loop has ended on the last tab, the monitor centre, where this button opens a form with
    // more stops.
    click(*window, "add_btn");
    expect_keyboard_order(*window);
}

TEST_F(Shell, TabReachesAFormThatWasOpenedLaterBeforeTheBottomBar)
{
    start();
    // Keyboard focus is given to the active window, so the checks below have to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window));
    auto& tabs = child<QTabWidget>(*window, "tab_widget");
    EXPECT_TRUE(tabs.hasFocus());
    tabs.setCurrentWidget(&child(*window, "monitor_panel"));
    click(*window, "add_btn");

    const auto stop_next_to = [&](const QString& name, Qt::Key key) {
        child(*window, name).setFocus();
        // The key goes to whichever widget holds the focus, which need not be the named one if
        // that has a proxy.
        QTest::keyClick(window->focusWidget(), key);
        return window->focusWidget()->objectName();
    };
    // The form was created after the bottom bar. In order of creation it would come last, but on
    // the screen it follows the list.
    EXPECT_EQ(stop_next_to("monitor_list", Qt::Key_Tab), "cancel_btn");
    // The language button is the last stop, so Tab wraps round to the tab bar, which is the focus
    // proxy of the tab widget.
    EXPECT_EQ(stop_next_to("language_button", Qt::Key_Tab), tabs.focusProxy()->objectName());
}

TEST_F(Shell, ClosingAsksUntilAnAnswerIsRemembered)
{
    start();
    const auto close_and = [&](const std::function<void(QDialog&)>& answer) {
        // An earlier answer may have hidden the window, so it is brought back before it is closed
        // again.
        window->show();
        const DialogAnswer question(answer);
        window->close();
        return question.was_shown();
    };
    const auto remember = [](QDialog& dialog) { child<QCheckBox>(dialog, "remember_checkbox").click(); };

    // Ticking the box without choosing a button remembers nothing: the window stays, and the next
    // close asks again.
    EXPECT_TRUE(close_and(remember));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(close_and(press("tray_btn")));
    EXPECT_FALSE(window->isVisible());
    // Box and button together store the choice, so the close after this one hides the window
    // without a question.
    EXPECT_TRUE(close_and([&](QDialog& dialog) {
        remember(dialog);
        click(dialog, "tray_btn");
    }));
    EXPECT_FALSE(close_and({}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(quits->count(), 0);

    settings.set(setting::CLOSE_BEHAVIOR, "ask");
    // Exits without ticking the box, so the window quits once and the setting stays at "ask".
    EXPECT_TRUE(close_and(press("exit_btn")));
    EXPECT_EQ(quits->count(), 1);
    EXPECT_EQ(settings.get(setting::CLOSE_BEHAVIOR), "ask");
}

TEST_F(Shell, TheTabsAfterTheFirstAreBuiltOnceItIsPaintedInTheirPlacesUnderTheirTitles)
{
    // Built by hand instead of through start(), to look at the window before it has been shown.
    window.emplace(services, [this] { return has_tray; });
    const auto& tabs = child<QTabWidget>(*window, "tab_widget");
    const auto titles = [&] {
        QStringList texts;
        for (int index = 0; index < tabs.count(); ++index) {
            texts << tabs.tabText(index);
        }
        return texts;
    };
    const QStringList before = titles();
    EXPECT_THAT(before,
                testing::ElementsAre("Quick Check", "Batch IP Check", "Batch URL Check", "History", "Monitor Center"));
    // The titles are all there at once, while the page behind the last one does not exist yet.
    EXPECT_EQ(window->findChild<QWidget*>("monitor_panel"), nullptr);

    window->show_at_start();
    ASSERT_TRUE(wait_for_every_tab(*window));
    EXPECT_EQ(titles(), before);
    EXPECT_EQ(tabs.currentIndex(), 0);
    // The real page has to end up at the index that its title had from the start.
    EXPECT_EQ(tabs.widget(4), &child(*window, "monitor_panel"));
}

TEST_F(Shell, StartedInTheTrayTheWindowHasEveryTabAndItsMonitorsAtOnce)
{
    settings.set(setting::AUTO_HIDE_ON_START, true);
    window.emplace(services, [this] { return has_tray; });
    // A hidden window is not painted, so there is no first paint to wait for. The tabs must exist
    // when this call returns.
    window->show_at_start();
    EXPECT_FALSE(window->isVisible());
    // The monitor centre starts the monitors.
    EXPECT_NE(window->findChild<QWidget*>("monitor_panel"), nullptr);
}

TEST_F(Shell, StartedHiddenTheWindowComesAndGoesWithAPlainClickOnTheIcon)
{
    settings.set(setting::AUTO_HIDE_ON_START, true);
    start();
    // Context is the click that asks for the icon's menu, and it must leave the window hidden.
    // Trigger is the plain click.
    emit tray().activated(QSystemTrayIcon::Context);
    EXPECT_FALSE(window->isVisible());
    emit tray().activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window->isVisible());
    // The same entry hides the window when it is visible.
    tray_entry("show_action").trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Shell, WithoutATrayTheWindowIsNeverOutOfReach)
{
    has_tray = false;
    // Both settings would hide the window, and without an icon there would be no way to bring it
    // back. They have to give way here.
    settings.set(setting::AUTO_HIDE_ON_START, true);
    settings.set(setting::CLOSE_BEHAVIOR, "tray");
    start();
    EXPECT_TRUE(window->isVisible());
    window->close();
    // Qt counts a minimized window as visible, so both lines hold together.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMinimized());
}

TEST_F(Shell, ThePauseEntryHoldsAllMonitorsAndGreysTheIcon)
{
    const ScriptedServer server(80);
    start();
    const QImage normal_icon = tray().icon().pixmap(32).toImage();
    ASSERT_FALSE(normal_icon.isNull());
    services.get_stores().monitors.add_monitor_item({{.name = "Web", .url = server.url()}});
    MonitorScheduler& scheduler = services.get_monitor_scheduler();

    tray_entry("pause_action").trigger();
    scheduler.trigger_immediate_check();
    // Waiting for the scheduler to come to rest gives the 0 below its meaning: no check is still
    // on its way.
    scheduler.wait_until_idle();
    EXPECT_EQ(server.connection_count(), 0);
    EXPECT_EQ(tray_entry("pause_action").text(), "Resume Monitoring");
    EXPECT_NE(tray().icon().pixmap(32).toImage(), normal_icon);

    tray_entry("pause_action").trigger();
    scheduler.trigger_immediate_check();
    EXPECT_TRUE(wait_until([&] { return server.connection_count() > 0; }));
    EXPECT_EQ(tray().icon().pixmap(32).toImage(), normal_icon);
}

TEST_F(Shell, TheSettingsAreOpenOnlyOnce)
{
    start();
    // The second round shows that the dialog can be opened again after it has been closed.
    for (int opening = 0; opening < 2; ++opening) {
        const DialogAnswer first([&](QDialog&) {
            // Created while the first dialog is open, so it would notice another one.
            const DialogAnswer second;
            tray_entry("settings_action").trigger();
            EXPECT_FALSE(second.was_shown());
        });
        click(*window, "settings_link");
        EXPECT_TRUE(first.was_shown());
    }
}

TEST_F(Shell, ExitCleansUpOnceAndInOrderEvenDuringACheck)
{
    // Takes requests without answering them, so both checks are still running when the exit comes.
    const ScriptedServer silent(80, script::stall());
    settings.set(setting::CLOSE_BEHAVIOR, "tray");
    start();
    fill("quick_ip_input", "127.0.0.1");
    fill("quick_url_input", silent.url());
    click(*window, "quick_check_btn");
    child<QTextEdit>(*window, "batch_url_text").setPlainText(silent.url());
    // The quick check is already under way, so this adds the URL batch. That makes the two
    // requests waited for below.
    tray_entry("run_check_action").trigger();
    ASSERT_TRUE(wait_until([&] { return silent.requests().size() == 2; }));
    // 59.9 seconds have to be stored as 59, because the usage time is cut down to whole seconds.
    clock.advance(59'900ms);
    // Sets the date back by years. The usage time must follow the time that has passed and not the
    // calendar.
    clock.set_wall_time(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));

    tray_entry("exit_action").trigger();
    // Asks for the exit a second time. The clean-up lines and the quit signal must still appear
    // just once.
    window->quit_application();
    QCoreApplication::processEvents();

    // Keeps the clean-up lines alone and strips their tag, so that their wording, number and order
    // are compared in one go.
    EXPECT_EQ(console.lines().filter("[清理]").replaceInStrings("[清理] ", ""),
              QStringList({"开始清理...", "停止监控调度器...", "监控调度器已停止", "停止任务栏闪烁...",
                           "任务栏闪烁已停止", "更新使用时长...", "使用时长已更新", "清理托盘图标...", "托盘图标已清理",
                           "停止定时器...", "定时器已停止", "清理完成", "退出应用程序..."}));
    EXPECT_EQ(quits->count(), 1);
    EXPECT_FALSE(window->isVisible() || tray().isVisible());
    EXPECT_THAT(QString(read_file(locations.review_file)), HasText(R"("total_usage_seconds": 59,)"));
    // Neither of the interrupted checks may have stored a result.
    EXPECT_EQ(services.get_stores().check_history.count_check_history(), 0);
}

TEST_F(Shell, ExitFromTheTrayUnwindsOpenDialogsWithoutAnsweringThem)
{
    // The record that the deletion started below would remove if its question were answered with
    // yes.
    services.get_stores().check_history.add_check_record({.ip = "127.0.0.1"});
    start();
    // The unusual exit code shows that exec() has ended through this signal.
    QObject::connect(&*window, &MainWindow::quit_requested, [] { QApplication::exit(7); });
    // Each step runs inside the dialog that the one before it has opened.
    QList<std::function<void()>> steps{
        [&] { window->close(); },
        [&] { child<QPushButton>(*window, "danger").click(); },
        [&] { tray_entry("settings_action").trigger(); },
        [&] { tray_entry("run_check_action").trigger(); },
        [&] { tray_entry("exit_action").trigger(); },
    };
    const std::function<void()> next_step = [&] {
        const auto step = steps.takeFirst();
        if (!steps.isEmpty()) {
            // Scheduled before step() runs, because step() can block in the event loop of the
            // dialog it opens. The timer then fires inside that loop, which nests the dialogs. The
            // last step schedules nothing.
            QTimer::singleShot(0, &*window, next_step);
        }
        step();
    };
    QTimer::singleShot(0, &*window, next_step);

    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_EQ(quits->count(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Unwinding the question about the deletion must not count as consent, so the record is still
    // there.
    EXPECT_THAT(run_sql(locations.database_file, "SELECT ip FROM check_history"), testing::SizeIs(1));
}

TEST_F(Shell, TheSystemsRequestToQuitIsNeitherQuestionedNorRefused)
{
    // By these settings an ordinary close would ask a question or hide the window. A quit request
    // has to do neither.
    for (const char* behavior : {"ask", "tray"}) {
        settings.set(setting::CLOSE_BEHAVIOR, behavior);
        start();
        const DialogAnswer question;
        // Qt passes the system's wish to quit to the application as this event.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        EXPECT_FALSE(question.was_shown()) << behavior;
        EXPECT_EQ(quits->count(), 1) << behavior;
    }
}

TEST_F(Shell, TheCleanUpHasRunByTheTimeThatWindowsMayEndTheProcess)
{
    start();
    clock.advance(90s);
    // The signal is private to QCoreApplication and cannot be emitted from here, so it is invoked
    // by name. The file is read right after the call, so the clean-up has to finish within it and
    // may not rely on the event loop.
    QMetaObject::invokeMethod(qApp, "aboutToQuit");
    EXPECT_THAT(QString(read_file(locations.review_file)), HasText(R"("total_usage_seconds": 90,)"));
}

} // namespace
} // namespace vantrel::test
