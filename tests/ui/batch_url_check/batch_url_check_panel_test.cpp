/*
 * Runs the batch web address panel against local servers and compares the results that it emits
 * with the cards that it shows. A click on the check button starts a run, the worker handles the
 * list one entry after another, and check_completed delivers the results at the end. Servers that
 * hold back or never send their answer let a test act while a run is in progress. Tests of the
 * list and the warning need no server.
 */
#include "support/nginx.h"
#include "support/scripted_server.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/batch_url_check/batch_url_check_panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProgressBar>
#include <QTextEdit>

namespace vantrel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;

// Holds a panel in a shown window and collects the results of completed runs. The window owns the
// panel and is destroyed before the translator that the panel uses.
class BatchUrlPanel : public testing::Test {
protected:
    BatchUrlPanel()
    {
        QObject::connect(panel, &BatchUrlCheckPanel::check_completed, panel,
                         [this](const QList<BatchUrlResult>& results) { runs << results; });
    }

    void start(const QStringList& urls)
    {
        list.setPlainText(urls.join(u'\n'));
        click(*panel, "batch_check_btn");
    }

    /// Answers 200 once `released` is set.
    Script held_answer()
    {
        return [this](Peer& peer) {
            peer.read_request();
            // The flag is polled by the server's script while the test sets it, which is why it is
            // atomic. A test must set it, or the address stays unanswered.
            while (!released) {
                peer.pause(std::chrono::milliseconds(5));
            }
            peer.write(http_response(200));
        };
    }

    TestTranslator translator;
    BatchUrlCheckPanel* panel = new BatchUrlCheckPanel(translator);
    TabHost host{panel};
    QTextEdit& list = child<QTextEdit>(*panel, "batch_url_text");
    CardView& cards = child<CardView>(*panel, "scroll_area");
    QProgressBar& progress = child<QProgressBar>(*panel, "progress_bar");
    QList<QList<BatchUrlResult>> runs;
    std::atomic<bool> released = false;
};

TEST_F(BatchUrlPanel, ChecksTheListInOrderAndShowsEachOutcome)
{
    REQUIRE_PRIVATE_NETWORK();
    const Nginx nginx({{.port = 443, .certificate = good_certificate()}, {.port = 80, .directives = "return 404;"}});
    const ScriptedServer blocking(0, script::answer(http_response(444)));
    const QStringList urls{"https://localhost/", "http://127.0.0.1/<b>x</b>", blocking.url(), "https://"};

    start(urls + QStringList{"no-scheme.example"});
    ASSERT_TRUE(wait_until([&] { return !runs.isEmpty(); }));

    // The certificate's text depends on the date, so only its start is compared. The answer 444 is
    // reported as a block, unlike the plain 404.
    EXPECT_THAT(runs[0], ElementsAre(Field(&BatchUrlResult::url_status, HasText("status_accessible (cert_valid|90|")),
                                     BatchUrlResult{urls[1], "status_inaccessible (status_code: 404)"},
                                     BatchUrlResult{urls[2], "status_inaccessible (blocked_by_anti_bot)"},
                                     Field(&BatchUrlResult::url_status, HasText("status_inaccessible (error: "))));
    EXPECT_THAT(visible_texts(cards.reveal(1)),
                ElementsAre("🌍 " + urls[1], "🌍 URL status: Inaccessible (status_code: 404)", "🗑️ Delete"));
    EXPECT_THAT(visible_texts(cards.reveal(0)), Contains(HasText("Accessible (Certificate valid, 90 days left")));
    EXPECT_TRUE(progress.isHidden());
    save_screenshot(host, "batch_url_en");

    translator.set_language(Language::chinese);
    EXPECT_THAT(visible_texts(cards.reveal(0)), Contains(HasText("网址状态: 可访问 (证书有效，剩余90天")));
    save_screenshot(host, "batch_url_zh");
}

