/*
 * Checks the desktop pop-ups and the flashing of the main window that alerts cause. A test passes
 * an alert to the manager through the fixture's show, which finds the new pop-up among the
 * application's top-level windows, and then inspects its texts, colour, position or lifetime.
 * Pop-ups from earlier calls may still be open, so the tests compare window lists instead of
 * expecting a single window.
 */
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/alerts/notification_manager.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <thread>

namespace vantrel::test {
namespace {

using enum MonitorStatus;
using testing::ElementsAre;

class Notifications : public testing::Test {
protected:
    static QWidgetList pop_ups()
    {
        // The first call runs work that was queued for the GUI thread, such as a pop-up asked for
        // by a worker. Deferred deletions must be requested by their type, since a plain call
        // outside the event loop leaves them pending and closed pop-ups would still be listed.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidgetList windows = QApplication::topLevelWidgets();
        windows.removeIf([](const QWidget* window) { return window->objectName() != "desktop_notification"; });
        return windows;
    }

    /// Shows the alert and returns its pop-up.
    QWidget& show(const Alert& alert)
    {
        // Taking this list also delivers what was queued before, so an older request can't be
        // mistaken for the pop-up of this alert.
        const QWidgetList earlier = pop_ups();
        manager.show_monitor_notification(alert);
        QWidgetList added = pop_ups();
        added.removeIf([&](QWidget* pop_up) { return earlier.contains(pop_up); });
        return *added.at(0);
    }

