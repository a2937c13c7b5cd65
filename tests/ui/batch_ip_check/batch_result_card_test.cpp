/*
 * Checks a single result card without the panel around it. The first test reads the texts of cards
 * that are never shown. The others place a card in a window, type into its account fields and
 * compare the request that the reboot button emits with the star that marks a changed account.
 */
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/batch_ip_check/batch_result_card.h"

#include <QLineEdit>
#include <QPushButton>

namespace vantrel::test {
namespace {

const CheckResult HOST{"10.0.0.1", "Up", "-", "-"};

TEST(BatchResultCard, ShowsPortGroupsOrAGreyLine)
{
    const TestTranslator translator;
    const std::pair<CheckResult, QStringList> cases[]{
        {{"10.0.0.1", "通", "22（status_open），80-90（status_closed），443（status_open）", "status_accessible"},
         {"🌐 10.0.0.1", "通", "Open:", "22, 443", "Closed:", "80-90"}},
        {{"10.0.0.1", "Up", "<b>1（status_closed）", "-"}, {"🌐 10.0.0.1", "Up", "Closed:", "<b>1"}},
        {HOST, {"🌐 10.0.0.1", "Up", "-"}},
        {{"10.0.0.1", "不通", "-", "-"}, {"🌐 10.0.0.1", "不通", "Down"}},
    };
    // The port text is sorted into open and closed groups, with a range such as 80-90 kept as one
    // entry. A host that is up without port results shows "-", one that is down shows "Down", and
    // tags in a port appear as typed.
    for (const auto& [check, lines] : cases) {
        const BatchResultCard card({check, CardAccount({})}, translator);
        EXPECT_EQ(visible_texts(card), lines + (QStringList{"⚙️ SSH account", "No SSH account", "🗑️ Delete"}));
    }
}

// Holds a card whose own account is root/secret with an empty port, which goes out as 22. The
// account section is unfolded in the constructor, since click expects a visible widget.
class CardAccountTest : public testing::Test {
protected:
    CardAccountTest()
    {
        QObject::connect(card, &BatchResultCard::reboot_requested, card, [this](const RemoteLogin& login) {
            request = QStringList{login.host, login.username, login.password, QString::number(login.port)}.join(u'/');
        });
        click(*card, "account_header");
    }

    QString reboot()
    {
        click(*card, "reboot_btn");
        return request;
    }

    bool shows(const QString& name) const { return child(*card, name).isVisible(); }

    TestTranslator translator;
    BatchResultCard* card = new BatchResultCard({HOST, CardAccount({"root", "secret", ""})}, translator);
    TabHost host{card};
    QString request;
};

TEST_F(CardAccountTest, TheStarAndTheRebootRequestFollowTheFields)
{
    const struct {
        const char* field;
        const char* typed;
        bool modified;
        const char* request;
    } cases[]{
        {"custom_user_edit", "root ", true, "10.0.0.1/root /secret/22"},
        {"custom_pass_edit", "secret", false, "10.0.0.1/root/secret/22"},
        {"custom_ssh_port_edit", " ２２２２ ", true, "10.0.0.1/root/secret/2222"},
        {"custom_ssh_port_edit", "ssh", false, "10.0.0.1/root/secret/22"},
        {"custom_ssh_port_edit", "4294967318", true, "10.0.0.1/root/secret/4294967318"},
    };
    // The star follows the meaning of a field, not its keystrokes: retyping "secret" or a port
    // that is no number changes nothing. The user name keeps its trailing space, while the port is
    // trimmed and its full-width digits are read. 4294967318 is 2^32 + 22, so cutting it to 32
    // bits would yield the default 22 and hide the change.
    for (const auto& step : cases) {
        SCOPED_TRACE(step.typed);
        type_text(child(*card, step.field), step.typed);
        EXPECT_EQ(shows("modified_star"), step.modified);
        EXPECT_EQ(reboot(), step.request);

        click(*card, "reset_btn");
        EXPECT_FALSE(shows("modified_star"));
        EXPECT_EQ(reboot(), "10.0.0.1/root/secret/22");
    }
}

TEST_F(CardAccountTest, WithoutAPasswordANoteReplacesTheRebootButton)
{
    EXPECT_EQ(child<QLineEdit>(*card, "custom_pass_edit").echoMode(), QLineEdit::Password);
    type_text(child(*card, "custom_pass_edit"), "");
    EXPECT_FALSE(shows("reboot_btn"));
    EXPECT_TRUE(shows("no_ssh_label"));

    // The constructor's click unfolded the section, so this one folds it again.
    click(*card, "account_header");
    EXPECT_FALSE(shows("account_content"));
    EXPECT_EQ(child<QPushButton>(*card, "account_header").text(), "⚙️ ▶ SSH account");
}

} // namespace
} // namespace vantrel::test
