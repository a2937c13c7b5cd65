#include "store/store_test.h"
#include "support/console_capture.h"
#include "support/sandbox.h"

#include <QJsonArray>

namespace vantrel::test {
namespace {

using testing::ElementsAre;

const NotificationConfig WITH_SECRETS{
    .dingtalk_webhook = "https://ding.example/hush-1",
    .dingtalk_secret = "hush-2",
    .wechat_work_webhook = "https://work.example/hush-3",
    .slack_enabled = true,
    .slack_webhook = "https://slack.example/hush-4",
    .telegram_bot_token = "hush-5",
    .email_smtp_password = "hush-6 密码",
};

class NotificationSettings : public StoreTest {
protected:
    void plant(const QString& json)
    {
        run_sql(stores.database.path(),
                "INSERT OR REPLACE INTO notification_configs (config_key, config_value, updated_at) "
                "VALUES ('global_config', ?, 't')",
                {json});
    }

    NotificationConfigStore& store = stores.notification_config;
};

TEST_F(NotificationSettings, HaveTheirStoredFormInOneRow)
{
    const NotificationConfig config{.taskbar_flash = true,
                                    .email_smtp_port = 587,
                                    .email_to = "运维 \"😀\"\n",
                                    .notify_on_up = false,
                                    .other_keys = {{"later", QJsonArray{1.5, QJsonObject{{"a", QJsonValue()}}}}}};

    ASSERT_TRUE(store.save_notification_config({.notifications_enabled = false}));
    EXPECT_FALSE(store.get_notification_config().notifications_enabled);
    ASSERT_TRUE(store.save_notification_config(config));

    EXPECT_EQ(store.get_notification_config(), config);
    const QString stored =
        R"(2|global_config|{"desktop_notification": false, "taskbar_flash": true, "dingtalk_enabled": false, )"
        R"("dingtalk_webhook": "", "dingtalk_secret": "", "wechat_work_enabled": false, "wechat_work_webhook": "", )"
        R"("slack_enabled": false, "slack_webhook": "", "telegram_enabled": false, "telegram_bot_token": "", )"
        R"("telegram_chat_id": "", "email_enabled": false, "email_smtp_server": "", "email_smtp_port": 587, )"
        R"("email_smtp_use_ssl": true, "email_smtp_username": "", "email_smtp_password": "", )"
        R"("email_to": "\u8fd0\u7ef4 \"\ud83d\ude00\"\n", "notify_on_down": true, "notify_on_up": false, )"
        R"("later": [1.5, {"a": null}]}|2025-03-01T12:00:00)";
    EXPECT_THAT(sql("SELECT * FROM notification_configs"), ElementsAre(stored));
}

TEST_F(NotificationSettings, WhatIsMissingOrUnusableTakesItsDefault)
{
    EXPECT_EQ(store.read_notification_config(), NotificationConfig{});

    const std::vector<std::pair<QString, NotificationConfig>> cases{
        {R"({"desktop_notification": true, "notify_on_down": false})",
         {.desktop_notification = true, .notify_on_down = false}},
        {R"({"notify_on_up": "no", "email_smtp_port": "ssl", "email_to": 5, "slack_enabled": true})",
         {.slack_enabled = true}},
        {R"({"email_smtp_port": "25"})", {.email_smtp_port = 25}},
        {R"({"dingtalk_secret": "protected:v1:AAAA", "slack_webhook": "plain"})", {.slack_webhook = "plain"}},
        {"[1]", {}},
        {"{broken", {}},
    };
    for (const auto& [json, expected] : cases) {
        plant(json);
        EXPECT_EQ(store.get_notification_config(), expected) << json.toStdString();
    }
}

TEST_F(NotificationSettings, NoSecretIsInTheFile)
{
    plant(R"({"slack_webhook": "hush from an older version"})");

    ASSERT_TRUE(store.save_notification_config(WITH_SECRETS));
    const MonitorId id = stores.monitors.add_monitor_item({{}, "", to_json(WITH_SECRETS)});

    EXPECT_FALSE(file_bytes().contains("hush"));
    EXPECT_EQ(store.get_notification_config(), WITH_SECRETS);
    EXPECT_EQ(with_overrides({}, stores.monitors.get_monitor_by_id(id)->notification_settings), WITH_SECRETS);
}

TEST_F(NotificationSettings, ASaveThatCannotProtectOrWriteFailsAndKeepsTheOldOnes)
{
    const NotificationConfig old{.taskbar_flash = true};
    ASSERT_TRUE(store.save_notification_config(old));
    if (key_in_a_file()) {
        const ScopedEnvironment no_key("LOCALAPPDATA", stores.database.path().toStdString());
        EXPECT_THAT([&] { std::ignore = store.save_notification_config(WITH_SECRETS); },
                    fails_as(StoreError::Kind::protection));
    }
    {
        const BrokenTable broken(stores.database, "notification_configs");
        EXPECT_FALSE(store.save_notification_config(WITH_SECRETS));
        EXPECT_EQ(store.get_notification_config_or_last_known(), old);
    }
    EXPECT_EQ(store.get_notification_config(), old);
}

TEST(DamagedKeyFile, IsNamedWithItsRemedyAndLeftAsItIs)
{
    REQUIRE_KEY_FILE();
    const DamagedKeyFile damaged;
    const QString& key = damaged.path();
    const ConsoleCapture console;

    TestStores stores;

    const QString problem = "The key file " + key +
                            " is damaged, so no secret can be saved. Removing it lets new secrets be saved; the "
                            "secrets stored under it are then lost.";
    EXPECT_THAT(console.lines(), ElementsAre("[数据保护] " + problem));
    EXPECT_THAT([&] { std::ignore = stores.notification_config.save_notification_config(WITH_SECRETS); },
                testing::ThrowsMessage<StoreError>(problem.toStdString()));
    EXPECT_TRUE(stores.notification_config.save_notification_config({.taskbar_flash = true}));
    EXPECT_EQ(read_file(key), "short");
}

TEST_F(NotificationSettings, AlertsKeepTheLastOnesReadWhileTheDatabaseFails)
{
    plant(R"({"email_enabled": true})");
    ASSERT_TRUE(store.get_notification_config().email_enabled);

    const LockedDatabase locked(stores.database);
    EXPECT_THROW(store.read_notification_config(), StoreError);
    EXPECT_FALSE(store.get_notification_config().email_enabled);
    EXPECT_TRUE(store.get_notification_config_or_last_known().email_enabled);
}

TEST(NotificationOverrides, ReplaceTheirOwnKeysButNotTheMasterSwitch)
{
    const NotificationConfig global{.slack_enabled = true, .slack_webhook = "global", .email_to = "all@example.com"};

    EXPECT_EQ(with_overrides(global, {{"slack_enabled", false},
                                      {"email_to", ""},
                                      {"email_smtp_port", 25},
                                      {"slack_webhook", 5},
                                      {"notifications_enabled", false}}),
              (NotificationConfig{.slack_webhook = "global", .email_smtp_port = 25}));
}

} // namespace
} // namespace vantrel::test
