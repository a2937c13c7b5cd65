#include "support/measure.h"
#include "support/test_stores.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/batch_ip_check/batch_ip_check_panel.h"
#include "ui/batch_url_check/batch_url_check_panel.h"
#include "ui/history_panel/history_panel.h"

#include <QCoreApplication>
#include <QScrollBar>

namespace vantrel::bench {
namespace {

using test::child;
using test::TabHost;
using test::TestStores;

constexpr int RUNS = 5;

/// One turn of the event loop: deletions, layouts and painting.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
}

void measure_cards(const QString& kind, const std::function<BatchPanel*()>& make_tab,
                   const std::function<void(BatchPanel&, int count)>& show_cards)
{
    double megabytes = 0;
    const auto time_of = [&](int count) {
        BatchPanel* tab = make_tab();
        const TabHost host(tab);
        const double time = milliseconds_of([&] { show_cards(*tab, count); });
        // Memory counts after the user has been through the whole list.
        QScrollBar* bar = child<CardView>(*tab, "scroll_area").verticalScrollBar();
        while (bar->value() < bar->maximum()) {
            bar->triggerAction(QScrollBar::SliderPageStepAdd);
            settle();
        }
        megabytes = std::max(megabytes, resident_megabytes());
        return time;
    };
    time_of(1); // Loads the fonts.
    const double hundred = time_of(100);
    const double thousand = time_of(1000);
    report_ratio("1,000 " + kind + " cards against 100", {.work = thousand, .floor = hundred}, 12);
    report_limit("1,000 " + kind + " cards", thousand, 2000);
    report_limit("1,000 " + kind + " cards, scrolled through", megabytes, 200, "MB");
}

TEST(Cards, OfAddresses)
{
    const test::TestTranslator translator;
    TestStores stores;
    measure_cards(
        "address", [&] { return new BatchIpCheckPanel(translator, {stores.input_history, stores.credentials}); },
        [](BatchPanel& tab, int count) {
            const CheckResult result{"10.0.0.1", "Up", "22（status_open），80（status_closed）", "-"};
            dynamic_cast<BatchIpCheckPanel&>(tab).handle_finish(std::vector(count, result));
            settle();
        });
}

TEST(Cards, OfUrlsThatArriveOneByOne)
{
    const test::TestTranslator translator;
    measure_cards(
        "URL", [&] { return new BatchUrlCheckPanel(translator); },
        [](BatchPanel& tab, int count) {
            for (int index = 0; index < count; ++index) {
                dynamic_cast<BatchUrlCheckPanel&>(tab).handle_batch_result(
                    {"https://example.com/" + QString::number(index),
                     "status_accessible (cert_valid|45|2030-01-01|CA)"});
                settle();
            }
        });
}

struct HistoryTab {
    explicit HistoryTab(int rows)
    {
        test::run_sql(stores.database.path(),
                      "WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?) "
                      "INSERT INTO check_history (ip, network_status, port_status, url_status, check_time, check_type) "
                      "SELECT '10.0.0.' || (n % 254), 'Up', '22（status_open）', '-', "
                      "strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', -n || ' seconds'), 'batch_ip' FROM numbers",
                      {rows});
    }

    void load() const
    {
        panel->load_history();
        settle();
    }

    test::TestTranslator translator;
    TestStores stores;
    HistoryPanel* panel = new HistoryPanel(translator, stores.check_history, real_clock());
    TabHost host{panel};
};

TEST(History, PageOutOfAMillionRows)
{
    const HistoryTab large(1'000'000);
    const HistoryTab small(20);
    const CheckHistoryFilter filter = history_filter({}, QDate::currentDate().addMonths(-1), QDate::currentDate());
    const auto bare_queries = [&] {
        for (const char* sql : {"SELECT COUNT(*) FROM check_history WHERE check_time >= ? AND check_time <= ?",
                                "SELECT * FROM check_history WHERE check_time >= ? AND check_time <= ? "
                                "ORDER BY check_time DESC LIMIT 20"}) {
            test::run_sql(large.stores.database.path(), sql, {filter.start_time, filter.end_time});
        }
    };
    const Comparison page = compare(RUNS, [&] { large.load(); }, bare_queries);
    const double small_page = median_milliseconds(RUNS, [&] { small.load(); });
    report_ratio("History page of 1,000,000 rows, less a page of 20 rows",
                 {.work = page.work - small_page, .floor = page.floor}, 2);
}

} // namespace
} // namespace vantrel::bench
