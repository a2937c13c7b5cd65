#include "platform/resolver.h"
#include "platform/tcp.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <ws2tcpip.h>
#else
#include <netinet/in.h>
#include <sys/socket.h>
using SOCKET = int;
#endif

#include <thread>

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using platform::connect_tcp;

constexpr platform::Ipv4Address LOOPBACK{127, 0, 0, 1};

/// A port that refuses connections until it listens. Nothing is ever accepted from its queue.
class Port {
public:
    Port()
    {
        sockaddr_in local{.sin_family = AF_INET};
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof local;
        EXPECT_EQ(bind(_handle(), reinterpret_cast<sockaddr*>(&local), size), 0);
        getsockname(_handle(), reinterpret_cast<sockaddr*>(&local), &size);
        number = ntohs(local.sin_port);
    }

    void open() { EXPECT_EQ(listen(_handle(), 8), 0); }

    /// Once the queue is full, further attempts get no answer.
    void silence()
    {
        EXPECT_EQ(listen(_handle(), 0), 0);
        for (int count = 0; count < 10 && (_queued.empty() || _queued.back().connected()); ++count) {
            _queued.push_back(std::move(connect_tcp(LOOPBACK, std::array{number}, 200ms, {}).front()));
        }
    }

    std::uint16_t number = 0;

private:
    SOCKET _handle() const { return static_cast<SOCKET>(_socket.native()); }

    platform::Socket _socket{static_cast<platform::Socket::Native>(socket(AF_INET, SOCK_STREAM, 0))};
    std::vector<platform::TcpConnection> _queued;
};

TEST(ConnectTcp, TellsOpenRefusedAndSilentPortsApart)
{
    REQUIRE_PRIVATE_NETWORK();
    Port silent;
    Port open;
    const Port refusing;
    silent.silence();
    open.open();

    const auto start = std::chrono::steady_clock::now();
    const auto connections = connect_tcp(LOOPBACK, std::array{silent.number, open.number, refusing.number}, 500ms, {});

    EXPECT_GE(std::chrono::steady_clock::now() - start, 500ms);
    ASSERT_EQ(connections.size(), 3U);
    EXPECT_FALSE(connections[0].connected());
    EXPECT_EQ(connections[0].error, std::errc::timed_out);
    EXPECT_TRUE(connections[1].connected());
    EXPECT_FALSE(connections[2].connected());
    EXPECT_EQ(connections[2].error.category(), std::system_category());
}

TEST(ConnectTcp, EndsOnAStopRequest)
{
    REQUIRE_PRIVATE_NETWORK();
    Port silent;
    silent.silence();
    std::stop_source stop;
    const std::jthread stopper([&] {
        std::this_thread::sleep_for(100ms);
        stop.request_stop();
    });

    EXPECT_EQ(connect_tcp(LOOPBACK, std::array{silent.number}, 1h, stop.get_token()).front().error,
              std::errc::operation_canceled);
}

TEST(Resolver, FindsOnlyIpv4Addresses)
{
    REQUIRE_PRIVATE_NETWORK();
    EXPECT_EQ(platform::look_up_ipv4("localhost"), LOOPBACK);
    EXPECT_EQ(platform::look_up_ipv4("fe80::1"), std::nullopt);
}

} // namespace
} // namespace vantrel::test
