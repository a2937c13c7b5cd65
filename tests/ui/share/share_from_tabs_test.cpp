/*
 * Runs real checks against a local nginx in the quick, address and URL panels, shares the outcome
 * from the panel's own button, and compares clipboard, saved files and masking. The Sharing tests
 * run once per language: share() opens the dialog and calls take_out() twice, before and after the
 * mask box is clicked. The UrlTab tests hand results to the panel directly and need no server.
 */
#include "support/nginx.h"
#include "support/test_stores.h"
#include "support/test_translator.h"
#include "ui/batch_ip_check/batch_ip_check_panel.h"
#include "ui/batch_url_check/batch_url_check_panel.h"
#include "ui/quick_check/quick_check_panel.h"
#include "ui/share/share_driver.h"

#include <QStandardPaths>
#include <QTextEdit>

namespace vantrel::test {
namespace {

using testing::AllOf;
using testing::Not;

constexpr char REFUSING_URL[] = "http://u:pw@127.0.0.2:9/";

struct Shared {
    QString plain;
    QString masked;
};

// Reads the picture back from the saved file, so that the screenshot shows what a user would open
// and not what is still in memory.
void keep_as_screenshot(const QString& png, const QString& name)
{
    QLabel label;
    label.setPixmap(QPixmap(png));
    label.setFixedSize(label.sizeHint());
    save_screenshot(label, name);
}

void expect_nothing_to_share(QWidget& panel, const QString& toast)
{
    const DialogAnswer dialog;
    click(panel, "share_btn");
    EXPECT_FALSE(dialog.was_shown());
    EXPECT_EQ(toast_of(panel), toast);
}

class Sharing : public testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        REQUIRE_PRIVATE_NETWORK();
        // The reports are expected to list exactly these fixed ports as open, so a change here
        // changes the expected texts below.
        nginx.emplace(std::vector<Site>{{.port = 80, .address = "127.0.0.2"},
                                        {.port = 443, .certificate = good_certificate(), .address = "127.0.0.2"}});
    }

    /// Takes the report out by all four ways, unmasked and then masked.
    Shared share(QWidget& panel, const QString& name)
    {
        Shared shared;
        // Runs inside the open dialog while click() is still waiting, so both texts are filled in
        // by the time the click returns.
        const DialogAnswer answer([&](QDialog& dialog) {
            const QString prefix = "share_" + name + u'_' + language_code(GetParam());
            shared.plain = take_out(dialog, prefix + "_plain");
            toggle_mask(dialog);
            shared.masked = take_out(dialog, prefix + "_masked");
        });
        click(panel, "share_btn");
        EXPECT_THAT(shared.masked, AllOf(HasText("127.***.***.2"), Not(HasText("127.0.0.")), Not(HasText("pw"))));
        return shared;
    }

    static QString take_out(QDialog& dialog, const QString& name)
    {
        const QString path = make_temporary_folder() + u'/' + name;
        const QString text = copied_text(dialog);
        save_screenshot(dialog, name + "_text_page");
        save_as(dialog, "save_text_to_file", path + ".txt");
        // The file may end its lines with \r\n where the clipboard has \n, so carriage returns are
        // dropped before comparing.
        EXPECT_EQ(QString::fromUtf8(read_file(path + ".txt")).remove(u'\r'), text);

        const QImage image = copied_image(dialog);
        save_screenshot(dialog, name + "_image_page");
        save_as(dialog, "save_image_to_file", path + ".png");
        // Two null images compare equal, so the comparison below proves something only together
        // with this check.
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(QImage(path + ".png") == image);

        keep_as_screenshot(path + ".png", name + "_saved");
        return text;
    }

    // ASSERT_TRUE leaves just this function. After a timeout the calling test goes on and fails on
    // its own expectations.
    static void run(BatchPanel& panel, const QString& list, const QString& targets)
    {
        child<QTextEdit>(panel, list).setPlainText(targets);
        panel.start_batch_check();
        ASSERT_TRUE(wait_until([&] { return !panel.is_running(); }));
    }

    TestTranslator translator{GetParam()};
    TestStores stores;
    InputMemory memory{stores.input_history, stores.credentials};
    // Started in SetUp(), once the network requirement has been checked.
    std::optional<Nginx> nginx;
};

TEST_P(Sharing, AQuickCheckAsItRan)
{
    auto& panel = *new QuickCheckPanel(translator, memory);
    const TabHost host(&panel);
    expect_nothing_to_share(panel, translator.text("share_no_results"));

    const auto fill = [&](const QString& ip, const QString& ports, const QString& url) {
        child<QLineEdit>(panel, "quick_ip_input").setText(ip);
        child<QLineEdit>(panel, "quick_port_input").setText(ports);
        child<QLineEdit>(panel, "quick_url_input").setText(url);
    };
    const auto check_and_share = [&](const QString& url, const QString& name) {
        fill("127.0.0.2", "80,81", url);
        panel.start_check();
        EXPECT_TRUE(wait_until([&] { return child(panel, "quick_check_btn").isEnabled(); }));
        fill("10.9.9.9", "9999", "http://other");
        return share(panel, name);
    };

    const Shared refused = check_and_share(REFUSING_URL, "quick");
    // Of the ports 80 and 81 only 80 has a site, so it alone is listed as open. The plain text
    // keeps the password and contains no markup.
    EXPECT_THAT(refused.plain, AllOf(HasText(": 127.0.0.2\n"), HasText(": 80,81\n"), HasText(REFUSING_URL),
                                     HasText("\n  " + translator.text("open_ports") + ": 80; "),
                                     HasText("❌ " + translator.text(STATUS_INACCESSIBLE)), Not(HasText("<"))));
    // User and password merge into one group of stars, while the scheme and the port 9 stay
    // readable.
    EXPECT_THAT(refused.masked, HasText("http://***@127.***.***.2:9/"));

    EXPECT_THAT(check_and_share("https://127.0.0.2/", "quick_https").plain,
                AllOf(HasText("✅ " + translator.text(STATUS_ACCESSIBLE) + "（"), HasText("Vantrel Tests）")));
}

