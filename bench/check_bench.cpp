#include "check/network_checker.h"
#include "net/owned.h"
#include "net/trusted_roots.h"
#include "support/dnsmasq.h"
#include "support/measure.h"
#include "support/nginx.h"
#include "support/support.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantrel::bench {
namespace {

using namespace test;

constexpr std::string_view REQUEST = "HEAD / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

/// A blocking socket to 127.0.0.<host>, with nothing around it.
struct RawSocket {
    explicit RawSocket(std::uint16_t port, int type = SOCK_STREAM, std::uint32_t host = 1)
        : descriptor(socket(AF_INET, type, 0))
    {
        const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(0x7F000000 + host)}};
        connected = connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
    }
    ~RawSocket() { close(descriptor); }

    void exchange(QByteArrayView request) const
    {
        std::array<char, 1024> answer{};
        send(descriptor, request.data(), request.size(), 0);
        EXPECT_GT(recv(descriptor, answer.data(), answer.size(), 0), 0);
    }

    int descriptor;
    bool connected;
};

void raw_https_request(SSL_CTX* context)
{
    const RawSocket socket(443);
    const int yes = 1;
    setsockopt(socket.descriptor, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const Owned<SSL, SSL_free> tls(SSL_new(context));
    SSL_set_fd(tls.get(), socket.descriptor);
    SSL_set1_host(tls.get(), "127.0.0.1");
    ASSERT_EQ(SSL_connect(tls.get()), 1);

    std::array<char, 1024> answer{};
    SSL_write(tls.get(), REQUEST.data(), REQUEST.size());
    EXPECT_GT(SSL_read(tls.get(), answer.data(), answer.size()), 0);
}

std::vector<CheckTarget> targets(const QString& network, int count)
{
    std::vector<CheckTarget> list;
    for (int host = 1; host <= count; ++host) {
        list.push_back({network + QString::number(host)});
    }
    return list;
}

class CheckBench : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_PRIVATE_NETWORK();
        _nginx.emplace(std::vector<Site>{{.port = 80}, {.port = 443, .certificate = good_certificate()}});
    }

private:
    std::optional<Nginx> _nginx;
};

TEST_F(CheckBench, TcpProbe)
{
    const auto probe = [] { EXPECT_THAT(check_port("127.0.0.1", "80"), HasText(STATUS_OPEN)); };
    report_ratio("TCP probe", compare(2000, probe, [] { EXPECT_TRUE(RawSocket(80).connected); }), 2.5);
}

TEST_F(CheckBench, HttpCheck)
{
    const auto check = [] { EXPECT_EQ(check_url({.url = "http://127.0.0.1/"}), STATUS_ACCESSIBLE); };
    report_ratio("HTTP check", compare(2000, check, [] { RawSocket(80).exchange(REQUEST); }), 2.5);
}

TEST_F(CheckBench, DnsProbe)
{
    const Dnsmasq server({"--host-record=web.test,127.0.0.2"});
    const QByteArray query = QByteArray::fromHex("0001 0100 0001 0000 0000 0000  03776562 0474657374 00 0001 0001");
    const auto probe = [] {
        EXPECT_EQ(check_dns({.domain = "web.test", .nameserver = "127.0.0.1"}), "status_accessible (127.0.0.2)");
    };
    report_ratio("DNS probe", compare(2000, probe, [&] { RawSocket(53, SOCK_DGRAM).exchange(query); }), 3);
}

TEST_F(CheckBench, HttpsCheck)
{
    const Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_client_method()));
    SSL_CTX_set1_cert_store(context.get(), trusted_roots());
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    const auto check = [] { EXPECT_THAT(check_url({.url = "https://127.0.0.1/"}), HasText("cert_valid")); };
    report_ratio("HTTPS check with its certificate note",
                 compare(300, check, [&] { raw_https_request(context.get()); }), 2.5);
}

TEST_F(CheckBench, Batch)
{
    const std::vector<CheckTarget> list = targets("127.0.0.", 254);
    const auto batch = [&] { EXPECT_EQ(DozevudAdavaru().check_batch_parallel(list).back().network_status, STATUS_UP); };
    const auto one_after_another = [] {
        for (std::uint32_t host = 1; host <= 254; ++host) {
            for (const std::uint16_t port : std::array<std::uint16_t, 4>{22, 80, 443, 3389}) {
                const RawSocket socket(port, SOCK_STREAM, host);
            }
        }
    };
    report_ratio("batch of 254 addresses", compare(15, batch, one_after_another), 2);
}

TEST_F(CheckBench, SilentBatch)
{
    const SilentHost silent("127.0.9.0/24");
    const auto batch = [] { DozevudAdavaru().check_batch_parallel(targets("127.0.9.", 30)); };
    report_limit("30 silent hosts in a batch", milliseconds_of(batch) / 1000, 3.3, "s");
}

} // namespace
} // namespace vantrel::bench
