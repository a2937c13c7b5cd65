#pragma once

#include "core/notification_config.h"
#include "notify/channel.h"
#include "support/recording_web_server.h"

namespace vantrel::test {

/// A recording web server that accepts messages the way the four chat services do. Its `url()` is the base address of
/// the Telegram Bot API.
class ChatServices : public RecordingWebServer {
public:
    ChatServices();

    /// The configuration with the four channels switched on. DingTalk signs with "SECtest".
    NotificationConfig configured(NotificationConfig config = {}) const;

    /// Holds the channel's token.
    static QString path_of(Channel channel);
    /// Of the requests to one service, oldest first.
    QStringList bodies(Channel channel) const;
};

} // namespace vantrel::test
