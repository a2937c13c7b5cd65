/*
 * Checks what the detail view derives from stored results: averages, uptimes, chart values,
 * certificate note, badge and page count. A manual clock gives the records their ages, and
 * load_detail_data() then reads them back for a range in hours. The smaller functions are fed
 * hand-made values without a store.
 */
#include "support/manual_clock.h"
#include "support/support.h"
#include "support/test_stores.h"
#include "ui/monitor_center/detail/detail_data.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

TEST(DetailData, TheRangeGovernsTheHistoryAndTheAverageButNotTheUptimes)
{
    ManualClock clock;
    TestStores stores(clock);
    MonitorHistoryStore& store = stores.monitor_history;
    store.add_monitor_history_record(1, "status_failure", 0);
    clock.advance(48h);
    store.add_monitor_history_record(1, "status_failure", 0);
    clock.advance(3h);
    store.add_monitor_history_record(1, "正常", 10);
    store.add_monitor_history_record(1, "status_normal", 20);
    store.add_monitor_history_record(2, "status_normal", 99);

    // The results are 51, 3, 0 and 0 hours old. One hour covers the last two, (10 + 20) / 2 = 15;
    // a day adds a failure stored as 0, 30 / 3 = 10; a week covers all four, 30 / 4 = 7.5. The 99
    // belongs to another monitor and must not count.
    for (const auto& [hours, rows, average] : {std::tuple{1, 2U, 15.0}, {24, 3U, 10.0}, {168, 4U, 7.5}}) {
        const DetailData loaded = load_detail_data(store, {.id = 1}, hours);
        EXPECT_EQ(loaded.history.size(), rows);
        EXPECT_EQ(loaded.stats.avg_response, average);
        // Failures are left out of the curve, which runs from the oldest value to the newest.
        EXPECT_EQ(chart_values(loaded.history), (QList<double>{10, 20}));
        // The uptimes have fixed windows: 2 of 3 results within a day, 2 of 4 within 30 days.
        EXPECT_EQ(loaded.uptime_24h, 66.67);
        EXPECT_EQ(loaded.uptime_30d, 50);
    }
}

TEST(DetailData, OlderResultsGiveTheCertificateOnlyWhenTheRangeHasNone)
{
    ManualClock clock;
    TestStores stores(clock);
    const auto has_certificate = [&](const MonitorDefinition& monitor) {
        return load_detail_data(stores.monitor_history, {monitor, 1}, 1).certificate.has_value();
    };
    stores.monitor_history.add_monitor_history_record(1, "status_normal", 5, "cert_valid|45|2025-04-15|Issuer");
    // Puts the only result outside the one-hour range that has_certificate() asks for.
    clock.advance(2h);
    EXPECT_TRUE(has_certificate({.url = "HTTPS://shop.example"}));
    // Without a URL the port decides, and 443 counts as HTTPS. With a URL its scheme decides, in
    // either case of letters, and the port is ignored.
    EXPECT_TRUE(has_certificate({.host = "shop.example", .port = 443}));
    EXPECT_FALSE(has_certificate({.host = "shop.example", .port = 8443}));
    EXPECT_FALSE(has_certificate({.url = "http://shop.example", .port = 443}));

    // A result inside the range stops the search further back, even though it carries no
    // certificate.
    stores.monitor_history.add_monitor_history_record(1, "status_failure", 0, "connection_error");
    EXPECT_FALSE(has_certificate({.url = "https://shop.example"}));
}

TEST(DetailData, TheNewestUsableCertificateNoteWins)
{
    // Each message is newer than a valid note of 45 days. A note may be wrapped in other text and
    // may lack the issuer, but it needs a whole number of days and a date; otherwise the older
    // note is shown.
    const std::vector<std::pair<std::optional<QString>, QString>> newest_and_shown{
        {"cert_expired|-3|2025-02-26|Issuer", "-3 2025-02-26"},
        {"可访问 (cert_valid|9|2025-03-10|Issuer)", "9 2025-03-10"},
        {"cert_valid|9|2025-03-10", "9 2025-03-10"},
        {"cert_valid|soon|2025-03-10|Issuer", "45 2025-04-15"},
        {"cert_valid|9", "45 2025-04-15"},
        {std::nullopt, "45 2025-04-15"},
    };
    for (const auto& [message, shown] : newest_and_shown) {
        const auto note = find_certificate({{.message = message}, {.message = "cert_valid|45|2025-04-15|Issuer"}});
        EXPECT_EQ(QString::number(note.value().days) + ' ' + note->date, shown);
    }
}

TEST(DetailData, OnlyANormalResultOfARunningMonitorGivesANormalBadge)
{
    const auto newest = [](const char* status) { return MonitorStatistics{.current_status = {{status}}}; };
    EXPECT_EQ(badge_status({}, newest("正常")), MonitorStatus::normal);
    EXPECT_EQ(badge_status({}, newest("status_maintenance")), MonitorStatus::maintenance);
    // The stored key and the Chinese word are recognised, the English display text is not.
    EXPECT_EQ(badge_status({}, newest("Normal")), MonitorStatus::unknown);
    EXPECT_EQ(badge_status({}, {}), MonitorStatus::unknown);
    // A disabled monitor is paused whatever its last result says.
    EXPECT_EQ(badge_status({.enabled = false}, newest("status_normal")), MonitorStatus::paused);
}

TEST(DetailData, EventsFillOneToTenPages)
{
    // Ten events fill a page. No events still give one page, and 250 would need 25 but stop at 10.
    for (const auto& [events, pages] : {std::pair{0, 1}, {10, 1}, {11, 2}, {250, 10}}) {
        EXPECT_EQ(event_page_count(events), pages) << events;
    }
}

} // namespace
} // namespace vantrel::test
