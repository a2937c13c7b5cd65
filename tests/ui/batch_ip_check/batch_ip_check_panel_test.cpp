/*
 * Drives the batch address panel as a user would: a list and the global fields go in, a click
 * starts the run, and results come back as cards and through check_completed. Tests that need real
 * probing first require a private network, while others hand finished results straight to
 * handle_finish. The stores are real ones, so the tests also see what a run leaves in the input
 * history and the saved credentials. A run is asynchronous, so its outcome may be read only after
 * finish has returned true.
 */
#include "support/console_capture.h"
#include "support/scripted_server.h"
#include "support/test_stores.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/batch_ip_check/batch_ip_check_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QDropEvent>
#include <QMimeData>
#include <QProgressBar>
#include <QTest>
#include <QTextEdit>

namespace vantrel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds a panel in a shown window and collects the results of each completed run in `runs`. The
// window owns the panel, and the members are declared so that it is destroyed before the stores
// and the translator that the panel was given.
class BatchIpPanel : public testing::Test {
protected:
    BatchIpPanel()
    {
        QObject::connect(panel, &BatchIpCheckPanel::check_completed, panel,
                         [this](const QList<CheckResult>& results) { runs << results; });
    }

    void fill(const QString& field, const QString& text) { child<QLineEdit>(*panel, field).setText(text); }

    void start(const QString& addresses)
    {
        list.setPlainText(addresses);
        click(*panel, "batch_check_btn");
    }

    [[nodiscard]] bool finish()
    {
        return wait_until([&] { return !panel->is_running(); });
    }

    /// What the card's reboot button asks for.
    QString login_of(qsizetype index)
    {
        QString request;
        // The connection ends with this object, so a later request can't write to the local string
        // after the function has returned.
        const QObject listener;
        QObject::connect(panel, &BatchIpCheckPanel::reboot_requested, &listener, [&](const RemoteLogin& login) {
            request = QStringList{login.username, login.password, QString::number(login.port)}.join(u'/');
        });
        click(cards.reveal(index), "reboot_btn");
        EXPECT_TRUE(wait_until([&] { return !request.isEmpty(); }));
        return request;
    }

    /// Whether the box took the drag.
    bool drop(const QList<QUrl>& urls)
    {
        QMimeData data;
        // The drag carries text besides its files. If the box fell back to its usual handling of
        // text, this address would turn up in the list.
        data.setText("127.9.9.9");
        data.setUrls(urls);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // Holding Shift proposes a move. An accepted drop has to change that to a copy, because a
        // move would entitle the source to remove its file.
        QDragEnterEvent enter({5, 5}, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        // A text box receives its drag events through its viewport, not directly.
        QCoreApplication::sendEvent(list.viewport(), &enter);
        QDropEvent release({5, 5}, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(list.viewport(), &release);
        EXPECT_TRUE(!release.isAccepted() || release.dropAction() == Qt::CopyAction);
        return enter.isAccepted();
    }

    static QUrl file_with(const QString& name, const QByteArray& bytes)
    {
        const QString path = make_temporary_folder() + u'/' + name;
        write_file(path, bytes);
        return QUrl::fromLocalFile(path);
    }

    TestTranslator translator;
    TestStores stores;
    BatchIpCheckPanel* panel = new BatchIpCheckPanel(translator, {stores.input_history, stores.credentials});
    TabHost host{panel};
    QTextEdit& list = child<QTextEdit>(*panel, "batch_ip_text");
    QLabel& preview = child<QLabel>(*panel, "parse_preview_label");
    CardView& cards = child<CardView>(*panel, "scroll_area");
    QList<QList<CheckResult>> runs;
};

TEST_F(BatchIpPanel, ChecksAWholeSubnetAndShowsTheCardsAtTheEnd)
{
    REQUIRE_PRIVATE_NETWORK();
    const ScriptedServer web(80, {}, "127.0.1.1");
    QStringList addresses;
    for (int last = 1; last <= 254; ++last) {
        addresses << "127.0.1." + QString::number(last);
    }
    const QProgressBar& progress = child<QProgressBar>(*panel, "progress_bar");
    QList<int> percentages;
    // The slot also checks at each change of the bar that no card has appeared yet, since the
    // cards must come together at the end.
    QObject::connect(&progress, &QProgressBar::valueChanged, &progress, [&](int percent) {
        percentages << percent;
        EXPECT_EQ(cards.count(), 0);
    });

    start(addresses.join(u'\n'));
    EXPECT_TRUE(progress.isVisible());
    // This second start falls into the running check and must be ignored; otherwise there would be
    // more than one entry in `runs`.
    panel->start_batch_check();
    ASSERT_TRUE(finish());

    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].size(), 254);
    EXPECT_THAT(runs[0], Contains(CheckResult{"127.0.1.254", "Down", "-", "-"}));
    const qsizetype up = runs[0].indexOf(CheckResult{
        "127.0.1.1", "Up", "22（status_closed），80（status_open），443（status_closed），3389（status_closed）", "-"});
    ASSERT_GE(up, 0);
    // The closed ports share one line, without port 80, the only one that the server has open.
    EXPECT_THAT(visible_texts(cards.reveal(up)), Contains("22, 443, 3389"));
    // The bar reports a value only when it changes, so this sequence means that it reached 1, fell
    // back to 0 and rose again.
    EXPECT_EQ(percentages.first(4), (QList{0, 1, 0, 1}));
    EXPECT_EQ(percentages.last(), 100);
    EXPECT_TRUE(progress.isHidden());
    EXPECT_EQ(web.connection_count(), 2);

