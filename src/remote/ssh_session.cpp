#include "remote/ssh_session.h"

#include "net/address.h"
#include "net/owned.h"
#include "platform/tcp.h"

#include <QDeadlineTimer>
#include <QStringList>

#include <libssh/libssh.h>

#include <algorithm>
#include <utility>

namespace vantrel {
namespace {

using Kind = RemoteError::Kind;

/// How long one wait for the server lasts before the deadline is looked at again.
constexpr int POLL_MILLISECONDS = 50;

// The remembered type comes first, or a host that has gained a key of another type would look changed.
QByteArray host_key_algorithms(const std::optional<HostKey>& known_key)
{
    QStringList algorithms{"ssh-ed25519",         "ecdsa-sha2-nistp521", "ecdsa-sha2-nistp384",
                           "ecdsa-sha2-nistp256", "rsa-sha2-512",        "rsa-sha2-256"};
    if (known_key) {
        const QString wanted = known_key->type == "ssh-rsa" ? "rsa-sha2" : known_key->type;
        std::stable_partition(algorithms.begin(), algorithms.end(),
                              [&](const QString& algorithm) { return algorithm.startsWith(wanted); });
    }
    return algorithms.join(u',').toLatin1();
}

// libssh gets the address that the port test used: it would also try IPv6, and read "name@host" as a login.
QByteArray address_of(const QString& host)
{
    const std::optional<Ipv4Address> address = resolve_ipv4(host, {});
    if (!address) {
        throw RemoteError(Kind::connection, "The host has no IPv4 address");
    }
    return format_ipv4(*address).toLatin1();
}

void take_in_packets(ssh_session session)
{
    const Owned<ssh_event_struct, ssh_event_free> event(ssh_event_new());
    if (ssh_event_add_session(event.get(), session) == SSH_OK) {
        ssh_event_dopoll(event.get(), POLL_MILLISECONDS);
        ssh_event_remove_session(event.get(), session);
    }
}

} // namespace

SshSession::SshSession(const RemoteLogin& login, const KnownHosts& known_hosts, std::chrono::milliseconds timeout)
    : _timeout(timeout)
{
    // A static libssh does not set itself up.
    [[maybe_unused]] static const int initialised = ssh_init();
    _session.reset(ssh_new());
    if (!_session) {
        throw std::bad_alloc();
    }
    // libssh would take 0 for 22, and 65558 too.
    if (login.port == 0 || !std::in_range<std::uint16_t>(login.port)) {
        throw RemoteError(Kind::connection, "The port must be 1 to 65535");
    }

    const QString host = decimal_host(login.host);
    const int port = static_cast<int>(login.port);
    const std::optional<HostKey> known_key = known_hosts.find(host, port);
    _configure(login, known_key);
    _connect();
    if (!known_key) {
        known_hosts.remember(host, port, _host_key());
    } else if (_host_key() != *known_key) {
        throw RemoteError(Kind::protocol,
                          "The host key has changed. If that is expected, remove the host's line from " +
                              known_hosts.file());
    }
    _log_in(login.password);
}

void SshSession::Closer::operator()(ssh_session_struct* session) const
{
    ssh_disconnect(session);
    ssh_free(session);
}

bool SshSession::is_connected() const
{
    return ssh_is_connected(get()) != 0 && (ssh_get_status(get()) & (SSH_CLOSED | SSH_CLOSED_ERROR)) == 0;
}

bool SshSession::is_windows_host() const
{
    return QByteArray(ssh_get_serverbanner(get())).contains("OpenSSH_for_Windows");
}

bool SshSession::wait_until(const std::function<bool()>& condition) const
{
    for (const QDeadlineTimer deadline(_timeout); !condition(); take_in_packets(get())) {
        if (deadline.hasExpired()) {
            return false;
        }
    }
    return true;
}

void SshSession::complete(const QString& what, const std::function<int()>& call) const
{
    int result = SSH_AGAIN;
    if (!wait_until([&] { return (result = call()) != SSH_AGAIN; })) {
        throw RemoteError(Kind::protocol, what + " timed out");
    }
    if (result != SSH_OK) {
        throw RemoteError(Kind::protocol, what + " failed: " + _last_error());
    }
}

void SshSession::_configure(const RemoteLogin& login, const std::optional<HostKey>& known_key)
{
    const auto set = [this](ssh_options_e option, const void* value) {
        if (ssh_options_set(get(), option, value) != SSH_OK) {
            throw RemoteError(Kind::connection, _last_error());
        }
    };
    const auto port = static_cast<unsigned>(login.port);
    const bool read_user_configuration = false;
    set(SSH_OPTIONS_HOST, address_of(login.host).constData());
    set(SSH_OPTIONS_PORT, &port);
    set(SSH_OPTIONS_USER, login.username.toUtf8().constData());
    set(SSH_OPTIONS_PROCESS_CONFIG, &read_user_configuration);
    set(SSH_OPTIONS_HOSTKEYS, host_key_algorithms(known_key).constData());
    // No system has anything to read under this name.
    set(SSH_OPTIONS_KNOWNHOSTS, "/dev/null");
    set(SSH_OPTIONS_GLOBAL_KNOWNHOSTS, "/dev/null");
    ssh_set_blocking(get(), 0);
}

void SshSession::_connect()
{
    // Our banner goes out as soon as the TCP connection stands.
    const auto is_reached = [this] { return ssh_get_clientbanner(get()) != nullptr; };
    int result = SSH_AGAIN;
    const auto go_on = [&] { return result == SSH_AGAIN ? (result = ssh_connect(get())) : result; };
    // On Windows, libssh would take a refused connection for one that goes on.
    std::error_code refused;
    const auto is_refused = [&] { return static_cast<bool>(refused = platform::failed_connect(ssh_get_fd(get()))); };

    if (!wait_until([&] { return go_on() != SSH_AGAIN || is_reached() || is_refused(); })) {
        throw RemoteError(Kind::timeout, "The connection timed out");
    }
    if (refused) {
        throw RemoteError(Kind::connection, QString::fromLocal8Bit(refused.message()));
    }
    if (!is_reached()) {
        throw RemoteError(Kind::connection, _last_error());
    }
    complete("The handshake", go_on);
}

HostKey SshSession::_host_key() const
{
    ssh_key received = nullptr;
    ssh_get_server_publickey(get(), &received);
    const Owned<ssh_key_struct, ssh_key_free> key(received);

    char* exported = nullptr;
    if (!key || ssh_pki_export_pubkey_base64(key.get(), &exported) != SSH_OK) {
        throw RemoteError(Kind::protocol, "The host key can't be read");
    }
    const Owned<char, ssh_string_free_char> base64(exported);
    return {ssh_key_type_to_char(ssh_key_type(key.get())), base64.get()};
}

void SshSession::_log_in(const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    complete("Authentication", [&] {
        switch (ssh_userauth_password(get(), nullptr, bytes.constData())) {
        case SSH_AUTH_SUCCESS: return SSH_OK;
        case SSH_AUTH_AGAIN: return is_connected() ? SSH_AGAIN : SSH_ERROR;
        case SSH_AUTH_DENIED:
        case SSH_AUTH_PARTIAL: throw RemoteError(Kind::authentication, "The server refused the login");
        default: return SSH_ERROR;
        }
    });
}

QString SshSession::_last_error() const
{
    return QString::fromUtf8(ssh_get_error(get()));
}

} // namespace vantrel
