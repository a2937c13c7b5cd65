#include "support/scripted_server.h"

#include "core/clock.h"
#include "core/error.h"

#include <QRegularExpression>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace vantrel::test {
namespace {

int descriptor_of(const platform::Socket& socket)
{
    return static_cast<int>(socket.native());
}

} // namespace

Peer::Peer(ScriptedServer& server, int descriptor, std::stop_token stop)
    : _server(server), _descriptor(descriptor), _stop(std::move(stop))
{
}

QByteArray Peer::read_request()
{
    const QByteArray blank_line = "\r\n\r\n";
    while (!_unread.contains(blank_line)) {
        if (!_read_more()) {
            return {};
        }
    }
    const qsizetype head_size = _unread.indexOf(blank_line) + blank_line.size();
    const QRegularExpression content_length(R"(\ncontent-length: *(\d+))", QRegularExpression::CaseInsensitiveOption);
    const qsizetype size = head_size + content_length.match(_unread.first(head_size)).captured(1).toInt();
    while (_unread.size() < size) {
        if (!_read_more()) {
            return {};
        }
    }

    const QByteArray request = _unread.first(size);
    _unread.remove(0, size);
    const std::scoped_lock lock(_server._mutex);
    _server._requests << request;
    return request;
}

bool Peer::write(const QByteArray& bytes)
{
    return send(_descriptor, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
}

void Peer::pause(std::chrono::milliseconds duration)
{
    real_clock().sleep_for(duration, _stop);
}

void Peer::wait_for_close()
{
    while (_read_more()) {
        _unread.clear();
    }
}

void Peer::reset()
{
    const linger at_once{.l_onoff = 1, .l_linger = 0};
    setsockopt(_descriptor, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
}

bool Peer::_read_more()
{
    std::array<char, 16384> buffer{};
    const ssize_t size = recv(_descriptor, buffer.data(), buffer.size(), 0);
    _unread.append(buffer.data(), std::max<ssize_t>(size, 0));
    return size > 0;
}

ScriptedServer::ScriptedServer(int port, Script script, const QString& address)
    : _address(address), _script(std::move(script)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    auto* name = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    const int listener = descriptor_of(_listener);
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (inet_pton(AF_INET, qPrintable(address), &local.sin_addr) != 1 || bind(listener, name, size) != 0 ||
        listen(listener, SOMAXCONN) != 0 || getsockname(listener, name, &size) != 0) {
        throw Error(QStringLiteral("Can't listen on %1:%2: %3").arg(address).arg(port).arg(std::strerror(errno)));
    }
    _port = ntohs(local.sin_port);
    _acceptor = std::jthread([this] { _accept(); });
}

ScriptedServer::~ScriptedServer()
{
    shutdown(descriptor_of(_listener), SHUT_RDWR);
}

QString ScriptedServer::url(const QString& path) const
{
    return "http://" + _address + u':' + QString::number(_port) + path;
}

QByteArrayList ScriptedServer::requests() const
{
    const std::scoped_lock lock(_mutex);
    // A copy of its own: the thread sanitizer can't follow Qt's shared data into the library.
    return {_requests.begin(), _requests.end()};
}

void ScriptedServer::_accept()
{
    for (;;) {
        platform::Socket connection(accept4(descriptor_of(_listener), nullptr, nullptr, SOCK_CLOEXEC));
        if (connection.native() == platform::Socket::NONE) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return;
        }
        ++_connection_count;
        if (!_script) {
            continue;
        }
        _peers.emplace_back([this, connection = std::move(connection)](const std::stop_token& stop) {
            const int descriptor = descriptor_of(connection);
            const std::stop_callback end_waits(stop, [descriptor] { shutdown(descriptor, SHUT_RDWR); });
            Peer peer(*this, descriptor, stop);
            _script(peer);
        });
    }
}

QByteArray http_response(int status, const QByteArray& body, const QByteArrayList& headers)
{
    const QByteArrayList head{"HTTP/1.1 " + QByteArray::number(status) + " Scripted",
                              "Content-Length: " + QByteArray::number(body.size())};
    return (head + headers).join("\r\n") + "\r\n\r\n" + body;
}

Script script::answer(const QByteArray& bytes)
{
    return [bytes](Peer& peer) {
        while (!peer.read_request().isEmpty() && peer.write(bytes)) {
        }
    };
}

Script script::stall(const QByteArray& bytes)
{
    return [bytes](Peer& peer) {
        peer.read_request();
        peer.write(bytes);
        peer.wait_for_close();
    };
}

Script script::reset()
{
    return [](Peer& peer) {
        peer.read_request();
        peer.reset();
    };
}

Script script::endless(const QByteArray& beginning, const QByteArray& piece)
{
    return [beginning, piece](Peer& peer) {
        peer.read_request();
        for (bool open = peer.write(beginning); open; open = peer.write(piece)) {
            peer.pause(std::chrono::milliseconds(1));
        }
    };
}

} // namespace vantrel::test