    save_screenshot(host, "batch_ip_en");
    // The account is opened and filled so that the Chinese screenshot shows a card with these
    // fields in use.
    click(cards.reveal(up), "account_header");
    type_text(child(cards.reveal(up), "custom_user_edit"), "root");
    type_text(child(cards.reveal(up), "custom_pass_edit"), "secret");
    translator.set_language(Language::chinese);
    EXPECT_THAT(visible_texts(cards.reveal(up)), Contains("重启"));
    save_screenshot(host, "batch_ip_zh");
}

TEST_F(BatchIpPanel, ABadListIsRefusedAndChangesNothing)
{
    // One card is in place beforehand, to show that a refused start leaves the earlier results
    // alone.
    panel->handle_finish({{"127.0.0.1", "Up", "-", "-"}});
    // Separators alone count as no input, and has_data then is false although a card exists: it
    // speaks of the list, not of the results. In the second case the complaint must show the tags
    // as typed, since visible_texts would have dropped them from rich text.
    const std::tuple<QString, bool, QString> cases[]{
        {" ,;\n", false, translator.text("enter_ip")},
        {"127.0.0.1\n<b>x</b>\nother", true, ": <b>x</b>"},
        {"127.0.0.1::root", true, ": 127.0.0.1::root"},
    };
    for (const auto& [text, has_data, complaint] : cases) {
        const DialogAnswer warning;
        start(text);
        EXPECT_THAT(warning.text(), HasText(complaint));
        EXPECT_EQ(panel->has_data(), has_data);
    }
    EXPECT_FALSE(panel->is_running());
    EXPECT_EQ(cards.count(), 1);
    // A refused start must not record its fields in the history either.
    EXPECT_THAT(stores.input_history.get_input_suggestions(field_type::PORT), IsEmpty());
}

TEST_F(BatchIpPanel, TheGlobalFieldsAreRememberedAndGoToTheCardsAsTheyWereAtTheStart)
{
    REQUIRE_PRIVATE_NETWORK();
    fill("batch_port_input", " 8080 ");
    fill("batch_ssh_user", " admin ");
    fill("batch_ssh_pass", "secret");
    fill("batch_ssh_port", "2222");
    start("127.0.0.1");
    // This edit comes after the start and must not reach the cards. They get the trimmed "admin"
    // that the field held when the run began.
    fill("batch_ssh_user", "later");
    ASSERT_TRUE(finish());

    EXPECT_EQ(login_of(0), "admin/secret/2222");
    EXPECT_THAT(stores.input_history.get_input_suggestions(field_type::PORT), ElementsAre("8080"));
    EXPECT_THAT(stores.input_history.get_input_suggestions(field_type::SSH_PORT), ElementsAre("2222"));
    fill("batch_ssh_user", "adm");
    // The completer offers the user name of the run, so the credentials were saved along with the
    // ports.
    EXPECT_EQ(child<QLineEdit>(*panel, "batch_ssh_user").completer()->model()->index(0, 0).data().toString(), "admin");
}

