#include "platform/socket.h"

#include "platform/tcp_attempt.h"

#include <winsock2.h>

#include <cstring>

namespace vantrel::platform {
namespace {

std::error_code last_error()
{
    return {WSAGetLastError(), std::system_category()};
}

} // namespace

Socket::~Socket()
{
    if (_native != NONE) {
        closesocket(static_cast<SOCKET>(_native));
    }
}

void shut_down(Socket::Native socket)
{
    shutdown(static_cast<SOCKET>(socket), SD_BOTH);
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

std::error_code tcp_attempt::error_of(Socket::Native socket)
{
    int error = 0;
    int size = sizeof error;
    if (getsockopt(static_cast<SOCKET>(socket), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) != 0) {
        return last_error();
    }
    return {error, std::system_category()};
}

// Not WSAPoll, which on older Windows never reports a failed connect.
void wait_for_sockets(std::span<SocketWait> waits, std::chrono::milliseconds limit)
{
    fd_set readable{};
    fd_set writable{};
    fd_set failed{};
    for (const SocketWait& wait : waits) {
        const auto handle = static_cast<SOCKET>(wait.socket);
        if (wait.wants_read) {
            FD_SET(handle, &readable);
        }
        if (wait.wants_write) {
            FD_SET(handle, &writable);
        }
        FD_SET(handle, &failed);
    }

    timeval time{.tv_sec = static_cast<long>(limit.count() / 1000),
                 .tv_usec = static_cast<long>(limit.count() % 1000 * 1000)};
    if (select(0, &readable, &writable, &failed, &time) == SOCKET_ERROR) {
        // It refuses to wait on no socket at all.
        Sleep(static_cast<DWORD>(limit.count()));
        return;
    }
    for (SocketWait& wait : waits) {
        const auto handle = static_cast<SOCKET>(wait.socket);
        wait.readable = FD_ISSET(handle, &readable) != 0;
        wait.writable = FD_ISSET(handle, &writable) != 0;
        wait.failed = FD_ISSET(handle, &failed) != 0;
    }
}

} // namespace vantrel::platform
