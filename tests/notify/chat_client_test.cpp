#include "notify/chat_client.h"
#include "support/chat_services.h"
#include "support/console_capture.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

class ChatClient : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_PRIVATE_NETWORK();
        services.emplace();
        config = services->configured();
    }

    bool send(const ChatChannel& channel)
    {
        return send_text_message(channel, {config, "hello", services->url()},
                                 WallTime(std::chrono::milliseconds(1'700'000'000'000)));
    }

    std::optional<ChatServices> services;
    NotificationConfig config;
    ConsoleCapture console;
};

TEST_F(ChatClient, DingTalkIsSignedWhenItHasASecret)
{
    EXPECT_TRUE(send(DINGTALK));
    config.dingtalk_secret.clear();
    EXPECT_TRUE(send(DINGTALK));

    const auto requests = services->requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].target, "/robot/send?access_token=dingtalk-token&timestamp=1700000000000"
                                  "&sign=aZLLrriXgn05YbwaGR7knYsLeJADjr9NwLaNNKpxh4g%3D");
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].content_type, "application/json");
    EXPECT_EQ(requests[1].target, "/robot/send?access_token=dingtalk-token");
    EXPECT_EQ(console.lines().first(6),
              (QStringList{"[钉钉通知] 准备发送消息到: http://127.0.0.1...", "[钉钉通知] 签名: 已启用",
                           "[钉钉通知] 消息内容: hello", "[钉钉通知] HTTP状态码: 200",
                           R"([钉钉通知] 响应结果: {"errcode":0,"errmsg":"ok"})", "[钉钉通知] ✅ 发送成功"}));
}

TEST_F(ChatClient, OnlyTheServicesOwnYesCountsAsDelivered)
{
    const struct {
        const ChatChannel* channel;
        int status;
        QString body;
        QString last_line;
    } cases[] = {
        {&DINGTALK, 500, R"({"errcode":0})", "✅ 发送成功"},
        {&DINGTALK, 200, R"({"errcode":310000,"errmsg":"bad sign"})",
         "❌ 发送失败 - 错误码: 310000, 错误信息: bad sign"},
        {&DINGTALK, 200, R"({"errcode":"0"})", "❌ 发送失败 - 错误码: 0, 错误信息: "},
        {&WECHAT_WORK, 200, "{}", "❌ 发送失败 - 错误码: , 错误信息: "},
        {&WECHAT_WORK, 200, "<html>", "❌ 发送异常: UnreadableAnswer: The answer is not a JSON object"},
        {&SLACK, 200, "ok\n", "✅ 发送成功"},
        {&SLACK, 200, "OK", "❌ 发送失败 - HTTP状态码: 200, 响应: OK"},
        {&SLACK, 404, "ok", "❌ 发送失败 - HTTP状态码: 404, 响应: ok"},
        {&TELEGRAM, 500, R"({"ok":true})", "✅ 发送成功"},
        {&TELEGRAM, 200, R"({"ok":false,"error_code":400,"description":"No"})", "❌ 发送失败 - 错误码: 400, 描述: No"},
    };
    for (const auto& [channel, status, body, last_line] : cases) {
        services->set_reply(ChatServices::path_of(channel->channel), status, body);
        EXPECT_EQ(send(*channel), last_line.startsWith("✅")) << body.toStdString();
        EXPECT_EQ(console.lines().last(), channel->tag + (' ' + last_line));
    }
}

TEST_F(ChatClient, NoLineHoldsASecretEvenWhenTheServerRepeatsIt)
{
    const QStringList own_secrets{"dingtalk-token SECtest aZLLrriXgn05YbwaGR7knYsLeJADjr9NwLaNNKpxh4g=", "wechat-token",
                                  "slack-token", "4711:telegram-token"};
    for (std::size_t index = 0; index < CHAT_CHANNELS.size(); ++index) {
        const QString path = ChatServices::path_of(CHAT_CHANNELS[index]->channel);
        services->set_reply(path, 404,
                            QString(R"({"errmsg":"%1","description":"%1"})").arg(path + ' ' + own_secrets[index]));
        EXPECT_FALSE(send(*CHAT_CHANNELS[index]));
    }
    for (const char* webhook : {"http://127.0.0.1:1/hook/slack-token", "http://[bad/slack-token", "hook/slack-token"}) {
        config.slack_webhook = webhook;
        EXPECT_FALSE(send(SLACK));
    }

    EXPECT_THAT(console.lines().join('\n'),
                testing::Not(testing::AnyOf(HasText("-token"), HasText("SECtest"), HasText("aZLL"), HasText("/send"))));
}

TEST_F(ChatClient, AWebhookIsHttpOrHttps)
{
    const QString file = make_temporary_folder() + "/answer";
    write_file(file, R"({"errcode":0})");
    config.wechat_work_webhook = "file://" + file;

    EXPECT_FALSE(send(WECHAT_WORK));
    EXPECT_THAT(console.lines().last(), HasText("发送异常"));
}

} // namespace
} // namespace vantrel::test
