/*
 * Follows one outage from a failed check to the chat message, the mail and the detail view. The
 * channels are entered through the settings dialog while the page is running, so the test also
 * shows that new settings apply to the next pass. Local servers stand at the receiving ends and
 * record what reaches them.
 */
#include "page_fixture.h"
#include "support/mail_server.h"
#include "support/nginx.h"
#include "support/recording_web_server.h"

#include <QAbstractButton>
#include <QComboBox>

namespace vantrel::test {
namespace {

using Outage = PageFixture;

// Each channel is chosen in the combo box and switched on before typing, since its inputs are
// disabled until then. The combo texts are the English ones.
void enter_webhook_and_mail_account(QDialog& dialog, const QString& webhook, const NotificationConfig& mail)
{
    auto& types = child<QComboBox>(dialog, "notification_type_combo");
    types.setCurrentText("Slack Webhook");
    child<QAbstractButton>(dialog, "slack_enabled_check").click();
    type_text(child(dialog, "slack_webhook_input"), webhook);

    types.setCurrentText("Email (SMTP)");
    child<QAbstractButton>(dialog, "email_enabled_check").click();
    type_text(child(dialog, "email_smtp_server_input"), mail.email_smtp_server);
    type_text(child(dialog, "email_smtp_port_input"), QString::number(mail.email_smtp_port));
    type_text(child(dialog, "email_smtp_username_input"), mail.email_smtp_username);
    type_text(child(dialog, "email_smtp_password_input"), mail.email_smtp_password);
    type_text(child(dialog, "email_to_input"), mail.email_to);
    click(dialog, "save_btn");
}

TEST_F(Outage, ReachesChannelsThatWereJustEnteredAndShowsInTheDetailView)
{
    // Optional, so that resetting it stops the server and causes the outage.
    std::optional<Nginx> site(std::vector<Site>{{.port = 443, .certificate = good_certificate()}});
    const RecordingWebServer chat;
    const MailServer mail;
    const MonitorId shop = add({{.name = "Shop", .url = "https://localhost"}});
    open();
    run_pass();

    // Set up before the click that opens the dialog, and fills it in from there.
    const DialogAnswer settings_dialog(
        [&](QDialog& dialog) { enter_webhook_and_mail_account(dialog, chat.url("/hook"), mail.configured()); });
    click(*page, "notification_settings_btn");
    site.reset();
    run_pass();

    ASSERT_EQ(chat.requests("/hook").size(), 1U);
    EXPECT_THAT(chat.requests("/hook")[0].body, HasText("Shop"));
    ASSERT_EQ(mail.mails().size(), 1U);
    EXPECT_THAT(mail.mails()[0].body, HasText("Shop"));

    list->click_monitor(shop);
    // One good pass and one failed pass make 50%.
    EXPECT_SOON(visible_texts(child(*page, "detail_panel")), testing::IsSupersetOf({"Failure", "50%", "90 天"}));
    // The start, the outage and its two notifications.
    EXPECT_EQ(child<QTableView>(*page, "events_table").model()->rowCount(), 4);
}

} // namespace
} // namespace vantrel::test
