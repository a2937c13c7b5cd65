#pragma once

#include "platform/socket.h"

#include <QByteArrayList>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vantrel::test {

class ScriptedServer;

/// The server's end of one connection. Every wait ends when the server is destroyed.
class Peer {
public:
    Peer(ScriptedServer& server, platform::Socket::Native socket, std::stop_token stop);

    /// Reads and records one HTTP request, with its body. Empty when the client has gone.
    QByteArray read_request();
    /// False when the client has gone.
    bool write(const QByteArray& bytes);
    void pause(std::chrono::milliseconds duration);
    /// Reads and drops whatever comes, until the client goes.
    void wait_for_close();
    /// The connection will end with a reset.
    void reset();

private:
    bool _read_more();

    ScriptedServer& _server;
    platform::Socket::Native _socket;
    std::stop_token _stop;
    QByteArray _unread;
};

/// Runs on a thread of its own for each connection, which is closed when it returns.
using Script = std::function<void(Peer&)>;

/// A TCP server for a peer that must misbehave, or just be there. It listens from its constructor on.
class ScriptedServer {
public:
    /// Without a script it only accepts and closes. Port 0 takes a free one; "0.0.0.0" serves all of 127/8.
    explicit ScriptedServer(int port = 0, Script script = {}, const QString& address = "127.0.0.1");

    int port() const { return _port; }
    /// "http://address:port" and the path.
    QString url(const QString& path = "/") const;

    int connection_count() const { return _connection_count; }
    /// What `Peer::read_request` has read, oldest first.
    QByteArrayList requests() const;

private:
    friend class Peer;
    void _accept(const std::stop_token& stop);

    QString _address;
    int _port = 0;
    Script _script;
    platform::Socket _listener;
    std::atomic<int> _connection_count = 0;
    mutable std::mutex _mutex;
    QByteArrayList _requests;
    std::vector<std::jthread> _peers;
    std::jthread _acceptor;
};

/// A whole HTTP answer. Each of the headers is a line without its end: "Location: /next".
QByteArray http_response(int status, const QByteArray& body = {}, const QByteArrayList& headers = {});

namespace script {

/// Answers every request of the connection with these bytes.
Script answer(const QByteArray& bytes);
/// Sends the bytes after the first request, and then nothing more.
Script stall(const QByteArray& bytes = {});
/// Reads a request and resets the connection.
Script reset();
/// Sends the beginning after the first request, and then the piece again and again.
Script endless(const QByteArray& beginning, const QByteArray& piece);

} // namespace script

} // namespace vantrel::test
