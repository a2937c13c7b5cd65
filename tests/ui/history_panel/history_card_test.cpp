/*
 * Checks the text of a history card, first the time format alone and then the whole card. The
 * current day is passed in, so the results don't depend on when the tests run. Cards are compared
 * by their visible texts in order, which covers the choice of lines and buttons as well as their
 * wording.
 */
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/history_panel/history_card.h"
#include "ui/history_panel/history_format.h"

namespace vantrel::test {
namespace {

const QDate TODAY(2025, 3, 1);

TEST(HistoryFormat, ShowsTheTimeAloneForToday)
{
    // Seconds are cut off, not rounded, so 23:59:59.999999 stays 23:59. A UTC offset is ignored
    // and the time shown as stored. A date alone counts as midnight. Text that is no time is cut
    // to 16 characters, the length of "2025-02-28 23:59".
    const std::pair<QString, QString> cases[]{
        {"2025-03-01T09:05:33.000250", "09:05"},
        {"2025-03-01T23:59:59.999999", "23:59"},
        {"2025-02-28T23:59:59.999999", "2025-02-28 23:59"},
        {"2025-03-02 09:05:33", "2025-03-02 09:05"},
        {"2025-03-01T23:30:00-11:00", "23:30"},
        {"2025-02-01", "2025-02-01 00:00"},
        {"some time around noon", "some time around"},
        {"", "-"},
    };
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(format_time(stored, TODAY), shown);
    }
}

TEST(HistoryCard, TheTypeOfCheckDecidesTheLinesAndAllTextIsLiteral)
{
    const TestTranslator translator;
    const QString network = "🌐 Network status: Down";
    const QString ports = "🔌 Port status: <i>p";
    const QString again = "🔄 Check Again";
    const QString details = "📋 Details";
    const QString remove = "🗑️ Delete";
    // Only batch checks offer details. A batch of URLs leaves out the network and port lines, a
    // batch of IPs the URL line. An unknown type is labelled as a quick check but has no URL line.
    const std::pair<QString, QStringList> cases[]{
        {"quick", {"🌐 <b>t", "  Quick check", " 09:05", network, ports, " URL status: <u>u", again, remove}},
        {"batch_ip", {"🌐 <b>t", "  Batch IP check", " 09:05", network, ports, again, details, remove}},
        {"batch_url", {"🌍 <b>t", "  Batch URL check", " 09:05", "🌍 URL status: <u>u", again, details, remove}},
        {"other", {"🌐 <b>t", "  Quick check", " 09:05", network, ports, again, remove}},
    };
    for (const auto& [type, texts] : cases) {
        const HistoryCard card({.ip = "<b>t",
                                .network_status = "不通",
                                .port_status = "<i>p",
                                .url_status = "<u>u",
                                .check_time = "2025-03-01T09:05:00",
                                .check_type = type},
                               translator, TODAY);
        EXPECT_EQ(visible_texts(card), texts);
    }
}

} // namespace
} // namespace vantrel::test
