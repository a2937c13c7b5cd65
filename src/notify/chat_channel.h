#pragma once

#include "core/clock.h"
#include "core/notification_config.h"
#include "core/translator.h"
#include "notify/alert.h"
#include "notify/channel.h"

#include <QJsonObject>
#include <QStringList>

#include <array>
#include <optional>

namespace vantrel {

inline constexpr char TELEGRAM_API_BASE[] = "https://api.telegram.org";

/// All that one chat message is made from.
struct ChatMessage {
    NotificationConfig config;
    QString content;
    QString telegram_api_base = TELEGRAM_API_BASE;
};

struct ChatRequest {
    QString url;
    QByteArray json;
    /// The console lines that announce it.
    QStringList announcement;
    /// What must never be printed, beside the path and the query of `url`.
    QStringList secrets;
};

struct ChatAnswer {
    int status;
    QString text;
    /// Empty for a service that does not answer in JSON.
    QJsonObject json;
};

/// What sets one chat service apart from the others.
struct ChatChannel {
    Channel channel;
    const char* tag;
    /// Opens the console line for an outcome that could not be stored.
    const char* event_failure;
    /// Whether it is switched on and has the values that it needs.
    bool (*is_usable)(const NotificationConfig& config);
    ChatRequest (*request)(const ChatMessage& message, WallTime now);
    bool answers_in_json;
    /// The service's reason, or nothing when it accepted the message.
    std::optional<QString> (*refusal)(const ChatAnswer& answer);
    /// Whether the service reads the message as HTML.
    bool takes_html = false;
};

extern const ChatChannel DINGTALK;
extern const ChatChannel WECHAT_WORK;
extern const ChatChannel SLACK;
extern const ChatChannel TELEGRAM;

/// In the order in which an alert is handed to them.
inline constexpr std::array CHAT_CHANNELS{&DINGTALK, &WECHAT_WORK, &SLACK, &TELEGRAM};

/// The text of an alert's chat message.
QString build_notification_message(const ChatChannel& channel, const Alert& alert, const Translator& translator,
                                   Language language);

} // namespace vantrel
