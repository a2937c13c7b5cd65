/*
 * Tests the whole monitor centre page on real stores and a real scheduler, with local servers as
 * the things being monitored. A typical test stores its monitors, calls `open` and `run_pass`, and
 * then compares the list, the cards, the filters and the log, which must all agree. Results reach
 * the widgets with a delay, so checks that follow a pass mostly use `EXPECT_SOON`. Actions that
 * end in a message need their `DialogAnswer` in place before the click, which the fixture's
 * helpers take care of.
 */
#include "page_fixture.h"
#include "support/console_capture.h"
#include "support/dnsmasq.h"
#include "support/nginx.h"
#include "support/scripted_server.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

namespace vantrel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// None of the servers started here listens on this port, so a check of it ends in failure.
constexpr int CLOSED_PORT = 9;

class Page : public PageFixture {
protected:
    /// Clicks the button and confirms the message that follows. Returns its text.
    QString click_and_read(const QString& button)
    {
        const DialogAnswer message(press("ok_btn"));
        click(*page, button);
        // Lets a form that has been closed go, so that its names are free for the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return message.text();
    }

    // `fields` maps the object names of inputs to their texts. The type is chosen before the
    // inputs are filled, as they differ between types.
    void add_through_form(const QString& type, const QString& name, const std::map<QString, QString>& fields)
    {
        click(*page, "add_btn");
        child<QComboBox>(*page, "monitor_type_combo").setCurrentText(type);
        type_text(child(*page, "name_edit"), name);
        for (const auto& [field, text] : fields) {
            type_text(child(*page, field), text);
        }
        save_screenshot(*host, "page_form");
        EXPECT_THAT(click_and_read("save_btn"), HasText("Monitor added"));
    }

