#include "support/large_database.h"
#include "support/measure.h"
#include "support/scripted_server.h"
#include "ui/monitor_center/components/monitor_list_widget.h"
#include "ui/monitor_center/page_fixture.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

namespace vantrel::bench {
namespace {

using test::child;

constexpr int MONITORS = 1000;
constexpr int GROUPS = 20;

/// Runs the action, and the layouts and the painting that follow from it.
double until_painted(const std::function<void()>& action)
{
    return milliseconds_of([&] {
        action();
        // Each layout posts the request for the one around it, and the last one the painting.
        for (int depth = 0; depth < 10; ++depth) {
            QCoreApplication::processEvents();
        }
    });
}

double slowest_of(int runs, const std::function<void(int)>& action)
{
    double slowest = 0;
    for (int run = 0; run < runs; ++run) {
        slowest = std::max(slowest, until_painted([&] { action(run); }));
    }
    return slowest;
}

void add_log_rows(MonitorLogModel& log, int rows)
{
    for (int row = 0; row < rows; ++row) {
        log.add_monitor_item("Monitor", MonitorStatus::normal, "2025-03-01 12:00:00", "80（Open）");
    }
}

/// One set-up for all the figures, because filling the database takes longer than measuring.
class MonitorCenterSpeed : public test::PageFixture {
protected:
    void measure_list()
    {
        test::click(*page, "search_btn");
        auto& search = child<QLineEdit>(*page, "search_edit");
        const QByteArray typed = "monitor 05";
        const auto keystroke = [&](int run) {
            run < typed.size() ? QTest::keyClick(&search, typed[run]) : QTest::keyClick(&search, Qt::Key_Backspace);
        };
        report_limit("a keystroke, slowest", slowest_of(2 * static_cast<int>(typed.size()), keystroke), 100);

        const auto filter = [&](int run) { child<QComboBox>(*page, "status_combo").setCurrentIndex((run + 1) % 6); };
        report_limit("a filter, slowest", slowest_of(12, filter), 100);
        report_limit("a group toggle, slowest", slowest_of(12, [&](int) { list->click_arrow(1); }), 100);

        const auto select = [&](int run) { list->click_monitor(1 + run % 5 * GROUPS); };
        report_limit("the first selection, which builds the detail view", slowest_of(1, select), 100);
        report_limit("a later selection, slowest", slowest_of(12, select), 100);
        test::click(*page, "back_btn");
    }

    void measure_pass()
    {
        QEventLoop loop;
        int results = 0;
        QObject::connect(&scheduler, &MonitorScheduler::monitor_history_updated, &loop, [&] {
            if (++results == MONITORS) {
                loop.quit();
            }
        });
        qint64 longest_gap = 0;
        QElapsedTimer since_tick;
        QTimer tick;
        tick.callOnTimeout([&] { longest_gap = std::max(longest_gap, since_tick.restart()); });

        // The uptimes are read meanwhile, as they are when the user has just filtered.
        list->model.set_filter({});
        since_tick.start();
        tick.start(1);
        start_pass();
        loop.exec();
        report_limit("the event loop is held during a pass, longest", static_cast<double>(longest_gap), 100);
    }

    void measure_dashboard()
    {
        add_log_rows(child<MonitorLogModel>(*page, {}), MonitorLogModel::MAX_ROWS);
        const double painted = until_painted([&] { test::click(*page, "fullscreen_btn"); });
        const test::ListDriver bars(*open_window("FullscreenMonitorWindow"));
        const double filled_in = milliseconds_of([&] { bars.rows(); });
        report_limit("the dashboard opens", painted, 1000);
        report_limit("the dashboard opens and has every uptime", painted + filled_in, 1000);
    }
};

TEST_F(MonitorCenterSpeed, AThousandMonitorsWithAMillionResults)
{
    const test::ScriptedServer server;
    fill_monitors(stores, MONITORS, GROUPS, server.port());
    fill_monitor_history(stores, MONITORS, 1'000'000);
    open();
    list->rows();

    measure_pass();
    measure_list();
    measure_dashboard();
}

TEST(LiveLogSpeed, AnInsertIntoAFullLog)
{
    const test::TestTranslator translator;
    const auto insert_at = [&](int rows) {
        MonitorLogModel log(translator);
        const test::TabHost host(live_log_table(translator, log));
        until_painted([&] { add_log_rows(log, rows); });
        return median_milliseconds(41, [&] { until_painted([&] { add_log_rows(log, 1); }); });
    };
    // The short log grows from 30 to 70 rows while it is measured.
    report_ratio("a log insert at 5,000 rows, painted, against one at 50",
                 {.work = insert_at(MonitorLogModel::MAX_ROWS), .floor = insert_at(30)}, 2);
}

} // namespace
} // namespace vantrel::bench
