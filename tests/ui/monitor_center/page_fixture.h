#pragma once

#include "list_driver.h"
#include "support/test_monitoring.h"
#include "ui/alerts/notification_manager.h"
#include "ui/monitor_center/components/status_summary_card.h"
#include "ui/monitor_center/monitor_center_panel.h"

#include <QApplication>
#include <QTableView>

namespace vantrel::test {

/// The monitor centre's page on real stores and a real scheduler. Store monitors first, then `open` it.
class PageFixture : public testing::Test, public TestMonitoring {
public:
    void SetUp() override { REQUIRE_PRIVATE_NETWORK(); }

    void open()
    {
        page = new MonitorCenterPanel(translator, stores, scheduler, limiter, notifications);
        host.emplace(page);
        list.emplace(*page);
    }

    MonitorId add(const MonitorInput& input) { return stores.monitors.add_monitor_item(input); }

    /// Null while there is none.
    static QWidget* open_window(const QString& class_name)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto found = std::ranges::find_if(windows, [&](const QWidget* window) {
            return window->isVisible() && window->metaObject()->className() == "vantrel::" + class_name;
        });
        return found == windows.end() ? nullptr : *found;
    }

    /// The five cards' counts, joined by blanks.
    static QString cards(const QWidget& window)
    {
        QStringList counts;
        for (const MonitorStatus status : MONITOR_STATUSES) {
            counts << QString::number(child<StatusSummaryCard>(window, status_key(status) + "_card").count());
        }
        return counts.join(' ');
    }

    /// The live log from the top, each row as "name|status|message".
    static QStringList log(const QWidget& window)
    {
        const QAbstractItemModel& model = *child<QTableView>(window, "monitor_table").model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const auto text = [&](int column) { return model.index(row, column).data().toString(); };
            rows << text(0) + '|' + text(1) + '|' + text(3);
        }
        return rows;
    }

    NotificationManager notifications{translator};
    std::optional<TabHost> host;
    MonitorCenterPanel* page = nullptr;
    std::optional<ListDriver> list;
};

} // namespace vantrel::test

/// Waits for an expression to match, and shows its last value when it doesn't.
#define EXPECT_SOON(expression, matcher)                                                                               \
    do {                                                                                                               \
        std::ignore = ::vantrel::test::wait_until([&] { return testing::Value(expression, matcher); });                \
        EXPECT_THAT(expression, matcher);                                                                              \
    } while (false)
