#include "platform/tcp_attempt.h"

#include <winsock2.h>

#include <cstring>

namespace vantrel::platform {
namespace {

std::error_code last_error()
{
    return {WSAGetLastError(), std::system_category()};
}

SOCKET handle_of(const TcpConnection* connection)
{
    return static_cast<SOCKET>(connection->socket.native());
}

std::error_code failure_of(SOCKET handle)
{
    int error = 0;
    int size = sizeof error;
    getsockopt(handle, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size);
    return {error != 0 ? error : WSAECONNREFUSED, std::system_category()};
}

} // namespace

Socket::~Socket()
{
    if (_native != NONE) {
        closesocket(static_cast<SOCKET>(_native));
    }
}

TcpConnection tcp_attempt::start(Ipv4Address address, std::uint16_t port)
{
    const SOCKET handle =
        WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (handle == INVALID_SOCKET) {
        return {.error = last_error()};
    }
    TcpConnection connection{.socket = Socket(static_cast<Socket::Native>(handle))};

    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port)};
    std::memcpy(&peer.sin_addr, address.data(), address.size());
    u_long non_blocking = 1;
    const bool failed = ioctlsocket(handle, FIONBIO, &non_blocking) != 0 ||
                        connect(handle, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0;
    if (failed && WSAGetLastError() != WSAEWOULDBLOCK) {
        connection.error = last_error();
    }
    return connection;
}

// Not WSAPoll, which on older Windows never reports a failed connect.
void tcp_attempt::wait(std::vector<TcpConnection*>& pending, std::chrono::milliseconds limit)
{
    fd_set connected;
    FD_ZERO(&connected);
    for (const TcpConnection* connection : pending) {
        FD_SET(handle_of(connection), &connected);
    }
    fd_set failed = connected;

    timeval time{.tv_sec = static_cast<long>(limit.count() / 1000),
                 .tv_usec = static_cast<long>(limit.count() % 1000 * 1000)};
    if (select(0, nullptr, &connected, &failed, &time) <= 0) {
        return;
    }
    for (TcpConnection*& connection : pending) {
        const SOCKET handle = handle_of(connection);
        if (FD_ISSET(handle, &failed)) {
            std::exchange(connection, nullptr)->error = failure_of(handle);
        } else if (FD_ISSET(handle, &connected)) {
            connection = nullptr;
        }
    }
    std::erase(pending, nullptr);
}

} // namespace vantrel::platform
