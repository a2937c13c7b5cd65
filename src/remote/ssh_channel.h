#pragma once

#include "remote/ssh_session.h"

#include <memory>
#include <optional>

struct ssh_channel_struct;
struct ssh_channel_callbacks_struct; // NOLINT(readability-identifier-naming)

namespace vantrel {

/// What has arrived from a command so far.
struct CommandProgress {
    std::optional<int> exit_status;
    QByteArray output;
    QByteArray errors;
    bool output_ended = false;
};

/// The channel of one command. The session must outlive it.
class SshChannel {
public:
    explicit SshChannel(const SshSession& session);
    ~SshChannel();

    /// Throws when the server does not start the command.
    void start(const QString& command, bool with_terminal);
    /// Does nothing when the command has ended already: its outcome then says what happened.
    void write(const QByteArray& input);
    /// Returns when the condition holds, the connection has dropped or the session's time-out has passed.
    CommandProgress watch_until(const std::function<bool(const CommandProgress&)>& is_enough);

private:
    const SshSession& _session;
    CommandProgress _progress;
    std::unique_ptr<ssh_channel_callbacks_struct> _callbacks;
    ssh_channel_struct* _channel;
};

} // namespace vantrel
