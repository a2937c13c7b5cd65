/*
 * Runs the detail panel against a real store with a manual clock. set_monitor() starts a load on a
 * worker, and the tests either wait for it to end or hold it up with a locked database to see what
 * the panel shows meanwhile. The tests cover the figures, charts and event pages, the selected
 * range, failed loads, and the signals of the action buttons. The main rule they guard is that
 * data of one monitor is not shown for another.
 */
#include "support/console_capture.h"
#include "support/manual_clock.h"
#include "support/test_stores.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/common/tab_worker.h"
#include "ui/monitor_center/detail/monitor_detail_panel.h"
#include "ui/monitor_center/detail/response_chart.h"
#include "ui/monitor_center/detail/status_timeline.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

class DetailPanel : public testing::Test {
protected:
    /// The shop has 60 results, ten minutes apart, of which the newest but one failed, and 23 events.
    DetailPanel()
    {
        MonitorHistoryStore& store = stores.monitor_history;
        // Runs from the oldest result to the newest, so age 0 ends up as the latest record and age
        // 1 as the failure before it.
        for (int age = 59; age >= 0; --age) {
            clock.advance(10min);
            if (age == 1) {
                store.add_monitor_history_record(shop.id, "status_failure", {}, "connection_error");
            } else {
                // The remainder binds tighter than the sum: age 0 gives 120.9, age 1 would give
                // 157.9. The varied values make a wrong order or a wrong average show up.
                store.add_monitor_history_record(shop.id, "status_normal", 120.9 + age * 37 % 90,
                                                 "cert_valid|58|2025-04-28|Issuer");
            }
        }
        store.add_monitor_event_record(shop.id, "status_initial", "monitor_started|status_normal");
        for (int outage = 0; outage < 7; ++outage) {
            // One second per outage keeps the outages in order; the three events within one share
            // the same time. The seven seconds also leave the newest result slightly in the past.
            clock.advance(1s);
            store.add_monitor_event_record(shop.id, "status_change", "status_changed|status_normal|status_failure");
            store.add_monitor_event_record(shop.id, "notification_error", "notification_email_error");
            store.add_monitor_event_record(shop.id, "status_change", "status_changed|status_failure|status_normal");
        }
        store.add_monitor_event_record(shop.id, "pause", "monitor_paused");
    }

    bool is_loading() const { return child<TabWorker>(*panel, {}).is_running(); }
    // ASSERT_TRUE needs a function returning void and leaves only this helper, so a timeout fails
    // the test without ending it here.
    void finish_loading() const
    {
        ASSERT_TRUE(wait_until([&] { return !is_loading(); }));
    }
    void load(const MonitorItem& monitor) const
    {
        panel->set_monitor(monitor);
        finish_loading();
    }

    QString text(const QString& label) const { return child<QLabel>(*panel, label).text(); }
    // The certificate's figure is hidden when there is none, so the list has four entries without
    // a certificate and five with one.
    QStringList figures() const
    {
        QStringList texts;
        for (const QLabel* label : panel->findChildren<QLabel*>("value_label")) {
            if (label->isVisible()) {
                texts << label->text();
            }
        }
        return texts;
    }
    QList<StatusTimeline::Result> dots() const { return child<StatusTimeline>(*panel, "timeline").status_history(); }
    QList<double> curve() const { return child<ResponseChart>(*panel, "chart").data_points(); }
    const QAbstractItemModel& events() const { return *child<QTableView>(*panel, "events_table").model(); }
    QString event_message(int row) const { return events().index(row, 2).data().toString(); }

    // Four dashes mean that the certificate card is hidden too and that no old figure was left
    // standing.
    void expect_no_data() const
    {
        EXPECT_EQ(figures(), QStringList(4, "-"));
        EXPECT_THAT(dots(), testing::IsEmpty());
        EXPECT_THAT(curve(), testing::IsEmpty());
        EXPECT_EQ(events().rowCount(), 0);
        EXPECT_FALSE(child(*panel, "pagination_frame").isVisible());
    }

    const MonitorItem shop{{.name = "<b>Shop</b>", .url = "https://shop.example", .interval = 600}, 1};
    /// It has never been checked.
    const MonitorItem database{{.name = "Database", .host = "db.example", .port = 443}, 2};

    TestTranslator translator;
    ManualClock clock;
    TestStores stores{clock};
    MonitorDetailPanel* panel = new MonitorDetailPanel(translator, stores.monitor_history);
    // Declared last and so destroyed first, while the store, the clock and the translator that the
    // panel was built on still exist.
    std::unique_ptr<TabHost> host = std::make_unique<TabHost>(panel, QSize(900, 1300));
};