    QString silence(MonitorId monitor_id, int menu_entry)
    {
        // Queued before the event is sent, because the menu only opens while that event is
        // handled. The entry is chosen by its position in the menu: the callers use 0 for 30
        // minutes and 2 for 08:00 tomorrow.
        QTimer::singleShot(0, page, [=] {
            auto& menu = dynamic_cast<QMenu&>(*QApplication::activePopupWidget());
            menu.setActiveAction(menu.actions().at(menu_entry));
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        const DialogAnswer message(press("ok_btn"));
        QContextMenuEvent event(QContextMenuEvent::Mouse, list->middle_of(monitor_id), {});
        QApplication::sendEvent(list->view.viewport(), &event);
        return message.text();
    }

    QComboBox& combo(const QString& name) const { return child<QComboBox>(*page, name); }
    bool shows_summary() const { return child(*page, "summary_group").isVisible(); }
};

TEST_F(Page, OneMonitorOfEachTypeIsAddedAndCheckedAtOnce)
{
    const Nginx web({{.port = 80}, {.port = 443, .certificate = good_certificate()}});
    const Dnsmasq dns({"--host-record=web.test,127.0.0.2"});
    open();
    // No monitor exists yet and no pass follows, so the results below come from the checks that
    // adding a monitor sets off.
    run_pass();

    add_through_form("HTTP(s)", "Site", {{"url_edit", "https://127.0.0.1/"}});
    add_through_form("TCP Port", "Port", {{"host_edit", "127.0.0.1"}, {"port_spin", "80"}});
    add_through_form("DNS", "Name", {{"dns_domain_edit", "web.test"}, {"dns_server_edit", "127.0.0.1"}});
    add_through_form("Ping", "<b>Echo</b>", {{"ping_host_edit", "127.0.0.1"}});

    EXPECT_TRUE(shows_summary());
    // The list is sorted by name, while the log has the newest entry on top, the reverse of the
    // order of adding. Here both give the same sequence. The tags in "<b>Echo</b>" must appear as
    // plain text.
    EXPECT_THAT(list->rows(), ElementsAre("Ungrouped (4), Normal, 100%, expanded", "<b>Echo</b>, Normal, 100%",
                                          "Name, Normal, 100%", "Port, Normal, 100%", "Site, Normal, 100%"));
    EXPECT_SOON(cards(*page), "4 0 0 0 0");
    EXPECT_THAT(log(*page), ElementsAre(HasText("<b>Echo</b>|Normal|"), "Name|Normal|127.0.0.2",
                                        "Port|Normal|80（Open）", HasText("Site|Normal|cert_valid|")));
    save_screenshot(*host, "page_en");
    list->click_monitor(1);
    EXPECT_SOON(visible_texts(*page), Contains("90 天"));
    save_screenshot(*host, "page_detail");
}

TEST_F(Page, LogBarDotCardsAndPopUpFollowAnOutage)
{
    save_notification_config({.desktop_notification = true});
    std::optional<ScriptedServer> server(std::in_place, 8080);
    add(tcp_monitor("Shop", 8080));
    open();
    run_pass();
    EXPECT_SOON(cards(*page), "1 0 0 0 0");
    EXPECT_EQ(open_window("DesktopNotificationWidget"), nullptr);

    // Stops the server, which turns the next check into a failure.
    server.reset();
    run_pass();
    EXPECT_SOON(list->rows(), ElementsAre(HasText("Ungrouped (1), Failure"), HasText("Shop, Failure")));
    EXPECT_SOON(cards(*page), "0 1 0 0 0");
    // Entries read "name|count". Entry 0 stands for all statuses, 1 for normal, 2 for failure and
    // 5 for paused.
    EXPECT_EQ(combo("status_combo").itemText(2), "Failure|1");
    EXPECT_SOON(open_window("DesktopNotificationWidget"), testing::NotNull());

    server.emplace(8080);
    run_pass();
    EXPECT_SOON(list->rows(), ElementsAre(HasText("Ungrouped (1), Normal"), HasText("Shop, Normal")));
    EXPECT_SOON(cards(*page), "1 0 0 0 0");
    EXPECT_THAT(log(*page),
                ElementsAre("Shop|Normal|8080（Open）", "Shop|Failure|8080（Closed）", "Shop|Normal|8080（Open）"));
}

TEST_F(Page, AFailedNotificationIsLoggedAndLeavesAHealthyBarGreen)
{
    add(tcp_monitor("Shop", 8080));
    open();
    run_pass();
    // Saved after the first pass, so the failure goes unannounced and the recovery is the first
    // event to be mailed. No mail server is running, so that mail fails.
    save_notification_config({.email_enabled = true,
                              .email_smtp_server = "127.0.0.1",
                              .email_smtp_username = "a@mail.test",
                              .email_smtp_password = "secret",
                              .email_to = "b@mail.test"});
    const ScriptedServer server(8080);
    run_pass();

    // The log shows the failed mail under the monitor's name with the status Failure, but the card
    // and the bar must go on showing the check's own result.
    EXPECT_SOON(log(*page), Contains(HasText("Shop|Failure|Notification failed (")));
    EXPECT_SOON(cards(*page), "1 0 0 0 0");
    EXPECT_SOON(list->rows()[1], HasText("Shop, Normal"));
}

TEST_F(Page, TheCardsStartFromTheStoredStatuses)
{
    stores.monitor_history.add_monitor_history_record(add(tcp_monitor("Down", CLOSED_PORT)), "status_failure");
    stores.monitors.toggle_monitor_enabled(add(tcp_monitor("Off", CLOSED_PORT)), false);
    add(tcp_monitor("New", CLOSED_PORT));
    open();
    // No pass runs here. Down takes its status from its stored record, Off counts as paused
    // because it is disabled, and New has no result yet.
    EXPECT_SOON(cards(*page), "0 1 0 1 1");
}

TEST_F(Page, SearchAndFiltersNarrowTheListInEitherLanguage)
{
    const ScriptedServer server(8080);
    stores.groups.add_monitor_group("Production servers in the northern region");
    // Only the first monitor has a server behind it, so the other two fail. Two tags differ only
    // in case and must be counted as one, "HTTPS|2". The third monitor has no group.
    for (const auto& [name, port, tag] : {std::tuple{"Web API", 8080, "https"},
                                          {"api-gateway, which has a very long name", CLOSED_PORT, "HTTPS"},
                                          {"数据库", CLOSED_PORT, "TCP"}}) {
        MonitorInput input = tcp_monitor(name, port);
        input.tags = {tag};
        input.group = input.tags[0] == "TCP" ? "" : "Production servers in the northern region";
        add(input);
    }
    open();
    run_pass();
    EXPECT_SOON(combo("status_combo").itemText(2), "Failure|2");

    translator.set_language(Language::chinese);
    EXPECT_EQ(combo("status_combo").itemText(2), "故障|2");
    EXPECT_EQ(combo("tag_combo").itemText(2), "HTTPS|2");
    click(*page, "search_btn");
    EXPECT_TRUE(child(*page, "search_edit").hasFocus());
    EXPECT_SOON(cards(*page), "1 2 0 0 0");
    // Waits for the uptimes, so that the screenshot doesn't show them as "…".
    list->rows();
    save_screenshot(*host, "page_zh");
    combo("status_combo").showPopup();
    save_screenshot(*combo("status_combo").view()->window(), "page_status_chips");
    combo("status_combo").hidePopup();

    combo("status_combo").setCurrentIndex(2);
    // From here the filters add up: failing leaves two monitors, the HTTPS tag leaves one of them,
    // and the search for "web" leaves none, as Web API is normal.
    EXPECT_THAT(list->names(), ElementsAre(HasText("Production"), HasText("api-gateway"), "未分组", "数据库"));
    combo("tag_combo").setCurrentIndex(2);
    EXPECT_THAT(list->names(), ElementsAre(HasText("Production"), HasText("api-gateway")));
    type_text(child(*page, "search_edit"), "web");
    EXPECT_THAT(list->names(), IsEmpty());

    // The second click on the search button does not drop the search text. With all statuses
    // allowed again, "web" still keeps api-gateway out although it has the same tag.
    click(*page, "search_btn");
    combo("status_combo").setCurrentIndex(0);
    EXPECT_THAT(list->names(), ElementsAre(HasText("Production"), "Web API"));
    click(*page, "toggle_all_btn");
    EXPECT_THAT(list->names(), ElementsAre(HasText("Production")));
    // With every group collapsed, the button now offers to expand them all.
    EXPECT_EQ(child(*page, "toggle_all_btn").accessibleName(), "全部展开");
}

TEST_F(Page, EveryActionHitsThePickedOneOfTwoNamesakes)
{
    const ScriptedServer server(8080);
    // Same name and same port, so only the id tells the two apart. An action that looked its
    // monitor up by name could hit the wrong one.
    const MonitorId first = add(tcp_monitor("Twin", CLOSED_PORT));
    const MonitorId second = add(tcp_monitor("Twin", CLOSED_PORT));
    open();
    run_pass();
    list->click_monitor(second);
    EXPECT_EQ(list->selected(), second);

    EXPECT_THAT(silence(second, 0), HasText("“Twin” are silenced for 30 minutes"));
    EXPECT_EQ(limiter.should_send_alert(second, true).reason, "silenced");
    EXPECT_NE(limiter.should_send_alert(first, true).reason, "silenced");
    EXPECT_THAT(silence(first, 2), HasText("until 08:00 tomorrow"));
    // Two hours outlast the 30 minutes given to the second monitor. The first stays silenced,
    // since 08:00 tomorrow is at least eight hours away at any time of day.
    clock.advance(std::chrono::hours(2));
    EXPECT_EQ(limiter.should_send_alert(first, true).reason, "silenced");
    EXPECT_NE(limiter.should_send_alert(second, true).reason, "silenced");

    EXPECT_THAT(click_and_read("pause_btn"), HasText("“Twin” paused"));
    EXPECT_THAT(list->rows(), ElementsAre(testing::_, HasText("Twin, Failure"), HasText("Twin, Paused")));
    EXPECT_EQ(combo("status_combo").itemText(5), "Paused|1");
    EXPECT_THAT(click_and_read("pause_btn"), HasText("“Twin” resumed"));

    click(*page, "edit_btn");
    // Only the edited twin moves to the port with a server, so only its row may turn normal.
    type_text(child(*page, "port_spin"), "8080");
    click_and_read("save_btn");
    EXPECT_THAT(list->rows(), ElementsAre(testing::_, HasText("Twin, Failure"), HasText("Twin, Normal")));

    list->click_monitor(second);
    // Deleting shows two dialogs in turn: the question answered here, then the message that
    // `click_and_read` confirms and returns.
    const DialogAnswer question(press("yes_btn"));
    EXPECT_THAT(click_and_read("delete_btn"), HasText("“Twin” deleted"));
    EXPECT_TRUE(shows_summary());
    // The remaining checks go through each place that knew the deleted monitor: the table, its
    // history, the scheduler, the cards, the filter counts and the selection.
    EXPECT_THAT(stores.monitors.get_monitor_switches(), ElementsAre(MonitorSwitch{first}));
    EXPECT_THAT(stores.monitor_history.get_monitor_history_records(second), IsEmpty());
    EXPECT_EQ(scheduler.get_monitor_status(second), std::nullopt);
    EXPECT_EQ(cards(*page), "0 1 0 0 0");
    EXPECT_EQ(combo("status_combo").itemText(1), "Normal|0");
    EXPECT_EQ(list->selected(), std::nullopt);
}

TEST_F(Page, TheRightColumnShowsOneThingAtATime)
{
    const MonitorId shop = add(tcp_monitor("Shop", CLOSED_PORT));
    open();
    const auto shown = [&] {
        // Closed forms are deleted later by Qt. Doing it now keeps a leftover one from being
        // found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList names;
        for (const char* name : {"summary_group", "back_btn", "save_btn"}) {
            // `findChild` gives null for a widget that does not exist at the moment, which here
            // simply counts as not shown.
            if (const auto* widget = page->findChild<QWidget*>(name); widget != nullptr && widget->isVisible()) {
                names << name;
            }
        }
        return names.join(' ');
    };

    click(*page, "add_btn");
    EXPECT_EQ(shown(), "save_btn");
    click(*page, "add_btn");
    EXPECT_EQ(shown(), "summary_group");

    click(*page, "add_btn");
    list->click_monitor(shop);
    EXPECT_EQ(shown(), "back_btn");
    click(*page, "back_btn");
    EXPECT_EQ(shown(), "summary_group");
    // Going back closes the detail view but keeps the selection, so the next click on the same row
    // has to open it again.
    EXPECT_EQ(list->selected(), shop);

    list->click_monitor(shop);
    click(*page, "edit_btn");
    click(*page, "cancel_btn");
    EXPECT_EQ(shown(), "summary_group");

    list->click_monitor(shop);
    click(*page, "clone_btn");
    EXPECT_EQ(shown(), "save_btn");
    click_and_read("save_btn");
    EXPECT_THAT(list->names(), ElementsAre("Ungrouped", "Shop", "Shop (copy)"));
}

TEST_F(Page, TheLogTakesItsShareOfTheHeightWhereThereIsRoom)
{
    add(tcp_monitor("Shop", CLOSED_PORT));
    open();
    run_pass();
    const QWidget& log_block = child(*page, "monitor_group");
    EXPECT_EQ(log_block.height(), page->parentWidget()->height() * 65 / 100);

    host->resize(1280, 1400);
    // 65% of 1400 would be about 910, so on a tall window the log stops growing at 700.
    EXPECT_SOON(log_block.height(), 700);
    host->resize(600, 500);
    // 65% of the full 500 would be 325. The bound asks for less, so in a small window the log
    // gives up part of its share.
    EXPECT_SOON(log_block.height(), testing::Lt(300));
    save_screenshot(*host, "page_small");
}

TEST_F(Page, TheOpenDetailViewFollowsItsMonitor)
{
    const MonitorId shop = add(tcp_monitor("Shop", CLOSED_PORT));
    open();
    list->click_monitor(shop);
    EXPECT_SOON(visible_texts(*page), Contains(HasText("Unknown")));
    // The monitor is not clicked again, so the open view has to pick up the new status itself.
    run_pass();
    EXPECT_SOON(visible_texts(*page), Contains(HasText("Failure")));
}

TEST_F(Page, EnterDeclinesToDelete)
{
    const MonitorId shop = add(tcp_monitor("<i>Shop</i>", CLOSED_PORT));
    open();
    list->click_monitor(shop);
    // Return presses the question's default button, which must be the one that declines. No second
    // answer is needed, because no message follows.
    const DialogAnswer question([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    click(*page, "delete_btn");

    EXPECT_THAT(question.text(), HasText("Delete “<i>Shop</i>”"));
    EXPECT_TRUE(stores.monitors.get_monitor_by_id(shop));
}

TEST_F(Page, AFailingStoreIsReportedAndChangesNothing)
{
    const MonitorId shop = add(tcp_monitor("Shop", CLOSED_PORT));
    const MonitorId other = add(tcp_monitor("Other", CLOSED_PORT));
    open();
    list->click_monitor(shop);
    const QStringList before = list->rows();
    {
        // Here only writes are refused. Further down the table is broken, so reading it fails as
        // well.
        const RefusedWrites refused(stores.database, "monitors");
        EXPECT_THAT(click_and_read("pause_btn"), HasText("refused by the test"));
        const DialogAnswer question(press("yes_btn"));
        EXPECT_THAT(click_and_read("delete_btn"), HasText("Deleting failed"));
    }
    const BrokenTable broken(stores.database, "monitors");
    EXPECT_THAT(click_and_read("add_btn"), HasText("The action failed"));
    EXPECT_THAT(silence(shop, 0), HasText("could not be silenced"));
    const DialogAnswer error;
    // The other monitor can't be read, so the selection and the detail view must stay with Shop,
    // whose button still says "Pause" after the refused attempt.
    list->click_monitor(other);
    EXPECT_THAT(error.text(), HasText("could not be read"));

    EXPECT_EQ(list->rows(), before);
    EXPECT_EQ(list->selected(), shop);
    EXPECT_THAT(visible_texts(*page), Contains("⏸ Pause"));
}

TEST_F(Page, AListThatCouldNotBeReadAtStartComesWithTheFirstResult)
{
    add(tcp_monitor("Shop", CLOSED_PORT));
    const ConsoleCapture console;
    {
        const BrokenTable broken(stores.database, "monitors");
        // The page must open even though its list can't be read. The failure goes to the console,
        // and the table is usable again after this block.
        open();
    }
    EXPECT_TRUE(console.contains("读取监控列表失败"));
    run_pass();
    EXPECT_SOON(list->names(), ElementsAre("Ungrouped", "Shop"));
}

TEST_F(Page, TheBellListsTheUsableChannels)
{
    // No channel is complete: the first lacks its webhook, Slack has one but is switched off, and
    // Telegram lacks a chat id. Flashing the taskbar doesn't count as a channel.
    const NotificationConfig half_done{.taskbar_flash = true,
                                       .dingtalk_enabled = true,
                                       .slack_webhook = "http://127.0.0.1/",
                                       .telegram_enabled = true,
                                       .telegram_bot_token = "token"};
    save_notification_config(half_done);
    open();
    auto& bell = child<QPushButton>(*page, "notification_settings_btn");
    auto& tip = child<QLabel>(bell, "notification_tooltip");
    const auto hover = [&] {
        // Sent straight to the button, so the result doesn't depend on where the mouse pointer is.
        QEnterEvent enter({}, {}, {});
        QApplication::sendEvent(&bell, &enter);
        return tip.isVisible() ? tip.text() : QString();
    };
    EXPECT_EQ(bell.text(), "🔕");
    EXPECT_EQ(hover(), "No notifications are set up");

    NotificationConfig done = half_done;
    done.desktop_notification = done.slack_enabled = true;
    done.telegram_chat_id = "1";
    save_notification_config(done);
    // The new settings went directly into the store. Saving the dialog without changes then brings
    // the bell up to date.
    const DialogAnswer settings_dialog(press("save_btn"));
    click(bell);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(bell.text(), "🔔");
    EXPECT_EQ(hover(), "Notifications are on:\nDesktop✅\nSlack✅\nTelegram✅");
    save_screenshot(tip, "page_bell_tip");
}

} // namespace
} // namespace vantrel::test
