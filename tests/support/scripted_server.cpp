/*
 * Runs a TCP server whose treatment of each client is a function supplied by the test. One thread
 * accepts connections and gives each a thread of its own, which runs the script on a `Peer`. Peers
 * append what they read to one list in the server, guarded by its mutex. Destruction requests a
 * stop, which shuts the sockets down and so wakes threads that are blocked on them. The functions
 * at the end build common misbehaviours out of the peer's calls.
 */
#include "support/scripted_server.h"

#include "core/clock.h"
#include "core/error.h"

#include <QRegularExpression>

#ifdef _WIN32
#include <winsock2.h>

#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <sys/socket.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace vantrel::test {
namespace {

#ifdef _WIN32
using Descriptor = SOCKET;
// Windows raises no signal for a write to a closed connection, so there is nothing to suppress.
constexpr int NO_SIGNAL = 0;

int last_error()
{
    return WSAGetLastError();
}

Descriptor new_listener()
{
    return WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
}

Descriptor accept_connection(Descriptor listener)
{
    return accept(listener, nullptr, nullptr);
}
#else
using Descriptor = int;
// A write to a client that has gone must not end the test program.
constexpr int NO_SIGNAL = MSG_NOSIGNAL;

int last_error()
{
    return errno;
}

// Not inherited, so that no server that a test starts keeps a connection open.
Descriptor new_listener()
{
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

Descriptor accept_connection(Descriptor listener)
{
    return accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
}
#endif

// The pause doubles with each failure in a row, 10, 20, 40 and so on up to 500 ms, and one success
// takes it back to 10.
constexpr std::chrono::milliseconds ACCEPT_ERROR_PAUSE{10};
constexpr std::chrono::milliseconds LONGEST_ACCEPT_ERROR_PAUSE{500};

Descriptor descriptor_of(platform::Socket::Native socket)
{
    return static_cast<Descriptor>(socket);
}

} // namespace

Peer::Peer(ScriptedServer& server, platform::Socket::Native socket, std::stop_token stop)
    : _server(server), _socket(socket), _stop(std::move(stop))
{
}

// Bytes that arrive beyond the end of this request stay in `_unread` for the next call, so a
// client may send several at once.
QByteArray Peer::read_request()
{
    const QByteArray blank_line = "\r\n\r\n";
    while (!_unread.contains(blank_line)) {
        if (!_read_more()) {
            return {};
        }
    }
    // The head includes its blank line. "POST / HTTP/1.1" with "Content-Length: 5" has a head of
    // 38 bytes, so the request is complete at 43. Without that header the capture is empty, toInt
    // gives 0, and the request ends with its head.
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
    // Connections run on separate threads and the test reads the list from yet another. A request
    // that breaks off halfway is not recorded.
    const std::scoped_lock lock(_server._mutex);
    _server._requests << request;
    return request;
}

bool Peer::write(const QByteArray& bytes)
{
    return send(descriptor_of(_socket), bytes.constData(), static_cast<int>(bytes.size()), NO_SIGNAL) == bytes.size();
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
    // Lingering for zero seconds makes the close send a reset and drop unsent data. Nothing
    // happens until the script returns and the connection is closed.
    const linger at_once{.l_onoff = 1, .l_linger = 0};
    setsockopt(descriptor_of(_socket), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&at_once), sizeof at_once);
}

bool Peer::_read_more()
{
    std::array<char, 16384> buffer{};
    const auto size = recv(descriptor_of(_socket), buffer.data(), static_cast<int>(buffer.size()), 0);
    // recv gives 0 at an orderly end and a negative number on an error; both add nothing and count
    // as the end.
    _unread.append(buffer.data(), std::max<decltype(size)>(size, 0));
    return size > 0;
}

