#include "remote/ssh_channel.h"

#include <libssh/callbacks.h>
#include <libssh/libssh.h>

#include <algorithm>

namespace vantrel {
namespace {

/// Of each stream. What comes after it is dropped.
constexpr qsizetype MAX_OUTPUT_BYTES = 4 * 1024 * 1024;

CommandProgress& progress_of(void* user_data)
{
    return *static_cast<CommandProgress*>(user_data);
}

int take_data(ssh_session, ssh_channel, void* data, uint32_t size, int is_error, void* user_data) noexcept
{
    QByteArray& stream = is_error != 0 ? progress_of(user_data).errors : progress_of(user_data).output;
    stream.append(static_cast<const char*>(data), std::min<qsizetype>(size, MAX_OUTPUT_BYTES - stream.size()));
    return static_cast<int>(size);
}

// libssh's own getter gives -1 both for "no status" and for a status that Windows programs do use.
void take_exit_status(ssh_session, ssh_channel, int status, void* user_data) noexcept
{
    progress_of(user_data).exit_status = status;
}

void take_end(ssh_session, ssh_channel, void* user_data) noexcept
{
    progress_of(user_data).output_ended = true;
}

} // namespace

SshChannel::SshChannel(const SshSession& session)
    : _session(session),
      _callbacks(std::make_unique<ssh_channel_callbacks_struct>()),
      _channel(ssh_channel_new(session.get()))
{
    if (_channel == nullptr) {
        throw RemoteError(RemoteError::Kind::connection, "The connection has dropped");
    }
    _callbacks->size = sizeof(ssh_channel_callbacks_struct);
    _callbacks->userdata = &_progress;
    _callbacks->channel_data_function = take_data;
    _callbacks->channel_exit_status_function = take_exit_status;
    _callbacks->channel_eof_function = take_end;
    _callbacks->channel_close_function = take_end;
    ssh_set_channel_callbacks(_channel, _callbacks.get());
}

SshChannel::~SshChannel()
{
    // The session keeps a freed channel, and goes on calling back, until the server has closed it too.
    ssh_remove_channel_callbacks(_channel, _callbacks.get());
    ssh_channel_free(_channel);
}

void SshChannel::start(const QString& command, bool with_terminal)
{
    _session.complete("Opening a channel", [&] { return ssh_channel_open_session(_channel); });
    if (with_terminal) {
        _session.complete("Requesting a terminal", [&] { return ssh_channel_request_pty(_channel); });
    }
    const QByteArray line = command.toUtf8();
    _session.complete("Starting the command", [&] { return ssh_channel_request_exec(_channel, line.constData()); });
}

void SshChannel::write(const QByteArray& input)
{
    QByteArrayView rest = input;
    _session.wait_until([&] {
        const int written = ssh_channel_write(_channel, rest.data(), static_cast<uint32_t>(rest.size()));
        rest = rest.sliced(written < 0 ? rest.size() : written);
        return rest.isEmpty();
    });
}

CommandProgress SshChannel::watch_until(const std::function<bool(const CommandProgress&)>& is_enough)
{
    _session.wait_until([&] { return is_enough(_progress) || !_session.is_connected(); });
    return _progress;
}

} // namespace vantrel
