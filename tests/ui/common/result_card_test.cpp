/*
 * Checks how stored status strings turn into text for display. Port strings are regrouped by state
 * and URL strings are translated and given a colour. Both tests run tables of stored and expected
 * values through one formatting function. Strings that don't fit the known forms appear in the
 * tables too, and must come out as they went in.
 */
#include "support/support.h"
#include "support/test_translator.h"
#include "ui/common/result_card.h"

namespace vantrel::test {
namespace {

TEST(PortStatusDisplay, PortsAreGroupedWithTheOpenOnesFirst)
{
    const TestTranslator translator;
    // Open ports come first, even if a closed one was stored before them. A port without a state
    // of its own stays joined to the next: "22，80（status_closed）" is one closed entry. A text with
    // an unknown state or with other characters is shown whole.
    const std::pair<const char*, const char*> cases[] = {
        {"80（status_closed），22（status_open），443（status_open）", "Open: 22, 443; Closed: 80"},
        {"22 ( 开放 )", "Open: 22"},
        {"1-100（status_closed）", "Closed: 1-100"},
        {"22，80（status_closed）", "Closed: 22，80"},
        {"<b>x（status_closed）", "<b>x（status_closed）"},
        {"22（status_open），80-90（status_closed），443（status_open）", "Open: 22, 443; Closed: 80-90"},
        {"80 ( Closed )", "Closed: 80"},
        {"8080（filtered）", "8080（filtered）"},
        {"", "-"},
    };
    for (const auto& [status, shown] : cases) {
        const RichText text = format_port_status_rich(status, translator);
        EXPECT_EQ(text.plain(), shown);
        // A tag in the stored text may reach the HTML only in escaped form.
        EXPECT_THAT(text.html(), testing::Not(HasText("<b>")));
    }
}

TEST(UrlStatusDisplay, TheOutcomeOrTheCertificateDecidesTheColour)
{
    const TestTranslator translator(Language::chinese);
    // With 31 days left a certificate still counts as a success, with 30 it becomes a warning. The
    // issuer comes last and may itself contain brackets and a bar. If fields are missing, as in
    // "cert_valid|31", only the outcome is shown. "Accessible" inside an error text must not make
    // the result a success.
    const std::pair<QString, ColoredText> cases[]{
        {"", {"-", theme::NOT_CHECKED}},
        {"status_accessible", {"可访问", theme::SUCCESS}},
        {"Accessible", {"Accessible", theme::SUCCESS}},
        {"status_accessible (cert_valid|31|2030-01-02|A (B) | C)",
         {"可访问 (证书有效，剩余31天，过期日期：2030-01-02，颁发机构：A (B) | C)", theme::SUCCESS}},
        {"status_accessible (cert_valid|30|2030-01-02|A)",
         {"可访问 (证书即将过期，剩余30天，过期日期：2030-01-02，颁发机构：A)", theme::WARNING}},
        {"status_accessible (cert_expired|-1|2020-01-02|A)",
         {"可访问 (证书已过期，过期日期：2020-01-02，颁发机构：A)", theme::FAILURE}},
        {"status_accessible (cert_valid|31)", {"可访问", theme::SUCCESS}},
        {"status_inaccessible (ssl_cert_error)", {"不可访问 (ssl_cert_error)", theme::FAILURE}},
        {"Inaccessible (error: Accessible)", {"Inaccessible (error: Accessible)", theme::FAILURE}},
        {"anything else", {"anything else", theme::FAILURE}},
    };
    for (const auto& [stored, expected] : cases) {
        const ColoredText shown = format_url_status_rich(stored, translator);
        EXPECT_EQ(shown.text, expected.text);
        EXPECT_EQ(shown.color.name(), expected.color.name()) << stored.toStdString();
    }
}

} // namespace
} // namespace vantrel::test
