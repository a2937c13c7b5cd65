/*
 * Checks how stored results are read, shown and translated. Port lists and URL statuses are
 * accepted as keys and as Chinese words, and the details in brackets may hold text from outside.
 * The tests therefore pin which part decides a verdict and which part is merely carried along.
 */
#include "core/status_text.h"
#include "support/support.h"
#include "support/test_translator.h"

namespace vantrel::test {
namespace {

TEST(StatusText, PortListsAreReadInEverySpelling)
{
    // Expected are the open ports, then the closed ones. Spelling and duplicates are kept, and
    // ports without a state of their own stay joined to the next, as in 22，80. "open but CLOSED"
    // counts as closed, filtered as neither, 8o is left out, and the stray x empties the whole
    // result.
    const std::pair<QString, PortGroups> cases[] = {
        {"-", {}},
        {"22（status_open），80（status_closed），22（status_open）", {{"22", "22"}, {"80"}}},
        {"22 ( 开放 ), 80(不通） ４４３（Open)", {{"22", "４４３"}, {"80"}}},
        {"22(open but CLOSED)，80(filtered)", {{}, {"22"}}},
        {"1-100（status_closed），22，80（status_closed），443（status_open）", {{"443"}, {"1-100", "22，80"}}},
        {"8o（status_closed），80（status_open）", {{"80"}, {}}},
        {"80(open) x（status_closed）", {}},
    };
    for (const auto& [text, expected] : cases) {
        const PortGroups groups = parse_port_status(text);
        EXPECT_EQ(groups.open_ports, expected.open_ports) << text.toStdString();
        EXPECT_EQ(groups.closed_ports, expected.closed_ports) << text.toStdString();
    }
    // The item that the groups leave out is still returned here, with its word trimmed.
    EXPECT_THAT(parse_port_list("80( filtered )"), testing::ElementsAre(PortItem{"80", PortState::other, "filtered"}));
}

TEST(StatusText, TheWordAloneDecidesAUrlStatus)
{
    const TestTranslator translator;
    // Words inside the brackets do not count. A certificate detail is cut from the shown text even
    // when malformed, but an error that merely contains cert_x stays whole.
    const struct {
        QString stored;
        UrlOutcome outcome;
        QString shown;
    } cases[] = {
        {"", UrlOutcome::not_probed, "-"},
        {"可访问", UrlOutcome::accessible, "可访问"},
        {"status_accessible (cert_valid|9|2030-01-01|Inaccessible error)", UrlOutcome::accessible, "Accessible"},
        {"status_accessible (cert_valid|soon)", UrlOutcome::accessible, "Accessible"},
        {"不可访问 (连接超时)", UrlOutcome::inaccessible, "不可访问 (连接超时)"},
        {"status_inaccessible (error: Accessible (cert_x))", UrlOutcome::inaccessible,
         "Inaccessible (error: Accessible (cert_x))"},
        {"perhaps (Accessible)", UrlOutcome::other, "perhaps (Accessible)"},
    };
    for (const auto& [stored, outcome, shown] : cases) {
        const UrlStatus status = parse_url_status(stored);
        EXPECT_EQ(status.outcome, outcome) << stored.toStdString();
        EXPECT_EQ(url_status_text(status, translator), shown);
    }
}

TEST(StatusText, ACertificateNoteKeepsAnyIssuer)
{
    // The issuer comes last, so it may hold bars and brackets: splitting stops after the date.
    const CertificateNote note{.days = 31, .date = "2030-01-01", .issuer = "A|B (Holdings)"};
    const QString stored = with_detail(STATUS_ACCESSIBLE, format_certificate_note(note));
    EXPECT_EQ(stored, "status_accessible (cert_valid|31|2030-01-01|A|B (Holdings))");
    EXPECT_EQ(parse_url_status(stored).certificate, note);

    // Too few fields, days that are no number, and an unknown kind.
    for (const char* malformed : {"cert_valid|1|2030-01-01", "cert_valid|x|2030-01-01|A", "cert_new|1|2030-01-01|A"}) {
        EXPECT_FALSE(parse_certificate_note(malformed)) << malformed;
    }
}

TEST(StatusText, ACertificateIsAWarningFromThirtyDays)
{
    const TestTranslator translator(Language::chinese);
    const auto sentence = [&](const char* note) {
        return certificate_text(parse_certificate_note(note).value(), translator);
    };
    // An issuer spelled {date} must not be filled with the date.
    EXPECT_EQ(sentence("cert_valid|31|D|{date}"), "证书有效，剩余31天，过期日期：D，颁发机构：{date}");
    EXPECT_EQ(sentence("cert_valid|30|D|I"), "证书即将过期，剩余30天，过期日期：D，颁发机构：I");
    EXPECT_EQ(sentence("cert_expired|-1|D|I"), "证书已过期，过期日期：D，颁发机构：I");
}

TEST(StatusText, AResultIsTranslatedOnlyInPart)
{
    const TestTranslator translator(Language::chinese);
    const TranslateKey tr_func = [&](const QString& key) { return translator.text(key); };
    // A status with a certificate note stays raw as a whole. A failure has its word translated,
    // but its detail just when that is a known key; connection_error with a message is kept.
    const std::pair<QString, QString> cases[] = {
        {"-", "-"},
        {"status_accessible", "可访问"},
        {"status_accessible (cert_valid|9|D|I)", "status_accessible (cert_valid|9|D|I)"},
        {"status_inaccessible", "不可访问"},
        {"status_inaccessible (request_timeout)", "不可访问 (请求超时)"},
        {"status_inaccessible (connection_error: recv() (reset))", "不可访问 (connection_error: recv() (reset))"},
    };
    for (const auto& [raw, translated] : cases) {
        EXPECT_EQ(translate_result({"h", STATUS_UP, "80（status_open）", raw}, tr_func),
                  (CheckResult{"h", "通", "80（status_open）", translated}))
            << raw.toStdString();
    }
    // Without a translate function the key itself comes out, which shows that the detail is looked
    // up with an error_ prefix.
    EXPECT_EQ(translate_result({.url_status = "status_inaccessible (blocked_by_anti_bot)"}, {}).url_status,
              "status_inaccessible (error_blocked_by_anti_bot)");
}

} // namespace
} // namespace vantrel::test
