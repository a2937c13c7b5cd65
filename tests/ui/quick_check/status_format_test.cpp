#include "support/support.h"
#include "support/test_translator.h"
#include "ui/quick_check/status_format.h"

namespace vantrel::test {
namespace {

TEST(QuickStatusFormat, TheOutcomeColoursAUrlStatusWhetherTranslatedOrNot)
{
    const TestTranslator translator;
    const std::tuple<const char*, const char*, QColor> cases[] = {
        {"status_accessible", "Accessible", theme::SUCCESS},
        {"Accessible", "Accessible", theme::SUCCESS},
        {"status_inaccessible (status_code: 500)", "Inaccessible (status_code: 500)", theme::FAILURE},
        {"Inaccessible (Accessible)", "Inaccessible (Accessible)", theme::FAILURE},
        {"status_accessible (cert_valid|broken)", "Accessible", theme::SUCCESS},
        {"something else", "something else", theme::NOT_CHECKED},
        {"", "-", theme::NOT_CHECKED},
    };
    for (const auto& [status, shown, color] : cases) {
        const UrlStatusDisplay display = format_url_status_rich(status, "https://host", translator);
        EXPECT_EQ(display.text.plain(), shown);
        EXPECT_EQ(display.color, color) << status;
    }
}

TEST(QuickStatusFormat, TheCertificateNoteHasItsOwnColourAndNeedsAnHttpsAddress)
{
    const TestTranslator translator;
    const std::tuple<const char*, const char*, QColor> cases[] = {
        {"cert_valid|31", "Certificate valid, 31 days", theme::SUCCESS},
        {"cert_valid|30", "Certificate expires soon, 30 days", theme::WARNING},
        {"cert_expired|-2", "Certificate expired", theme::FAILURE},
    };
    for (const auto& [note, sentence, color] : cases) {
        const QString status = QString("status_accessible (%1|2025-04-01|<i>A (B)|C)").arg(note);
        const UrlStatusDisplay display = format_url_status_rich(status, "https://host", translator);
        EXPECT_THAT(display.text.plain(), testing::AllOf(HasText(sentence), HasText("<i>A (B)|C）")));
        EXPECT_THAT(display.text.html(), testing::AllOf(HasText(color.name()), testing::Not(HasText("<i>"))));
        EXPECT_EQ(display.color, theme::SUCCESS);
        EXPECT_EQ(format_url_status_rich(status, "http://host", translator).text.plain(), "Accessible");
    }
}

} // namespace
} // namespace vantrel::test