TEST_F(BatchIpPanel, WithoutTheGlobalSettingsNoPortIsProbedAndCardsTakeTheFormAtTheEnd)
{
    REQUIRE_PRIVATE_NETWORK();
    // A server listens on port 80, so the "-" in the result shows that the port wasn't probed, not
    // that nothing was found.
    const ScriptedServer web(80);
    fill("batch_ssh_user", "admin");
    fill("batch_ssh_pass", "secret");
    child<QCheckBox>(*panel, "use_global_config_check").setChecked(false);
    start("127.0.0.1");
    // Here the edit during the run does count: the account is read from the form at the end. The
    // SSH port was never filled in, and the request carries 22.
    fill("batch_ssh_user", "later");
    ASSERT_TRUE(finish());

    EXPECT_THAT(runs[0], ElementsAre(CheckResult{"127.0.0.1", "Up", "-", "-"}));
    EXPECT_EQ(login_of(0), "later/secret/22");
    EXPECT_THAT(stores.input_history.get_input_suggestions(field_type::PORT), IsEmpty());
    EXPECT_THAT(stores.credentials.get_credential_suggestions(), IsEmpty());
}

TEST_F(BatchIpPanel, ALockedStoreDoesNotStopTheRun)
{
    REQUIRE_PRIVATE_NETWORK();
    const ConsoleCapture console;
    // Without a wait limit each store operation fails as busy at once. The run must still finish
    // and show its card.
    const LockedDatabase locked(stores.database);
    start("127.0.0.1");
    ASSERT_TRUE(finish());
    EXPECT_EQ(cards.count(), 1);
}

TEST_F(BatchIpPanel, StoppingForExitDropsTheRun)
{
    REQUIRE_PRIVATE_NETWORK();
    start("127.0.0.1");
    panel->findChild<TabWorker*>()->stop();
    // Delivers what the worker may have queued before it stopped. None of it may reach
    // check_completed.
    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(runs, IsEmpty());
}

TEST_F(BatchIpPanel, ACardKeepsItsAccountThroughScrollingAndTheDeletionOfItsTwins)
{
    fill("batch_ssh_user", "admin");
    fill("batch_ssh_pass", "secret");
    // All 100 results are equal, so a card can't be told from its twins by its values; only its
    // place identifies it.
    panel->handle_finish(std::vector<CheckResult>(100, {"127.0.0.1", "Up", "-", "-"}));
    click(cards.reveal(1), "account_header");
    type_text(child(cards.reveal(1), "custom_user_edit"), "mine");
    type_text(child(cards.reveal(1), "custom_ssh_port_edit"), " 23");

    // Revealing card 80 scrolls card 1 out of view, and the deletion removes one of its twins. The
    // edited account must still belong to card 1 and to no other.
    click(cards.reveal(80), "delete_btn");

    EXPECT_EQ(panel->get_all_results().size(), 99);
    EXPECT_EQ(login_of(0), "admin/secret/22");
    EXPECT_EQ(login_of(1), "mine/secret/23");
    // The field keeps the space as it was typed, although the request carries the plain number 23.
    EXPECT_EQ(child<QLineEdit>(cards.reveal(1), "custom_ssh_port_edit").text(), " 23");
    click(cards.reveal(1), "reset_btn");
    EXPECT_EQ(login_of(1), "admin/secret/22");
}

