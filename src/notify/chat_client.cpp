#include "notify/chat_client.h"

#include "core/console.h"
#include "core/guard.h"
#include "net/http_client.h"
#include "notify/secrets.h"

#include <QJsonDocument>

namespace vantrel {
namespace {

constexpr std::chrono::seconds TIMEOUT(10);
// The services answer in a line or two; more is somebody's error page.
constexpr qsizetype MAX_ANSWER_SIZE = 64 * 1024;

class UnreadableAnswer : public Error {
    using Error::Error;
};

/// The kind and the message of the exception that is being handled.
QString current_failure()
{
    try {
        throw;
    } catch (const NetError& error) {
        return (error.is_timeout() ? "Timeout: " : "RequestError: ") + error_text(error);
    } catch (const UnreadableAnswer& error) {
        return "UnreadableAnswer: " + error_text(error);
    } catch (...) {
        return "Error: " + current_error_text();
    }
}

QJsonObject json_object_of(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        throw UnreadableAnswer("The answer is not a JSON object");
    }
    return document.object();
}

} // namespace

bool send_text_message(const ChatChannel& channel, const ChatMessage& message, WallTime now,
                       const std::stop_token& stop)
{
    const auto say = [&](const QString& text) { console::line(channel.tag, text); };
    const ChatRequest request = channel.request(message, now);
    const QStringList secrets = request.secrets + secret_parts_of(request.url);
    for (const QString& line : request.announcement) {
        say(line);
    }
    say("消息内容: " + message.content);

    try {
        const HttpResponse response = HttpClient().send({.url = request.url,
                                                         .method = "POST",
                                                         .headers = {{"Content-Type", "application/json"}},
                                                         .body = request.json,
                                                         .timeout = TIMEOUT,
                                                         .max_body_size = MAX_ANSWER_SIZE},
                                                        stop);
        say("HTTP状态码: " + QString::number(response.status));

        ChatAnswer answer{response.status, QString::fromUtf8(response.body)};
        if (channel.answers_in_json) {
            answer.json = json_object_of(response.body);
            say("响应结果: " + without_secrets(QJsonDocument(answer.json).toJson(QJsonDocument::Compact), secrets));
        }
        const std::optional<QString> refusal = channel.refusal(answer);
        say(refusal ? "❌ 发送失败 - " + without_secrets(*refusal, secrets) : "✅ 发送成功");
        return !refusal;
    } catch (...) {
        const QString failure = without_secrets(current_failure(), secrets);
        say("❌ 发送异常: " + failure);
        console::error_line(channel.tag + (" POST " + public_part_of(request.url) + ": " + failure));
        return false;
    }
}

} // namespace vantrel
