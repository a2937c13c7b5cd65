#pragma once

#include "notify/chat_channel.h"

#include <stop_token>

namespace vantrel {

/// Posts the message once, and waits for the answer. True only when the service says that it accepted the message.
/// Every step and every failure is a console line, and none of them holds a secret.
bool send_text_message(const ChatChannel& channel, const ChatMessage& message, WallTime now,
                       const std::stop_token& stop = {});

} // namespace vantrel