TEST_F(BatchUrlPanel, DuringARunCardsCanBeDeletedAndAnotherStartIsIgnored)
{
    REQUIRE_PRIVATE_NETWORK();
    const ScriptedServer quick(0, script::answer(http_response(200)));
    const ScriptedServer slow(0, held_answer());
    panel->handle_batch_result({"http://earlier.example", "status_accessible"});

    // The third entry repeats the first, which lets the deletion below show whether the right twin
    // goes.
    start({quick.url("/a"), quick.url("/b"), quick.url("/a"), slow.url(), quick.url("/c")});
    // 60 percent is three of five entries. The fourth hangs at the slow server, so "/c" hasn't
    // been requested and the quick server has seen just three requests.
    EXPECT_TRUE(wait_until([&] { return progress.value() == 60; }));
    EXPECT_TRUE(progress.isVisible());
    EXPECT_FALSE(child(*panel, "batch_check_btn").isEnabled());
    EXPECT_EQ(quick.requests().size(), 3);
    save_screenshot(host, "batch_url_running");

    // The cards are now a, b, a, as the one from before the run has gone. Removing the third must
    // drop its result from the final list without disturbing the entries still to come.
    click(cards.reveal(2), "delete_btn");
    list.setPlainText(quick.url("/other"));
    // The list has a new address by now, but the run goes on with the one that it started with,
    // and "/other" must not appear in the results.
    panel->start_batch_check();
    released = true;
    ASSERT_TRUE(wait_until([&] { return !runs.isEmpty(); }));

    const auto url = [](const QString& text) { return Field(&BatchUrlResult::url, text); };
    EXPECT_THAT(runs[0],
                ElementsAre(url(quick.url("/a")), url(quick.url("/b")), url(slow.url()), url(quick.url("/c"))));
    EXPECT_TRUE(child(*panel, "batch_check_btn").isEnabled());
}

TEST_F(BatchUrlPanel, StoppingForExitEndsTheRunWithoutAResult)
{
    REQUIRE_PRIVATE_NETWORK();
    const ScriptedServer silent(0, script::stall());
    start({silent.url(), silent.url()});
    // Waits until the first request has arrived, so that the stop hits a check in progress. The
    // second entry, to the same server, must then never be requested.
    ASSERT_TRUE(wait_until([&] { return silent.requests().size() == 1; }));

    panel->findChild<TabWorker*>()->stop();
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(silent.requests().size(), 1);
    EXPECT_EQ(cards.count(), 0);
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(BatchUrlPanel, AListWithoutAUrlIsRefusedAndTheCardsStay)
{
    panel->handle_batch_result({"http://earlier.example", "status_accessible"});
    // The handler asks for another start while the warning is open. If that opened a second
    // dialog, no answer would be left for it and the test would hang.
    const DialogAnswer warning([&](QDialog&) { panel->start_batch_check(); });

    start({"example.com"});

    // The box isn't empty, but without a scheme its line is no URL, and has_data counts only
    // those.
    EXPECT_FALSE(panel->has_data());
    EXPECT_THAT(warning.text(), HasText(translator.text("enter_url")));
    EXPECT_EQ(cards.count(), 1);
    EXPECT_FALSE(panel->is_running());
}

TEST_F(BatchUrlPanel, PastesPlainTextAndCountsIt)
{
    const QLabel& preview = child<QLabel>(*panel, "parse_preview_label");
    auto* copied = new QMimeData;
    copied->setText("http://a.example\nb.example");
    // The HTML shows other words than the plain text. If the box took it, the preview would find
    // no valid URL. The clipboard takes ownership of the data, so nothing here deletes it.
    copied->setHtml("<a href='http://a.example'>A link</a>");
    QGuiApplication::clipboard()->setMimeData(copied);

    list.paste();
    EXPECT_EQ(preview.text(), "Valid URLs: 1 | Invalid lines: 1");
    EXPECT_TRUE(panel->has_data());

    click(*panel, "clear_url_btn");
    EXPECT_EQ(preview.text(), "");
}

} // namespace
} // namespace vantrel::test