TEST_F(BatchIpPanel, OnlyADroppedTextFileReplacesTheList)
{
    list.setPlainText("127.0.0.9");
    // Only the first of the two files is read. Its byte order mark must vanish and its line ends
    // become "\n", which leaves two addresses and the invalid "name". The literal is split because
    // a hex escape takes in every hex digit that follows, so "\xbf127" would be one escape.
    EXPECT_TRUE(drop({file_with("hosts.csv", "\xef\xbb\xbf"
                                             "127.0.0.1,127.0.0.2\r\nname\r\n"),
                      file_with("b.txt", "x")}));
    EXPECT_EQ(preview.text(), "Valid addresses: 2 | Invalid: 1");

    // Three drags are refused: one without a file, one with another extension and one whose
    // address isn't a local file.
    EXPECT_FALSE(drop({}));
    EXPECT_FALSE(drop({file_with("hosts.log", "x")}));
    EXPECT_FALSE(drop({QUrl("http://localhost/hosts.txt")}));
    const DialogAnswer warning;
    // The box takes this file by its name, but a UTF-8 sequence can't begin with the byte 0xb5, so
    // the import fails with a warning. The list must keep the text of the first drop.
    EXPECT_TRUE(drop({file_with("legacy.txt", "\xb5\xd8\xd6\xb7")}));
    ASSERT_TRUE(wait_until([&] { return warning.was_shown(); }));
    EXPECT_THAT(warning.text(), HasText("Could not import the file"));
    EXPECT_EQ(list.toPlainText(), "127.0.0.1,127.0.0.2\nname\n");
}

TEST_F(BatchIpPanel, TheHelpButtonExplainsTheFormat)
{
    for (const Language language : LANGUAGES) {
        translator.set_language(language);
        save_screenshot(host, "batch_ip_empty_" + language_code(language));
        // The handler only takes a picture. The dialog is then rejected by DialogAnswer, which
        // lets the click return.
        const DialogAnswer help(
            [&](QDialog& dialog) { save_screenshot(dialog, "ip_help_" + language_code(language)); });
        click(*panel, "help_btn");
        EXPECT_THAT(help.text(), HasText("192.168.1.1"));
    }
}

TEST_F(BatchIpPanel, ASmallWindowNeitherCoversNorSqueezesTheInputs)
{
    const QWidget& inputs = child(*panel, "common_group");
    const QWidget& results = child(*panel, "cards_group");
    const QSize roomy = inputs.size();
    EXPECT_EQ(inputs.parentWidget()->width(), 380);

    host.setFixedSize(560, 380);
    // The new layout has been applied once the results are lower than the window; measuring
    // earlier could give the old sizes.
    ASSERT_TRUE(wait_until([&] { return results.height() < 380; }));
    // Both edges are mapped to the panel, since the two groups may have different parents. The
    // inputs must end left of the results and keep the height that they had in the large window.
    EXPECT_LT(inputs.mapTo(panel, inputs.rect().topRight()).x(), results.mapTo(panel, QPoint()).x());
    EXPECT_EQ(inputs.height(), roomy.height());
}

TEST_F(BatchIpPanel, TabFollowsTheOrderOnScreen)
{
    panel->handle_finish({{"127.0.0.1", "Up", "-", "-"}});
    // The account has to be unfolded, because Tab skips hidden fields. No password is set, so the
    // reboot button is hidden and has no place in the order.
    click(cards.reveal(0), "account_header");
    child(*panel, "help_btn").setFocus();
    for (const char* name :
         {"batch_ip_text", "batch_port_input", "batch_ssh_user", "batch_ssh_pass", "batch_ssh_port",
          "use_global_config_check", "batch_check_btn", "clear_ip_btn", "share_btn", "scroll_area", "account_header",
          "custom_user_edit", "custom_pass_edit", "custom_ssh_port_edit", "reset_btn", "delete_btn"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Each step starts from the widget that the last one reached, so the test ends at the
        // first wrong stop.
        ASSERT_EQ(QApplication::focusWidget()->objectName(), name);
    }
}

} // namespace
} // namespace vantrel::test
