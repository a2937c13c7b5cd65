/*
 * Converts the notification configuration to and from JSON by walking one table that pairs each
 * key with a member of the struct. Reading starts from the defaults and lays the stored object
 * over them, with the same function that applies a monitor's overrides. Keys outside the table are
 * carried along and written back, so saving doesn't lose them. The master switch stands outside
 * the table, because an override must not reach it.
 */
#include "core/notification_config.h"

#include "core/text.h"

#include <algorithm>
#include <array>
#include <variant>

namespace vantrel {
namespace {

using Config = NotificationConfig;

struct Field {
    const char* key;
    // The member's type picks the `assign` overload on reading, so a field of a fourth type needs
    // an alternative here and an overload below.
    std::variant<bool Config::*, qint64 Config::*, QString Config::*> member;
    bool secret = false;
};

constexpr char MASTER_SWITCH[] = "notifications_enabled";

constexpr std::array FIELDS{
    Field{"desktop_notification", &Config::desktop_notification},
    Field{"taskbar_flash", &Config::taskbar_flash},
    Field{"dingtalk_enabled", &Config::dingtalk_enabled},
    Field{.key = "dingtalk_webhook", .member = &Config::dingtalk_webhook, .secret = true},
    Field{.key = "dingtalk_secret", .member = &Config::dingtalk_secret, .secret = true},
    Field{"wechat_work_enabled", &Config::wechat_work_enabled},
    Field{.key = "wechat_work_webhook", .member = &Config::wechat_work_webhook, .secret = true},
    Field{"slack_enabled", &Config::slack_enabled},
    Field{.key = "slack_webhook", .member = &Config::slack_webhook, .secret = true},
    Field{"telegram_enabled", &Config::telegram_enabled},
    Field{.key = "telegram_bot_token", .member = &Config::telegram_bot_token, .secret = true},
    Field{"telegram_chat_id", &Config::telegram_chat_id},
    Field{"email_enabled", &Config::email_enabled},
    Field{"email_smtp_server", &Config::email_smtp_server},
    Field{"email_smtp_port", &Config::email_smtp_port},
    Field{"email_smtp_use_ssl", &Config::email_smtp_use_ssl},
    Field{"email_smtp_username", &Config::email_smtp_username},
    Field{.key = "email_smtp_password", .member = &Config::email_smtp_password, .secret = true},
    Field{"email_to", &Config::email_to},
    Field{"notify_on_down", &Config::notify_on_down},
    Field{"notify_on_up", &Config::notify_on_up},
};

// Each of these leaves the field as it is when the value has another type.
void assign(bool& field, const QJsonValue& value)
{
    field = value.toBool(field);
}

// A JSON number counts only when it is whole, and a string only when it parses: 587 and "587" both
// give 587, while 2.5, "abc" and true keep the field's present value.
void assign(qint64& field, const QJsonValue& value)
{
    // A number may have been stored as the text that was typed.
    field = value.toInteger(parse_whole_number(value.toString()).value_or(field));
}

void assign(QString& field, const QJsonValue& value)
{
    field = value.toString(field);
}

} // namespace

NotificationConfig with_overrides(NotificationConfig config, const NotificationOverrides& overrides)
{
    for (const QString& key : overrides.keys()) {
        const QJsonValue value = overrides[key];
        const auto field = std::ranges::find_if(FIELDS, [&](const Field& known) { return key == known.key; });
        if (field != FIELDS.end()) {
            std::visit([&](auto member) { assign(config.*member, value); }, field->member);
        } else if (key != MASTER_SWITCH) {
            // An unknown key is kept with its value. The master switch is dropped here, which also
            // keeps it out of `other_keys`.
            config.other_keys[key] = value;
        }
    }
    return config;
}

QJsonObject to_json(const NotificationConfig& config)
{
    // The unknown keys go in first, so a known field wins if both hold the same key.
    QJsonObject object = config.other_keys;
    for (const Field& field : FIELDS) {
        std::visit([&](auto member) { object[field.key] = config.*member; }, field.member);
    }
    if (!config.notifications_enabled) {
        object[MASTER_SWITCH] = false;
    }
    return object;
}

NotificationConfig notification_config_from_json(const QJsonObject& object)
{
    // The switch has to be read here, since `with_overrides` skips it. When it is missing it
    // counts as on, which matches `to_json` writing it only when off.
    return with_overrides({.notifications_enabled = object[MASTER_SWITCH].toBool(true)}, object);
}

QStringList notification_keys()
{
    QStringList keys;
    for (const Field& field : FIELDS) {
        keys.append(field.key);
    }
    return keys;
}

QStringList secret_notification_keys()
{
    QStringList keys;
    for (const Field& field : FIELDS) {
        if (field.secret) {
            keys.append(field.key);
        }
    }
    return keys;
}

} // namespace vantrel
