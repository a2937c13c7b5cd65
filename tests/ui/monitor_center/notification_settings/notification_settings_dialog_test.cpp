/*
 * Tests the notification settings dialog against a real store: what it shows, what it saves, and
 * what happens when saving fails. Each test opens the dialog on the fixture's store, works its
 * controls by object name and then compares the stored configuration with the expected one.
 * `full_config` supplies a configuration in which a control saved under the wrong key would show.
 * A failed save has to keep the dialog open with its typed values, so the later tests save again
 * from the same dialog or check that the store is unchanged.
 */
#include "support/test_stores.h"
#include "support/widgets.h"
#include "ui/monitor_center/notification_settings/notification_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace vantrel::test {
namespace {

// In the order of the entries in the type combo box, because `choose` uses the position here as
// the combo index. Each name is also the prefix of the section's object names.
const QStringList SECTIONS{"desktop", "dingtalk", "wechat_work", "slack", "telegram", "email"};

/// Everything is the opposite of its default, and each text is its own key.
NotificationConfig full_config()
{
    QJsonObject values = to_json(NotificationConfig());
    // `keys()` returns a list of its own, so the object can be changed inside the loop.
    for (const QString& key : values.keys()) {
        values[key] = values[key].isBool() ? QJsonValue(!values[key].toBool()) : QJsonValue(key);
    }
    // The loop has put the key's name here too, which is no port number.
    values["email_smtp_port"] = 587;
    return notification_config_from_json(values);
}

class NotificationSettings : public testing::Test {
protected:
    void open(const NotificationOverrides& settings = {})
    {
        dialog = std::make_unique<NotificationSettingsDialog>(stores.notification_config, &host, settings);
        dialog->show();
        // A failed assertion leaves only this function, not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    void choose(const QString& section)
    {
        child<QComboBox>(*dialog, "notification_type_combo")
            .setCurrentIndex(static_cast<int>(SECTIONS.indexOf(section)));
    }
    QStringList visible_sections() const
    {
        // The event section belongs to no channel, so it is added to the names being checked.
        // `isVisible` is also false for children of a hidden window, so the dialog must be open.
        QStringList visible = SECTIONS + QStringList{"event"};
        visible.removeIf([&](const QString& name) { return !child(*dialog, name + "_section").isVisible(); });
        return visible;
    }
    QLineEdit& input(const QString& key) const { return child<QLineEdit>(*dialog, key + "_input"); }
    NotificationConfig stored() const { return stores.notification_config.read_notification_config(); }

    /// Saves while the dialog is not expected to close, and gives the text of the message box.
    QString failed_save()
    {
        // Has to exist before the click, since the message box appears while the click is handled.
        const DialogAnswer answer;
        click(*dialog, "save_btn");
        EXPECT_TRUE(dialog->isVisible());
        return answer.text();
    }

    TestStores stores;
    TabHost host{new QWidget};
    // Owned here although `host` is its parent. Being declared after `host`, it is destroyed first
    // and leaves its parent's list of children, so it isn't deleted twice.
    std::unique_ptr<NotificationSettingsDialog> dialog;
};

TEST_F(NotificationSettings, ShowsOneChannelWhoseSwitchEnablesItsInputs)
{
    open();
    EXPECT_EQ(visible_sections(), (QStringList{"desktop", "event"}));
    save_screenshot(*dialog, "notifications_desktop");

    // The desktop section is skipped, as it has no switch and inputs of this kind to test.
    for (const QString& section : SECTIONS.mid(1)) {
        choose(section);
        EXPECT_EQ(visible_sections(), (QStringList{section, "event"}));
        QList<QWidget*> inputs =
            child(*dialog, section + "_section").findChildren<QWidget*>(QRegularExpression("_input|_ssl_check"));
        // The pattern leaves out the "_enabled_check" box, which must stay usable while the
        // channel is off.
        EXPECT_TRUE(std::ranges::none_of(inputs, &QWidget::isEnabled));
        child<QCheckBox>(*dialog, section + "_enabled_check").click();
        EXPECT_TRUE(std::ranges::all_of(inputs, &QWidget::isEnabled));
        save_screenshot(*dialog, "notifications_" + section);
    }
}

TEST_F(NotificationSettings, EnterStoresEveryControlUnderItsKeyWithoutTheBlanks)
{
    open();
    // The boxes come first, because a channel's inputs are disabled until its switch is on.
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
        box->toggle();
    }
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        // Each text is its own key with blanks around it, so both a mixed-up key and a missing
        // trim would make the result differ from `full_config`.
        type_text(*edit, ' ' + edit->objectName().remove("_input") + "  ");
    }
    choose("email");
    type_text(input("email_smtp_port"), " 587 ");
    QTest::keyClick(&input("email_smtp_port"), Qt::Key_Return);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stored(), full_config());
}

