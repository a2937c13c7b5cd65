#include "platform/resolver.h"

// The two systems differ only in where they declare getaddrinfo.
#ifdef _WIN32
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <netinet/in.h>
#endif

#include <cstring>

namespace vantrel::platform {

std::optional<Ipv4Address> look_up_ipv4(const std::string& host)
{
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) {
        return std::nullopt;
    }
    Ipv4Address address{};
    std::memcpy(address.data(), &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, address.size());
    freeaddrinfo(found);
    return address;
}

} // namespace vantrel::platform
