/*
 * Describes each chat service as a record of functions: whether its configuration is usable, how a
 * message becomes a request, and how an answer is judged. The request functions only put together
 * the URL, the body, the lines to announce and the secrets; they send nothing. The refusal
 * functions return no value for an accepted message, and otherwise the text of the error. The
 * message text is built separately, and escaped where the service reads HTML.
 */
#include "notify/chat_channel.h"

#include "notify/secrets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>

namespace vantrel {
namespace {

// The bodies are put together by hand, because QJsonObject would sort their members.
QByteArray to_json(const QJsonValue& value)
{
    // QJsonDocument takes only an array or an object at its top, so the value is wrapped in an
    // array and the two brackets are cut off again: ["hi"] becomes "hi", with its quotes and
    // escapes.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.sliced(1, array.size() - 2);
}

QString shown(const QJsonValue& value)
{
    // Text is shown without JSON quotes. A missing member becomes empty text here, since inside
    // the array of `to_json` it would turn into null.
    return value.isString() || value.isUndefined() ? value.toString() : QString::fromUtf8(to_json(value));
}

ChatRequest webhook_request(const QString& webhook_url, const QByteArray& json)
{
    // A webhook URL carries its own credential, so only a part of it is announced.
    return {webhook_url, json, {"准备发送消息到: " + public_part_of(webhook_url) + "..."}};
}

QByteArray robot_body(const QString& content)
{
    // `to_json` brings the quotes around the content, so the literal has none.
    return R"({"msgtype":"text","text":{"content":)" + to_json(content) + "}}";
}

QString generate_sign(const QString& timestamp, const QString& secret)
{
    // The secret serves twice: as the end of the signed text and as the HMAC key. Base64 can
    // contain '+', '/' and '=', which a query could misread, so they are percent-encoded: '+'
    // becomes %2B.
    const QByteArray digest = QMessageAuthenticationCode::hash((timestamp + '\n' + secret).toUtf8(), secret.toUtf8(),
                                                               QCryptographicHash::Sha256);
    return digest.toBase64().toPercentEncoding();
}

ChatRequest dingtalk_request(const ChatMessage& message, WallTime now)
{
    const QString& secret = message.config.dingtalk_secret;
    ChatRequest request = webhook_request(message.config.dingtalk_webhook, robot_body(message.content));
    request.announcement << (secret.isEmpty() ? "签名: 未启用" : "签名: 已启用");
    if (!secret.isEmpty()) {
        // Milliseconds since the epoch, rounded to the nearest: 1.5006 s gives 1501. The URL must
        // carry the same string that was signed, or the signature does not match.
        const QString timestamp =
            QString::number(std::chrono::round<std::chrono::milliseconds>(now.time_since_epoch()).count());
        // The leading '&' presupposes that the webhook URL already has a query.
        request.url += "&timestamp=" + timestamp + "&sign=" + generate_sign(timestamp, secret);
        request.secrets << secret;
    }
    return request;
}

ChatRequest wechat_work_request(const ChatMessage& message, WallTime)
{
    return webhook_request(message.config.wechat_work_webhook, robot_body(message.content));
}

ChatRequest slack_request(const ChatMessage& message, WallTime)
{
    return webhook_request(message.config.slack_webhook, R"({"text":)" + to_json(message.content) + '}');
}

ChatRequest telegram_request(const ChatMessage& message, WallTime)
{
    const NotificationConfig& config = message.config;
    return {
        .url = message.telegram_api_base + "/bot" + config.telegram_bot_token + "/sendMessage",
        .json = R"({"chat_id":)" + to_json(config.telegram_chat_id) + R"(,"text":)" + to_json(message.content) +
                R"(,"parse_mode":"HTML"})",
        .announcement = {"准备发送消息到 Chat ID: " + config.telegram_chat_id},
        .secrets = {config.telegram_bot_token},
    };
}

std::optional<QString> robot_refusal(const ChatAnswer& answer)
{
    // Only the number 0 means success. A missing code or the text "0" compares unequal and counts
    // as a refusal, whereas `toInt` would turn both into 0.
    if (answer.json["errcode"] == QJsonValue(0)) {
        return std::nullopt;
    }
    return "错误码: " + shown(answer.json["errcode"]) + ", 错误信息: " + shown(answer.json["errmsg"]);
}

std::optional<QString> slack_refusal(const ChatAnswer& answer)
{
    // Status and text must both fit: a 200 with any other text is a refusal.
    if (answer.status == 200 && answer.text.trimmed() == u"ok") {
        return std::nullopt;
    }
    return "HTTP状态码: " + QString::number(answer.status) + ", 响应: " + answer.text;
}

std::optional<QString> telegram_refusal(const ChatAnswer& answer)
{
    // `toBool` gives false for a member that is missing or not a boolean, so an unexpected answer
    // counts as a refusal.
    if (answer.json["ok"].toBool()) {
        return std::nullopt;
    }
    return "错误码: " + shown(answer.json["error_code"]) + ", 描述: " + shown(answer.json["description"]);
}

} // namespace

const ChatChannel DINGTALK{
    .channel = Channel::dingtalk,
    .tag = "[钉钉通知]",
    .event_failure = "记录钉钉发送事件时出错",
    .is_usable = [](const auto& config) { return config.dingtalk_enabled && !config.dingtalk_webhook.isEmpty(); },
    .request = dingtalk_request,
    .answers_in_json = true,
    .refusal = robot_refusal,
};

const ChatChannel WECHAT_WORK{
    .channel = Channel::wechat_work,
    .tag = "[企业微信通知]",
    .event_failure = "记录企业微信发送事件时出错",
    .is_usable = [](const auto& config) { return config.wechat_work_enabled && !config.wechat_work_webhook.isEmpty(); },
    .request = wechat_work_request,
    .answers_in_json = true,
    .refusal = robot_refusal,
};

// Success is the plain text "ok" here, so the answer is not treated as JSON.
const ChatChannel SLACK{
    .channel = Channel::slack,
    .tag = "[Slack通知]",
    .event_failure = "记录Slack发送事件时出错",
    .is_usable = [](const auto& config) { return config.slack_enabled && !config.slack_webhook.isEmpty(); },
    .request = slack_request,
    .answers_in_json = false,
    .refusal = slack_refusal,
};

// `takes_html` belongs with the parse_mode in the body of `telegram_request`. If only one of them
// changed, markup would go out unescaped or escapes would be shown to the reader.
const ChatChannel TELEGRAM{
    .channel = Channel::telegram,
    .tag = "[Telegram通知]",
    .event_failure = "记录Telegram发送事件时出错",
    .is_usable =
        [](const auto& config) {
            // The token goes into the URL and the chat id into the body, so neither can be left
            // out.
            return config.telegram_enabled && !config.telegram_bot_token.isEmpty() &&
                   !config.telegram_chat_id.isEmpty();
        },
    .request = telegram_request,
    .answers_in_json = true,
    .refusal = telegram_refusal,
    .takes_html = true,
};

QString build_notification_message(const ChatChannel& channel, const Alert& alert, const Translator& translator,
                                   Language language)
{
    // Only the name and the address come from the monitor's own fields, so only they are escaped:
    // "a<b" becomes "a&lt;b". The template and the status text go in as they are.
    const auto literal = [&](const QString& text) { return channel.takes_html ? text.toHtmlEscaped() : text; };
    const QString status = alert.is_recovery() ? translator.text(language, "notification_status_up")
                                               : translator.text(language, "notification_status_down");
    return translator.text(language, "notification_message_template",
                           {{"name", literal(alert.monitor_name)},
                            {"type", monitor_type_name(alert.monitor_type)},
                            {"address", literal(alert.address())},
                            {"status", status}});
}

} // namespace vantrel