TEST_F(NotificationSettings, ShowsWhatIsStoredWithSecretsMaskedAndCancelKeepsIt)
{
    ASSERT_TRUE(stores.notification_config.save_notification_config(full_config()));
    open();
    EXPECT_EQ(input("email_smtp_port").text(), "587");
    EXPECT_FALSE(child<QCheckBox>(*dialog, "notify_up_check").isChecked());
    // The webhook is shown in plain text. For the secrets below, `text` holds the value while
    // `displayText` gives the masked form.
    EXPECT_EQ(input("slack_webhook").displayText(), "slack_webhook");
    EXPECT_TRUE(input("slack_webhook").isEnabled());
    for (const char* secret : {"dingtalk_secret", "telegram_bot_token", "email_smtp_password"}) {
        EXPECT_EQ(input(secret).text(), secret);
        EXPECT_NE(input(secret).displayText(), secret);
    }

    type_text(input("slack_webhook"), "changed");
    click(*dialog, "cancel_btn");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(stored(), full_config());
}

TEST_F(NotificationSettings, WritesOnlyWhatItShowsAndAValueOfTheWrongTypeStartsFromItsDefault)
{
    // Written with SQL, because a `NotificationConfig` can't hold values of the wrong type or
    // unknown keys.
    run_sql(stores.database.path(),
            "INSERT INTO notification_configs (config_key, config_value, updated_at) VALUES (?, ?, 0)",
            {"global_config", R"({"slack_webhook": "kept", "notify_on_up": "no", "email_to": 7, "unknown": 1,
                                  "email_smtp_port": "587", "notifications_enabled": false})"});
    open({{"taskbar_flash", true}, {"also_unknown", 2}});
    click(*dialog, "save_btn");
    // "no" for a switch and 7 for a text fall back to their defaults, whereas the port is accepted
    // as the string "587". The flash setting comes from the overrides given to `open`, and the
    // unknown keys are dropped.
    EXPECT_EQ(stored(), (NotificationConfig{.taskbar_flash = true, .slack_webhook = "kept", .email_smtp_port = 587}));
}

TEST_F(NotificationSettings, ThePortIsAnyWholeNumber)
{
    // A blank gives the default 465, full-width digits are read as decimal in spite of the leading
    // zero, and no range is enforced.
    for (const auto& [text, port] : {std::pair{" ", 465}, {"０２５", 25}, {"-1", -1}, {"70000", 70000}}) {
        open();
        input("email_smtp_port").setText(text);
        click(*dialog, "save_btn");
        EXPECT_EQ(stored().email_smtp_port, port) << text;
    }

    open();
    input("email_smtp_port").setText("4 65");
    EXPECT_THAT(failed_save(), HasText("SMTP 端口"));
    // The dialog opened on the desktop section, so the failed save has switched to the one with
    // the faulty input. The store still holds 70000 from the last turn of the loop.
    EXPECT_EQ(visible_sections(), (QStringList{"email", "event"}));
    EXPECT_EQ(stored().email_smtp_port, 70000);
}

TEST_F(NotificationSettings, AFailingDatabaseLosesNeitherTheStoredNorTheTypedValues)
{
    NotificationConfig expected = full_config();
    ASSERT_TRUE(stores.notification_config.save_notification_config(expected));
    {
        const LockedDatabase locked(stores.database);
        open();
        // The assignment inside the call keeps `expected` in step with what is typed.
        type_text(input("email_to"), expected.email_to = "new@example.com");
        EXPECT_THAT(failed_save(), HasText("保存失败"));
    }
    {
        const RefusedWrites refused(stores.database, "notification_configs");
        EXPECT_THAT(failed_save(), HasText("保存失败"));
    }
    // Same dialog as in both failures. The new address has not been typed again, so it must have
    // survived them.
    click(*dialog, "save_btn");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stored(), expected);
}

TEST_F(NotificationSettings, ASecretThatADamagedKeyFileKeepsOutSaysWhatToDo)
{
    REQUIRE_KEY_FILE();
    const DamagedKeyFile damaged;
    // Refers to a path held by `damaged`, which also has to last until the file is read below.
    const QString& key = damaged.path();
    open();
    choose("email");
    child<QCheckBox>(*dialog, "email_enabled_check").click();
    type_text(input("email_smtp_password"), "hush");

    const DialogAnswer answer([](QDialog& box) { save_screenshot(box, "notifications_damaged_key"); });
    click(*dialog, "save_btn");

    EXPECT_THAT(answer.text(),
                testing::AllOf(HasText("错误"), HasText(key), HasText("Removing it lets new secrets be saved"),
                               HasText("secrets stored under it are then lost")));
    // The key file must not be replaced silently, as secrets stored under the old key would be
    // lost. Nothing else from the form is stored either.
    EXPECT_EQ(read_file(key), "short");
    EXPECT_EQ(stored(), NotificationConfig());
}

} // namespace
} // namespace vantrel::test
