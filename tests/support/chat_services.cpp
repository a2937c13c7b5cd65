#include "support/chat_services.h"

namespace vantrel::test {
namespace {

const QString BOT_TOKEN = "4711:telegram-token";

} // namespace

ChatServices::ChatServices()
{
    set_reply(path_of(Channel::dingtalk), 200, R"({"errcode":0,"errmsg":"ok"})");
    set_reply(path_of(Channel::wechat_work), 200, R"({"errcode":0,"errmsg":"ok"})");
    set_reply(path_of(Channel::slack), 200, "ok");
    set_reply(path_of(Channel::telegram), 200, R"({"ok":true,"result":{}})");
}

NotificationConfig ChatServices::configured(NotificationConfig config) const
{
    config.dingtalk_enabled = config.wechat_work_enabled = config.slack_enabled = config.telegram_enabled = true;
    config.dingtalk_webhook = url(path_of(Channel::dingtalk) + "?access_token=dingtalk-token");
    config.dingtalk_secret = "SECtest";
    config.wechat_work_webhook = url(path_of(Channel::wechat_work) + "?key=wechat-token");
    config.slack_webhook = url(path_of(Channel::slack));
    config.telegram_bot_token = BOT_TOKEN;
    config.telegram_chat_id = "-1001";
    return config;
}

QString ChatServices::path_of(Channel channel)
{
    switch (channel) {
    case Channel::dingtalk: return "/robot/send";
    case Channel::wechat_work: return "/webhook/send";
    case Channel::telegram: return "/bot" + BOT_TOKEN + "/sendMessage";
    default: return "/services/slack-token";
    }
}

QStringList ChatServices::bodies(Channel channel) const
{
    QStringList bodies;
    for (const RecordedRequest& request : requests(path_of(channel))) {
        bodies << request.body;
    }
    return bodies;
}

} // namespace vantrel::test