TEST_F(DetailPanel, ShowsAMonitorsStatusFiguresChartsAndEvents)
{
    EXPECT_EQ(text("name_label"), "Select a monitor to see its details");
    panel->set_monitor(shop);
    EXPECT_EQ(text("status_badge"), "Loading...");
    finish_loading();
    save_screenshot(*panel, "detail_en");

    EXPECT_THAT(visible_texts(child(*panel, "header_frame")),
                testing::IsSupersetOf(
                    {"<b>Shop</b>", "https://shop.example", "⏸ Pause", "Normal", "Checked every 600 seconds"}));
    // The latest response is 120.9 and the average of the 59 successes 165.5, both cut to whole
    // milliseconds. The failure has no response time and stays out of the average; counted as zero
    // it would give 162. The uptime is 59 of 60.
    EXPECT_EQ(figures(), (QStringList{"120 ms", "165 ms", "98.3%", "98.3%", "58 天"}));
    EXPECT_THAT(visible_texts(child(*panel, "cert_card")), Contains("(2025-04-28)"));
    EXPECT_EQ(dots().size(), 50);
    // The dots run from the newest result to the oldest, so the failure is second.
    EXPECT_EQ(dots().indexOf(StatusTimeline::Result::down), 1);
    // The curve takes the same 50 results without the failure and runs the other way, with the
    // newest value last.
    EXPECT_EQ(curve().size(), 49);
    EXPECT_EQ(curve().last(), 120.9);
    EXPECT_EQ(event_message(0), "Monitor “<b>Shop</b>” paused");
    // Qt shows a tooltip that looks like markup as rich text, so the name has to be escaped here,
    // while the cell holds it as it is.
    EXPECT_THAT(events().index(0, 2).data(Qt::ToolTipRole).toString(), HasText("&lt;b&gt;Shop"));
    // Row 2 is the failed notification of the last outage, below the pause and the recovery.
    EXPECT_EQ(events().index(2, 0).data(Qt::ForegroundRole).value<QBrush>().color(), Qt::red);

    panel->set_monitor({});
    expect_no_data();
    EXPECT_FALSE(child(*panel, "delete_btn").isVisible());
}