    TestTranslator translator;
    NotificationManager manager{translator};
};

TEST_F(Notifications, APopUpKeepsTheLanguageInWhichItAppeared)
{
    Alert alert{1, "Database", MonitorType::tcp_port, "db.example", 5432, failure, "5432（status_closed）"};
    QWidget& english = show(alert);
    // The first pop-up stays open across the switch. Its texts must remain English, while the same
    // kind of message in the second one comes out in Chinese.
    translator.set_language(Language::chinese);
    alert.status = normal;
    alert.monitor_name = "订单数据库";
    alert.message = "5432（status_open）";
    QWidget& chinese = show(alert);

    EXPECT_THAT(visible_texts(english), ElementsAre("⚠ Failure", "Monitor Notification", "Database",
                                                    "TCP Port\ndb.example:5432\n5432（Closed）"));
    EXPECT_THAT(visible_texts(chinese),
                ElementsAre("✓ 正常", "监控通知", "订单数据库", "TCP Port\ndb.example:5432\n5432（开放）"));
    save_screenshot(english, "pop_up_en");
    save_screenshot(chinese, "pop_up_zh");
}

TEST_F(Notifications, APopUpShowsNoBareKey)
{
    const std::pair<QString, QString> cases[] = {
        {"status_inaccessible", "Inaccessible"},
        {"status_inaccessible (no (such) name)", "Inaccessible (no (such) name)"},
        {"message_no_url", "No URL is configured"},
        {"cert_valid|45|2025-04-15|Example CA",
         "Certificate valid, 45 days left, expires: 2025-04-15, issuer: Example CA"},
        {"192.0.2.10, 192.0.2.11", "192.0.2.10, 192.0.2.11"},
    };
    // The last label holds the monitor type, the host and the message on separate lines. Only the
    // known keys are replaced: the nested brackets of the second case and the plain addresses of
    // the last one must come through unchanged.
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(visible_texts(show({.host = "shop", .message = message})).last(), "HTTP(s)\nshop\n" + shown);
    }
}

TEST_F(Notifications, HugeTextsAreCutSoThatThePopUpCanBeDrawn)
{
    const QString huge(10'000, u'W');
    const QWidget& pop_up = show({.monitor_name = huge, .message = huge});
    EXPECT_LT(visible_texts(pop_up).join("").size(), 1000);
}

TEST_F(Notifications, OnlyARecoveryIsGreen)
{
    for (const MonitorStatus status : {normal, failure, unknown}) {
        // The pixel near the left edge, at half height, gives the badge's background. An unknown
        // status must be as red as a failure.
        const QImage badge = child(show({.status = status}), "notification_badge").grab().toImage();
        EXPECT_EQ(badge.pixelColor(3, badge.height() / 2).name(), status == normal ? "#00ff88" : "#ff4757");
    }
}

TEST_F(Notifications, APopUpSitsInTheCornerAndShowsOutsideTextWhole)
{
    const QString markup = QString("<h1>long name</h1>").repeated(3);
    const QWidget& narrow = show({.monitor_name = "db"});
    const QWidget& wide = show({.monitor_name = markup, .message = "<img src=x>"});

    EXPECT_EQ(narrow.width(), 320);
    EXPECT_THAT(visible_texts(wide), testing::Contains(HasText(markup)));
    for (const QLabel* label : wide.findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_GE(label->width(), label->minimumSizeHint().width());
    }
    const QSize area = QGuiApplication::primaryScreen()->availableSize();
    for (const QWidget* pop_up : {&narrow, &wide}) {
        // Position plus size is the bottom right corner, which must lie 20 pixels from the right
        // edge and 80 from the bottom. On an area 1280 wide, a pop-up of 320 therefore starts at x
        // = 940.
        EXPECT_EQ(pop_up->pos() + QPoint(pop_up->width(), pop_up->height()),
                  QPoint(area.width() - 20, area.height() - 80));
    }
    // An unbroken text of 500 letters makes the pop-up too wide for that margin. Its left edge
    // then stops at 0 instead of going negative.
    EXPECT_EQ(show({.message = QString(500, u'x')}).x(), 0) << "the status and the name stay on the screen";
}

TEST_F(Notifications, APopUpClosesAtAClickOrByItself)
{
    // The thread is joined before anything else happens, so its request is already waiting when
    // show takes its first list. The worker's pop-up therefore counts as the earlier one.
    std::jthread([&] { manager.show_notification("From a worker", "text"); }).join();
    QWidget& newer = show({});

    // The press lands on a child of the pop-up and uses the right button, so neither the place nor
    // the left button may be a condition for closing. The worker's pop-up has to remain, and later
    // goes without a click.
    QTest::mousePress(&child(newer, "notification_badge"), Qt::RightButton);
    ASSERT_EQ(pop_ups().size(), 1);
    EXPECT_THAT(visible_texts(*pop_ups().first()), testing::Contains(HasText("From a worker")));

    EXPECT_TRUE(wait_until([] { return pop_ups().isEmpty(); }));
}

TEST_F(Notifications, AFailureFlashesUntilARecoveryBringsTheWindowBack)
{
    show({.status = failure});
    EXPECT_FALSE(manager.is_flashing()) << "there is no window yet";

    QWidget window;
    manager.set_main_window(&window);
    // Both flags are set so that the end can tell a restored window from a reset one: a recovery
    // must clear the minimized flag and keep the maximized one. An unknown status in between
    // neither starts nor stops the flashing.
    window.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    show({.status = unknown});
    EXPECT_FALSE(manager.is_flashing());
    show({.status = failure});
    show({.status = unknown});
    EXPECT_TRUE(manager.is_flashing());
    EXPECT_TRUE(window.isMinimized());

    show({.status = normal});
    EXPECT_FALSE(manager.is_flashing());
    EXPECT_EQ(window.windowState(), Qt::WindowMaximized);
}

TEST_F(Notifications, TheWindowMayGoWhileItFlashes)
{
    auto window = std::make_unique<QWidget>();
    window->show();
    manager.set_main_window(window.get());
    show({.status = failure});
    int ticks = 0;
    // The first tick destroys the window and the second proves that the timer survives this. The
    // recovery afterwards must cope with a window that no longer exists.
    QObject::connect(manager.findChild<QTimer*>(), &QTimer::timeout, [&] {
        window.reset();
        ++ticks;
    });

    ASSERT_TRUE(wait_until([&] { return ticks >= 2; }));
    show({.status = normal});
    EXPECT_FALSE(manager.is_flashing());
}

} // namespace
} // namespace vantrel::test
