#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <utility>

namespace vantrel::platform {

/// A wait that can't be woken looks for a stop request this often.
inline constexpr std::chrono::milliseconds STOP_LATENCY{25};

/// Owns a non-blocking socket.
class Socket {
public:
    /// A file descriptor, or a SOCKET on Windows.
    using Native = std::intptr_t;
    static constexpr Native NONE = -1;

    Socket() = default;
    explicit Socket(Native native) : _native(native) {}
    Socket(Socket&& other) noexcept : _native(other.release()) {}
    Socket& operator=(Socket other) noexcept
    {
        std::swap(_native, other._native);
        return *this;
    }
    ~Socket();

    Native native() const { return _native; }
    /// The caller closes it from now on.
    Native release() { return std::exchange(_native, NONE); }

private:
    Native _native = NONE;
};

struct SocketWait {
    Socket::Native socket = Socket::NONE;
    bool wants_read = false;
    bool wants_write = false;

    bool readable = false;
    bool writable = false;
    bool failed = false;
};

/// Waits until one of the sockets is ready or has failed, at most for `limit`, and marks those that are.
void wait_for_sockets(std::span<SocketWait> waits, std::chrono::milliseconds limit);

/// Breaks off the connection without closing the socket, which wakes a thread that waits on it.
void shut_down(Socket::Native socket);

} // namespace vantrel::platform
