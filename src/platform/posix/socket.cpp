#include "platform/socket.h"

#include "platform/tcp_attempt.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantrel::platform {
namespace {

std::error_code last_error()
{
    return {errno, std::system_category()};
}

} // namespace

Socket::~Socket()
{
    if (_native != NONE) {
        close(static_cast<int>(_native));
    }
}

void shut_down(Socket::Native socket)
{
    shutdown(static_cast<int>(socket), SHUT_RDWR);
}

TcpConnection tcp_attempt::start(Ipv4Address address, std::uint16_t port)
{
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return {.error = last_error()};
    }
    TcpConnection connection{.socket = Socket(descriptor)};

    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port)};
    std::memcpy(&peer.sin_addr, address.data(), address.size());
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS) {
        connection.error = last_error();
    }
    return connection;
}

std::error_code tcp_attempt::error_of(Socket::Native socket)
{
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        return last_error();
    }
    return {error, std::system_category()};
}

void wait_for_sockets(std::span<SocketWait> waits, std::chrono::milliseconds limit)
{
    std::vector<pollfd> polls;
    polls.reserve(waits.size());
    for (const SocketWait& wait : waits) {
        const int events = (wait.wants_read ? POLLIN : 0) | (wait.wants_write ? POLLOUT : 0);
        polls.push_back({.fd = static_cast<int>(wait.socket), .events = static_cast<short>(events)});
    }
    if (poll(polls.data(), polls.size(), static_cast<int>(limit.count())) <= 0) {
        return;
    }
    for (std::size_t index = 0; index < waits.size(); ++index) {
        waits[index].readable = (polls[index].revents & POLLIN) != 0;
        waits[index].writable = (polls[index].revents & POLLOUT) != 0;
        waits[index].failed = (polls[index].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
    }
}

} // namespace vantrel::platform
