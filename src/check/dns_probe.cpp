#include "check/dns_answer.h"
#include "check/network_checker.h"
#include "core/error.h"
#include "core/guard.h"
#include "net/address.h"
#include "net/owned.h"

#include <QDeadlineTimer>

#include <ares.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace vantrel {
namespace {

constexpr int CLASS_INTERNET = 1;

using Channel = Owned<ares_channeldata, ares_destroy>;

struct Reply {
    /// One of c-ares' codes; no value while the query runs.
    std::optional<int> status;
    QByteArray message;
};

void require(int status)
{
    if (status != ARES_SUCCESS) {
        throw Error(ares_strerror(status));
    }
}

ares_addr_port_node parse_server(const QString& nameserver, int port)
{
    if (port < 1 || port > 65535) {
        throw Error("Invalid port: " + QString::number(port));
    }
    ares_addr_port_node server{.family = AF_INET, .udp_port = port, .tcp_port = port};
    if (const std::optional<Ipv4Address> address = parse_ipv4(nameserver)) {
        std::memcpy(&server.addr, address->data(), address->size());
    } else if (!nameserver.contains(u'/') && ares_inet_pton(AF_INET6, qUtf8Printable(nameserver), &server.addr) == 1) {
        server.family = AF_INET6;
    } else {
        throw Error("The DNS server is not an IP address: " + nameserver);
    }
    return server;
}

Channel open_channel(const DnsCheck& check)
{
    // Never undone, like the other libraries' set-up.
    static const int library_status = ares_library_init(ARES_LIB_INIT_ALL);
    require(library_status);

    std::string lookups = "b";
    ares_options options{
        .timeout = static_cast<int>(std::clamp<qint64>(check.timeout.count(), 1, std::numeric_limits<int>::max())),
        .tries = 1,
        .ndots = 1,
        .lookups = lookups.data(),
    };
    // With nothing left for it to look up, c-ares does not read the system's configuration, which is slow.
    int given =
        ARES_OPT_TIMEOUTMS | ARES_OPT_TRIES | ARES_OPT_NDOTS | ARES_OPT_LOOKUPS | ARES_OPT_DOMAINS | ARES_OPT_SORTLIST;
    if (!check.nameserver.isEmpty()) {
        given |= ARES_OPT_SERVERS;
    }

    ares_channel opened = nullptr;
    require(ares_init_options(&opened, &options, given));
    Channel channel(opened);
    if (!check.nameserver.isEmpty()) {
        ares_addr_port_node server = parse_server(check.nameserver, check.port);
        require(ares_set_servers_ports(channel.get(), &server));
    }
    return channel;
}

void serve_sockets(ares_channel channel, std::chrono::milliseconds limit)
{
    std::array<ares_socket_t, ARES_GETSOCK_MAXNUM> sockets{};
    const auto wanted = static_cast<unsigned>(ares_getsock(channel, sockets.data(), ARES_GETSOCK_MAXNUM));
    std::vector<platform::SocketWait> waits;
    for (std::size_t index = 0; index < sockets.size(); ++index) {
        // c-ares' own macros for these bits overflow an int.
        const bool read = (wanted >> index & 1U) != 0;
        const bool write = (wanted >> (index + sockets.size()) & 1U) != 0;
        if (read || write) {
            waits.push_back({static_cast<platform::Socket::Native>(sockets[index]), read, write});
        }
    }

    platform::wait_for_sockets(waits, limit);
    for (const platform::SocketWait& wait : waits) {
        const auto socket = static_cast<ares_socket_t>(wait.socket);
        ares_process_fd(channel, wait.readable || wait.failed ? socket : ARES_SOCKET_BAD,
                        wait.writable ? socket : ARES_SOCKET_BAD);
    }
}

void store_reply(void* target, int status, int, unsigned char* message, int size) noexcept
{
    Reply& reply = *static_cast<Reply*>(target);
    try {
        reply = {status, QByteArrayView(message, message != nullptr ? size : 0).toByteArray()};
    } catch (const std::bad_alloc&) {
        reply.status = ARES_ENOMEM;
    }
}

Reply query(const DnsCheck& check, const std::stop_token& stop)
{
    const int type = dns_type_code(check.record_type);
    const std::string name = ascii_host(check.domain);
    if (name.empty()) {
        return {ARES_EBADNAME};
    }

    // It outlives the channel, which reports to it once more when it is closed in the middle of the query.
    Reply reply;
    const Channel channel = open_channel(check);
    const QDeadlineTimer deadline(check.timeout, Qt::PreciseTimer);
    ares_query(channel.get(), name.c_str(), CLASS_INTERNET, type, store_reply, &reply);
    while (!reply.status) {
        if (stop.stop_requested() || deadline.hasExpired()) {
            return {stop.stop_requested() ? ARES_ECANCELLED : ARES_ETIMEOUT};
        }
        serve_sockets(channel.get(), platform::STOP_LATENCY);
    }
    return {reply.status, reply.message};
}

// The reasons are Chinese in both languages.
QString failure_reason(int status)
{
    switch (status) {
    case ARES_ETIMEOUT: return "DNS查询超时";
    case ARES_ENOTFOUND: return "域名不存在";
    case ARES_ECONNREFUSED:
    case ARES_ESERVFAIL:
    case ARES_EREFUSED:
    case ARES_ENOTIMP:
    case ARES_EFORMERR: return "无法连接到DNS服务器";
    case ARES_ENODATA: return "该记录类型无答案";
    default: throw Error(ares_strerror(status));
    }
}

QString judge(const Reply& reply, const DnsCheck& check)
{
    if (reply.status != ARES_SUCCESS) {
        return with_detail(STATUS_INACCESSIBLE, failure_reason(reply.status.value()));
    }
    const QStringList records = render_dns_answer(reply.message, check.record_type);
    if (records.isEmpty()) {
        return with_detail(STATUS_INACCESSIBLE, failure_reason(ARES_ENODATA));
    }
    const QString answers = records.join(", ");
    if (!answers.contains(check.expected_value)) {
        return with_detail(STATUS_INACCESSIBLE,
                           "DNS解析结果不匹配: 期望=" + check.expected_value + ", 实际=" + answers);
    }
    return with_detail(STATUS_ACCESSIBLE, answers);
}

} // namespace

QString check_dns(const DnsCheck& check, const std::stop_token& stop)
{
    try {
        return judge(query(check, stop), check);
    } catch (...) {
        return with_detail(STATUS_INACCESSIBLE, "DNS查询错误: " + current_error_text());
    }
}

} // namespace vantrel
