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

std::error_code outcome_of(int descriptor)
{
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        return last_error();
    }
    return {error, std::system_category()};
}

} // namespace

Socket::~Socket()
{
    if (_native != NONE) {
        close(static_cast<int>(_native));
    }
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

void tcp_attempt::wait(std::vector<TcpConnection*>& pending, std::chrono::milliseconds limit)
{
    std::vector<pollfd> waits;
    waits.reserve(pending.size());
    for (const TcpConnection* connection : pending) {
        waits.push_back({.fd = static_cast<int>(connection->socket.native()), .events = POLLOUT});
    }
    if (poll(waits.data(), waits.size(), static_cast<int>(limit.count())) <= 0) {
        return;
    }
    for (std::size_t index = 0; index < waits.size(); ++index) {
        if (waits[index].revents != 0) {
            std::exchange(pending[index], nullptr)->error = outcome_of(waits[index].fd);
        }
    }
    std::erase(pending, nullptr);
}

} // namespace vantrel::platform