TEST_F(DetailPanel, LongTextsAndFiguresFitANarrowColumn)
{
    stores.monitor_history.add_monitor_history_record(shop.id, "status_normal", 10'000);
    MonitorItem wordy = shop;
    // The assignment runs from right to left: the URL grows by 301 characters, and the name
    // becomes a copy of it.
    wordy.name = wordy.url += '/' + QString(300, 'x');
    host->resize(720, 800);
    load(wordy);
    // Handles pending layout requests now, since the widths below are only right after them.
    QCoreApplication::sendPostedEvents();
    save_screenshot(*panel, "detail_narrow");

    EXPECT_EQ(host->width(), 720);
    for (const char* name : {"back_btn", "cert_card"}) {
        // A widget cut off by the edge of the view has a visible part narrower than itself.
        EXPECT_EQ(child(*panel, name).visibleRegion().boundingRect().width(), child(*panel, name).width()) << name;
    }
    for (const QLabel* figure : panel->findChildren<QLabel*>("value_label")) {
        EXPECT_LE(figure->fontMetrics().horizontalAdvance(figure->text()), figure->width());
    }
}

TEST_F(DetailPanel, TheRangeLastsAcrossMonitorsUntilTheLanguageChanges)
{
    load(database);
    child<QComboBox>(*panel, "time_range_combo").setCurrentText("6 hours");
    finish_loading();
    EXPECT_EQ(text("time_label"), "6h ago");
    load(shop);
    // Results lie ten minutes apart and the newest is 7 seconds old. Age 35 is 350 minutes back
    // and fits into six hours, age 36 just misses them, which leaves 36.
    EXPECT_EQ(dots().size(), 36);

    translator.set_language(Language::chinese);
    finish_loading();
    save_screenshot(*panel, "detail_zh");
    // The range is back at its default, so the limit of 50 dots applies again.
    EXPECT_EQ(dots().size(), 50);
    EXPECT_THAT(visible_texts(*panel), testing::IsSupersetOf({"<b>Shop</b>", "⏸ 暂停", "正常", "第 1 / 3 页"}));
    EXPECT_EQ(event_message(0), "监控“<b>Shop</b>”已暂停");
}

TEST_F(DetailPanel, PagesThroughTheEventsAndStaysOnItsPageWhenOneCannotBeRead)
{
    load(shop);
    EXPECT_EQ(events().rowCount(), 10);
    EXPECT_FALSE(child(*panel, "prev_btn").isEnabled());
    click(*panel, "next_btn");
    // 23 events make pages of 10, 10 and 3, so two clicks reach the last one.
    click(*panel, "next_btn");
    EXPECT_FALSE(child(*panel, "next_btn").isEnabled());
    {
        // The table is unreadable only within this block, so the same click can succeed
        // afterwards.
        const BrokenTable broken(stores.database, "monitor_events");
        const DialogAnswer answer;
        click(*panel, "prev_btn");
        EXPECT_TRUE(answer.was_shown());
    }
    EXPECT_EQ(text("page_label"), "Page 3 of 3");
    EXPECT_EQ(events().rowCount(), 3);
    // Newest events come first, so the last row of the last page is the very first event.
    EXPECT_THAT(event_message(2), HasText("Monitoring started"));

    click(*panel, "prev_btn");
    EXPECT_EQ(text("page_label"), "Page 2 of 3");
    // Loading again starts over at the first page, even for the same monitor.
    load(shop);
    EXPECT_EQ(text("page_label"), "Page 1 of 3");
}

TEST_F(DetailPanel, OneMonitorsDataNeverStandsUnderAnothersName)
{
    load(shop);
    {
        // The lock holds the load back, so the checks in this block see the panel before new data
        // arrives: a reload keeps the old data, another monitor clears it at once.
        const LockedDatabase locked(stores.database, 60s);
        panel->set_monitor(shop);
        EXPECT_EQ(dots().size(), 50);
        panel->set_monitor(database);
        expect_no_data();
    }
    finish_loading();
    save_screenshot(*panel, "detail_unchecked");
    EXPECT_EQ(text("url_label"), "db.example");
    EXPECT_EQ(text("status_badge"), "Unknown");
    // A monitor without results counts as fully up. It gets no certificate figure although its
    // port is 443.
    EXPECT_EQ(figures(), (QStringList{"0 ms", "0 ms", "100%", "100%"}));
    EXPECT_THAT(dots(), testing::IsEmpty());
    EXPECT_EQ(text("page_label"), "Page 1 of 1");
}

TEST_F(DetailPanel, AFailedLoadIsSaidAndKeepsOnlyTheSameMonitorsData)
{
    load(shop);
    const ConsoleCapture console;
    const BrokenTable broken(stores.database, "monitor_history");
    // A failed reload of the same monitor changes the badge but leaves the last good data in
    // place.
    load(shop);
    EXPECT_EQ(text("status_badge"), "Failed to load");
    EXPECT_EQ(dots().size(), 50);
    EXPECT_TRUE(console.contains("加载监控详情数据失败: "));

    load(database);
    EXPECT_EQ(text("status_badge"), "Failed to load");
    expect_no_data();
}

TEST_F(DetailPanel, LoadsOnlyWhileItIsShownAndDoesNotWaitForTheDatabaseAtExit)
{
    host->hide();
    panel->set_monitor(shop);
    // A hidden panel only remembers the monitor; showing it starts the load.
    EXPECT_FALSE(is_loading());
    host->show();
    finish_loading();
    EXPECT_EQ(text("status_badge"), "Normal");

    const LockedDatabase locked(stores.database, 24h);
    panel->set_monitor(shop);
    // Destroys the panel in the middle of a load that the lock holds up. Waiting for the worker
    // here would hang the test.
    host.reset();
}

TEST_F(DetailPanel, ActionsCarryTheMonitorThatWasShownAtTheClick)
{
    QStringList heard;
    for (const auto& [signal, action] : {std::pair{&MonitorDetailPanel::edit_clicked, "edit "},
                                         {&MonitorDetailPanel::clone_clicked, "clone "},
                                         {&MonitorDetailPanel::pause_clicked, "pause "}}) {
        // The word is copied because the loop variables are gone by the time a signal arrives.
        QObject::connect(panel, signal, [&, word = action](const MonitorItem& monitor) {
            // Switches the panel before the argument is read. If the signal handed out a reference
            // to the panel's own monitor, the URL heard would be the database's.
            panel->set_monitor(database);
            heard << word + monitor.url;
        });
    }
    QObject::connect(panel, &MonitorDetailPanel::delete_clicked, [&](MonitorId id) { heard << QString::number(id); });
    QObject::connect(panel, &MonitorDetailPanel::back_clicked, [&] { heard << "back"; });

    MonitorItem paused = shop;
    paused.enabled = false;
    load(paused);
    save_screenshot(*panel, "detail_paused");
    EXPECT_THAT(visible_texts(*panel), testing::IsSupersetOf({"▶ Resume", "Paused"}));

    for (const char* button : {"edit_btn", "clone_btn", "pause_btn", "delete_btn", "back_btn"}) {
        // The handlers leave the database selected, so the paused shop has to be set again before
        // each click.
        panel->set_monitor(paused);
        click(*panel, button);
    }
    EXPECT_EQ(heard, (QStringList{"edit " + shop.url, "clone " + shop.url, "pause " + shop.url, "1", "back"}));
}

} // namespace
} // namespace vantrel::test