ScriptedServer::ScriptedServer(int port, Script script, const QString& address)
    : _address(address), _script(std::move(script)), _listener(static_cast<platform::Socket::Native>(new_listener()))
{
    sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    auto* name = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    const Descriptor listener = descriptor_of(_listener.native());
    const int yes = 1;
    // On Linux, this lets a test listen again on a fixed port while old connections to it are
    // still timing out.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes), sizeof yes);
    if (inet_pton(AF_INET, qPrintable(address), &local.sin_addr) != 1 || bind(listener, name, size) != 0 ||
        listen(listener, SOMAXCONN) != 0 || getsockname(listener, name, &size) != 0) {
        throw Error(QStringLiteral("Can't listen on %1:%2: %3")
                        .arg(address)
                        .arg(port)
                        .arg(QString::fromStdString(std::system_category().message(last_error()))));
    }
    // getsockname has overwritten `local`, so a requested port of 0 has become the one that the
    // system chose.
    _port = ntohs(local.sin_port);
    // Started once the port is known. It is the last member, so it is destroyed first: no peer can
    // be added while the peers are being joined, and both are gone before the script, the mutex
    // and the listener.
    _acceptor = std::jthread([this](const std::stop_token& stop) { _accept(stop); });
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

// Waits in short steps, because no system wakes a thread that waits to accept on every other one.
void ScriptedServer::_accept(const std::stop_token& closing)
{
    std::chrono::milliseconds pause = ACCEPT_ERROR_PAUSE;
    while (!closing.stop_requested()) {
        platform::SocketWait arrival{.socket = _listener.native(), .wants_read = true};
        platform::wait_for_sockets({&arrival, 1}, platform::STOP_LATENCY);
        if (!arrival.readable) {
            continue;
        }
        platform::Socket connection(
            static_cast<platform::Socket::Native>(accept_connection(descriptor_of(_listener.native()))));
        if (connection.native() == platform::Socket::NONE) {
            // The connection stays queued, so an error that lasts, as a full table of descriptors does, would
            // otherwise have this thread spin.
            real_clock().sleep_for(pause, closing);
            pause = std::min(2 * pause, LONGEST_ACCEPT_ERROR_PAUSE);
            continue;
        }
        pause = ACCEPT_ERROR_PAUSE;
        // Counted before the script is looked at, so connections that are closed at once count
        // too.
        ++_connection_count;
        if (!_script) {
            continue;
        }
        // The thread's function owns the connection, which keeps the socket open while the script
        // runs. Only the acceptor touches `_peers` until it has been joined, so the vector needs
        // no lock.
        _peers.emplace_back([this, connection = std::move(connection)](const std::stop_token& stop) {
            const platform::Socket::Native socket = connection.native();
            // A blocked recv knows nothing of stop tokens; the shutdown makes it return. The
            // callback's destructor waits for a call in progress, so the socket can't be closed
            // underneath it.
            const std::stop_callback end_waits(stop, [socket] { platform::shut_down(socket); });
            Peer peer(*this, socket, stop);
            _script(peer);
        });
    }
}

QByteArray http_response(int status, const QByteArray& body, const QByteArrayList& headers)
{
    // Status 302 with the header "Location: /next" gives the status line, "Content-Length: 0", the
    // location and a blank line.
    const QByteArrayList head{"HTTP/1.1 " + QByteArray::number(status) + " Scripted",
                              "Content-Length: " + QByteArray::number(body.size())};
    return (head + headers).join("\r\n") + "\r\n\r\n" + body;
}

Script script::answer(const QByteArray& bytes)
{
    // The bytes are captured by value, because the script outlives this call.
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
        // Returning would close the connection, and the client would see an end instead of
        // silence.
        peer.wait_for_close();
    };
}

Script script::reset()
{
    return [](Peer& peer) {
        // Reading first means that the reset meets a client that has already sent its request.
        peer.read_request();
        peer.reset();
    };
}

Script script::endless(const QByteArray& beginning, const QByteArray& piece)
{
    return [beginning, piece](Peer& peer) {
        peer.read_request();
        // Ends when a write fails, either because the client has gone or because the server is
        // shutting down.
        for (bool open = peer.write(beginning); open; open = peer.write(piece)) {
            peer.pause(std::chrono::milliseconds(1));
        }
    };
}

} // namespace vantrel::test
