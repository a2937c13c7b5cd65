/*
 * Gives each channel its fixed texts from one table, indexed by the enumerator's value.
 */
#include "notify/channel.h"

#include <array>

namespace vantrel {
namespace {

struct ChannelWords {
    const char* key;
    const char* chinese;
    const char* english;
};

// The rows must keep the order of the enumerators: `Channel::slack` has the value 3 and reads the
// fourth row. An enumerator added at the end without a row makes `at` throw std::out_of_range.
constexpr std::array<ChannelWords, 6> CHANNEL_WORDS{{
    {"desktop", "桌面通知", "Desktop"},
    {"dingtalk", "钉钉通知", "DingTalk"},
    {"wechat_work", "企业微信", "WeChat Work"},
    {"slack", "Slack", "Slack"},
    {"telegram", "Telegram", "Telegram"},
    {"email", "邮件通知", "Email"},
}};

const ChannelWords& words_of(Channel channel)
{
    return CHANNEL_WORDS.at(static_cast<std::size_t>(channel));
}

} // namespace

QString channel_key(Channel channel)
{
    return words_of(channel).key;
}

QString channel_name(Channel channel, Language language)
{
    return language == Language::chinese ? words_of(channel).chinese : words_of(channel).english;
}

QString outcome_message(Channel channel, bool delivered)
{
    return "notification_" + channel_key(channel) + (delivered ? "_success" : "_error");
}

} // namespace vantrel
