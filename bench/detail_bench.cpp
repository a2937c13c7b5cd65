#include "support/large_database.h"
#include "support/measure.h"
#include "support/test_stores.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/common/tab_worker.h"
#include "ui/monitor_center/detail/monitor_detail_panel.h"

#include <QCoreApplication>

#include <algorithm>
#include <thread>

namespace vantrel::bench {
namespace {

using namespace std::chrono_literals;

constexpr int MONITORS = 1000;
constexpr int PICKS = 15;

struct Times {
    double complete = 0;
    double on_gui_thread = 0;
};

/// From the pick until the loaded data is laid out and painted.
Times pick(MonitorDetailPanel& panel, const MonitorItem& monitor)
{
    Times times;
    const auto on_gui_thread = [&](const std::function<void()>& work) { times.on_gui_thread += milliseconds_of(work); };
    const auto turn = [] { QCoreApplication::sendPostedEvents(); };
    times.complete = milliseconds_of([&] {
        on_gui_thread([&] { panel.set_monitor(monitor); });
        for (const TabWorker& worker = test::child<TabWorker>(panel, {}); worker.is_running();) {
            std::this_thread::sleep_for(200us);
            on_gui_thread(turn);
        }
        // Each layout posts the request for the one around it, and the last one the painting.
        for (int depth = 0; depth < 10; ++depth) {
            on_gui_thread(turn);
        }
    });
    return times;
}

TEST(MonitorDetail, PickOneOfAThousandWithAMillionResults)
{
    test::TestStores stores;
    fill_monitors(stores, MONITORS, 20);
    fill_monitor_history(stores, MONITORS, 1'000'000);
    fill_monitor_events(stores, MONITORS, 200'000);
    const std::vector<MonitorItem> monitors = stores.monitors.get_monitor_items();

    const test::TestTranslator translator;
    auto* panel = new MonitorDetailPanel(translator, stores.monitor_history);
    const test::TabHost host(panel, {1280, 1400});

    // This one also loads the fonts of the buttons' symbols.
    const Times first = pick(*panel, monitors.back());
    report_limit("a picked monitor's detail is complete, first pick", first.complete, 150);
    report_limit("its share on the GUI thread, first pick", first.on_gui_thread, 50);

    Times slowest;
    for (int index = 0; index < PICKS; ++index) {
        const Times times = pick(*panel, monitors.at(index * MONITORS / PICKS));
        slowest.complete = std::max(slowest.complete, times.complete);
        slowest.on_gui_thread = std::max(slowest.on_gui_thread, times.on_gui_thread);
    }
    report_limit("a picked monitor's detail is complete, slowest later pick", slowest.complete, 150);
    report_limit("its share on the GUI thread, slowest later pick", slowest.on_gui_thread, 50);
}

} // namespace
} // namespace vantrel::bench
