#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace vantrel {

/// The alert channels and the events that use them. The secrets in here are plain; the store protects them.
struct NotificationConfig {
    bool desktop_notification = false;
    bool taskbar_flash = false;

    bool dingtalk_enabled = false;
    QString dingtalk_webhook;
    QString dingtalk_secret;

    bool wechat_work_enabled = false;
    QString wechat_work_webhook;

    bool slack_enabled = false;
    QString slack_webhook;

    bool telegram_enabled = false;
    QString telegram_bot_token;
    QString telegram_chat_id;

    bool email_enabled = false;
    QString email_smtp_server;
    /// Any whole number that the user typed: the sender checks the range.
    qint64 email_smtp_port = 465;
    bool email_smtp_use_ssl = true;
    QString email_smtp_username;
    QString email_smtp_password;
    /// One address, or several separated by commas.
    QString email_to;

    bool notify_on_down = true;
    bool notify_on_up = true;

    /// The master switch. No screen sets it, and it is stored only when it is off.
    bool notifications_enabled = true;
    /// Stored keys that this version doesn't know.
    QJsonObject other_keys;

    bool operator==(const NotificationConfig&) const = default;
};

/// A monitor's own values for some keys of the configuration, such as `{{"notify_on_up", false}}`.
using NotificationOverrides = QJsonObject;

/// The configuration with a monitor's overrides laid over it, key by key. A value of the wrong type is ignored, and a
/// monitor has no say in the master switch.
NotificationConfig with_overrides(NotificationConfig config, const NotificationOverrides& overrides);

QJsonObject to_json(const NotificationConfig& config);
/// A key that is missing, or has a value of the wrong type, takes its default.
NotificationConfig notification_config_from_json(const QJsonObject& object);

/// The known keys, in the order in which they are stored.
QStringList notification_keys();
/// The keys whose values are credentials.
QStringList secret_notification_keys();

} // namespace vantrel