TEST_P(Sharing, TheAddressCardsThatAreLeft)
{
    auto& panel = *new BatchIpCheckPanel(translator, memory);
    const TabHost host(&panel);
    expect_nothing_to_share(panel, translator.text("no_results"));

    run(panel, "batch_ip_text", "127.0.0.2\n127.0.0.3");
    const QList<CheckResult> results = panel.get_all_results();
    // Puts a made-up address in front of the two real results. Once its card is deleted, the
    // numbering has to start again at 1 with results[0].
    panel.handle_finish({{"192.0.2.1", "Down", "-", "-"}, results[0], results[1]});
    click(child<CardView>(panel, "scroll_area").reveal(0), "delete_btn");

    EXPECT_THAT(share(panel, "ip").plain,
                AllOf(HasText("1. IP: " + results[0].ip), HasText("2. IP: " + results[1].ip),
                      HasText(translator.text("open_ports_label") + "：80, 443"), Not(HasText("192.0.2.1"))));
}

TEST_P(Sharing, ABatchOfUrls)
{
    auto& panel = *new BatchUrlCheckPanel(translator);
    const TabHost host(&panel);
    expect_nothing_to_share(panel, translator.text("no_results"));

    // A tag and 90 characters without a break: the shared text has to carry them over neither
    // escaped nor shortened.
    const QString markup = "http://127.0.0.2/?<b>" + QString(90, u'x');
    run(panel, "batch_url_text", QStringList{"https://127.0.0.2/", REFUSING_URL, markup}.join(u'\n'));
    EXPECT_THAT(share(panel, "url").plain, AllOf(HasText(REFUSING_URL), HasText("connect to 127.0.0.2"),
                                                 HasText("Vantrel Tests)"), HasText(markup)));
}

INSTANTIATE_TEST_SUITE_P(Languages, Sharing, testing::ValuesIn(LANGUAGES),
                         [](const auto& language) { return language_code(language.param).toStdString(); });

class UrlTab : public testing::Test {
protected:
    TestTranslator translator;
    // The order of these members matters: the panel is built with the translator, and the host
    // with the panel.
    BatchUrlCheckPanel& panel = *new BatchUrlCheckPanel(translator);
    TabHost host{&panel};
};

TEST_F(UrlTab, TheOpenDialogFollowsArrivingCardsAndStaysMasked)
{
    panel.handle_batch_result({"https://first.example", STATUS_ACCESSIBLE});
    const DialogAnswer answer([&](QDialog& dialog) {
        toggle_mask(dialog);
        // The height with one card, against which the picture with two cards is measured below.
        const int height = copied_image(dialog).height();
        panel.handle_batch_result({"https://second.example", STATUS_ACCESSIBLE});
        // The open dialog may take a moment to pick up the new card. second.example has to arrive
        // as s**d.example, although it came after the box was ticked.
        EXPECT_TRUE(wait_until([&] { return copied_text(dialog).contains("https://s**d.example"); }));
        EXPECT_GT(copied_image(dialog).height(), height);
    });
    click(panel, "share_btn");
    EXPECT_TRUE(answer.was_shown());
}

TEST_F(UrlTab, ExportsWithoutADialog)
{
    const QDir desktop(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // A marker that has to be still there after both exports have found nothing to export.
    QApplication::clipboard()->setText("before");
    panel.copy_batch_result_to_clipboard();
    panel.export_batch_result_as_image();
    EXPECT_EQ(toast_of(panel), translator.text("no_results"));
    EXPECT_EQ(QApplication::clipboard()->text(), "before");

    panel.handle_batch_result({"https://example.com", STATUS_ACCESSIBLE});
    panel.handle_batch_result({"https://example.org", "-"});
    panel.copy_batch_result_to_clipboard();
    // The status "-" counts as a failure and gets the cross, and the second card gets the number
    // 2.
    EXPECT_THAT(QApplication::clipboard()->text(), HasText("2. 网址: https://example.org\n   网址状态：❌ -"));
    EXPECT_EQ(toast_of(panel), translator.text("batch_copy_success"));

    // Windows always has one.
    if (!desktop.exists()) {
        // Without the folder the export has to say so in a toast. The folder is then created for
        // the export that must succeed.
        panel.export_batch_result_as_image();
        EXPECT_THAT(toast_of(panel), HasText("Export failed: "));
        ASSERT_TRUE(desktop.mkpath("."));
    }
    panel.export_batch_result_as_image();
    EXPECT_EQ(toast_of(panel), translator.text("batch_image_saved"));
    // Each question mark stands for one character. Exactly one file may match, so the folder must
    // hold no export from before the test.
    const QStringList files = desktop.entryList({"batch_url_check_result_????????_??????.png"});
    ASSERT_EQ(files.size(), 1);
    EXPECT_FALSE(QImage(desktop.filePath(files.first())).isNull());
    keep_as_screenshot(desktop.filePath(files.first()), "share_url_export");
}

} // namespace
} // namespace vantrel::test
