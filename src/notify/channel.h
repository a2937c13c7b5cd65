#pragma once

#include "core/language.h"

#include <QString>

namespace vantrel {

/// The ways in which an alert reaches people.
enum class Channel { desktop, dingtalk, wechat_work, slack, telegram, email };

/// The enumerator's name, which is part of the channel's event messages.
QString channel_key(Channel channel);
QString channel_name(Channel channel, Language language);

/// The message of the event that records a delivery: "notification_slack_success" or "notification_slack_error".
QString outcome_message(Channel channel, bool delivered);

} // namespace vantrel
