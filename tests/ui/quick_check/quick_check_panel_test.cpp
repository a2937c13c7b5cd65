#include "support/console_capture.h"
#include "support/nginx.h"
#include "support/scripted_server.h"
#include "support/test_stores.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/quick_check/quick_check_panel.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QuickCheck : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_PRIVATE_NETWORK();
        QObject::connect(panel, &QuickCheckPanel::check_completed,
                         [this](const CheckResult& result) { results << result; });
    }

    void fill(const QString& name, const QString& text) { child<QLineEdit>(*panel, name).setText(text); }
    QString label(const QString& name) const { return child<QLabel>(*panel, name).text(); }
    bool is_enabled(const QString& name) const { return child(*panel, name).isEnabled(); }
    QStringList remembered(const char* type) const { return stores.input_history.get_input_suggestions(type); }

    void start(const QString& ip, const QString& ports, const QString& url)
    {
        fill("quick_ip_input", ip);
        fill("quick_port_input", ports);
        fill("quick_url_input", url);
        click(*panel, "quick_check_btn");
    }

    bool result_arrives()
    {
        return wait_until([this] { return !results.isEmpty(); });
    }

    TestTranslator translator;
    TestStores stores;
    QList<CheckResult> results;
    QuickCheckPanel* panel = new QuickCheckPanel(translator, {stores.input_history, stores.credentials});
    TabHost host{panel};
};

TEST_F(QuickCheck, ShowsARealServersPortsAndCertificateAndRemembersTheInputs)
{
    const Nginx nginx({{.port = 80}, {.port = 443, .certificate = good_certificate()}});
    start(" 127.0.0.1 ", "22,80,443", "https://localhost/");
    ASSERT_TRUE(result_arrives());
    save_screenshot(host, "quick_check");

    EXPECT_EQ(label("result_title_label"), "Result（completed）");
    EXPECT_THAT(visible_texts(*panel),
                testing::IsSupersetOf<testing::Matcher<QString>>({QString("Up"), QString("Open: 80, 443; Closed: 22"),
                                                                  HasText("Accessible（Certificate valid, 90 days")}));
    EXPECT_THAT(child(*panel, "network_status_label").styleSheet(), HasText(theme::SUCCESS.name()));
    EXPECT_EQ(results[0].port_status, "22（status_closed），80（status_open），443（status_open）");
    EXPECT_THAT(remembered(field_type::IP), ElementsAre("127.0.0.1"));
    EXPECT_THAT(remembered(field_type::PORT), ElementsAre("22,80,443"));
    EXPECT_THAT(remembered(field_type::URL), ElementsAre("https://localhost/"));
}

TEST_F(QuickCheck, RefusesAnythingButAnAddress)
{
    const std::pair<const char*, const char*> cases[] = {
        {"  ", "Please enter an IP address."},
        {"127.0.0.256", "Not a valid IP address: 127.0.0.256"},
        {"<b>localhost</b>", "Not a valid IP address: <b>localhost</b>"},
    };
    for (const auto& [typed, message] : cases) {
        const DialogAnswer warning;
        start(typed, "80", "");
        EXPECT_THAT(warning.text(), HasText(message));
    }
    EXPECT_TRUE(is_enabled("quick_check_btn"));
    EXPECT_THAT(remembered(field_type::PORT), IsEmpty());
}

TEST_F(QuickCheck, ARunningCheckIgnoresAnotherRequestAndOutlivesALanguageSwitch)
{
    const ScriptedServer server(80);
    start("127.0.0.1", "80", "");
    EXPECT_EQ(label("result_title_label"), "Result（checking…）");

    fill("quick_ip_input", "not even an address");
    panel->start_check();
    translator.set_language(Language::chinese);
    EXPECT_EQ(label("result_title_label"), "检测结果");
    EXPECT_FALSE(is_enabled("quick_check_btn"));

    ASSERT_TRUE(result_arrives());
    EXPECT_EQ(results[0].ip, "127.0.0.1");
    EXPECT_TRUE(is_enabled("quick_check_btn"));
    EXPECT_THAT(child(*panel, "network_status_label").styleSheet(), HasText(theme::SUCCESS.name()));
}

TEST_F(QuickCheck, AHostThatIsDownIsReportedEvenWhenNothingCanBeRemembered)
{
    const ConsoleCapture console;
    const LockedDatabase locked(stores.database);
    start("127.0.0.9", "80", "http://127.0.0.9/");
    ASSERT_TRUE(result_arrives());

    EXPECT_THAT(results, ElementsAre(CheckResult{"127.0.0.9", "Down", "-", "-"}));
    EXPECT_THAT(child(*panel, "network_status_label").styleSheet(), HasText(theme::FAILURE.name()));
}

TEST_F(QuickCheck, SharesWhatTheShownResultRanWithAndOtherwiseTheFields)
{
    const ScriptedServer server(80);
    start("127.0.0.1", "80,<1", "");
    ASSERT_TRUE(result_arrives());
    fill("quick_ip_input", "127.0.0.2");
    EXPECT_EQ(panel->share_data(), (SingleResultData{"127.0.0.1", "80,<1", "", "Up", "Open: 80; Closed: <1", "-"}));

    translator.set_language(Language::chinese);
    EXPECT_EQ(label("network_status_label"), "");
    EXPECT_EQ(panel->share_data(), (SingleResultData{"127.0.0.2", "80,<1", "", "-", "-", "-"}));
}

TEST_F(QuickCheck, RebootNeedsAUserNameAndAPasswordAndNothingElse)
{
    fill("quick_ssh_user", "root");
    fill("quick_ssh_pass", "  ");
    EXPECT_FALSE(is_enabled("quick_reboot_btn"));
    fill("quick_ssh_pass", "secret");
    EXPECT_TRUE(is_enabled("quick_reboot_btn"));
    fill("quick_ssh_user", "");
    EXPECT_FALSE(is_enabled("quick_reboot_btn"));
}

} // namespace
} // namespace vantrel::test
