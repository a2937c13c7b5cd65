#include "platform/security_peer.h"

#include "support/sandbox.h"

#include <cstdlib>
#include <stdexcept>

#ifdef _WIN32
#include <ws2tcpip.h>
#else
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>
#endif

namespace vantrel::test {
namespace {

const std::string PYTHON = "/usr/bin/python3";

#ifdef _WIN32
using Socket = SOCKET;
const auto poll = WSAPoll;
const auto close = closesocket;

// Wine starts a Debian program as a native process.
bool start_python(const std::string& arguments)
{
    std::string line = PYTHON + ' ' + arguments;
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    return CreateProcessA(("Z:" + PYTHON).c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process) != 0;
}
#else
using Socket = int;

bool start_python(const std::string& arguments)
{
    return std::system((PYTHON + ' ' + arguments + " &").c_str()) == 0;
}
#endif

std::string to_hex(const std::string& bytes)
{
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += {"0123456789abcdef"[byte / 16], "0123456789abcdef"[byte % 16]};
    }
    return hex;
}

std::string from_hex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

} // namespace

SecurityPeer::SecurityPeer()
{
    const Socket listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* any_address = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, any_address, size) == 0 && listen(listener, 1) == 0 &&
        getsockname(listener, any_address, &size) == 0) {
        const std::string script = source_folder().generic_string() + "/tests/platform/security_peer.py";
        const std::string arguments = '"' + script + "\" " + std::to_string(ntohs(address.sin_port));
        pollfd arrival{listener, POLLIN, 0};
        if (start_python(arguments) && poll(&arrival, 1, 30'000) == 1) {
            _socket = static_cast<std::intptr_t>(accept(listener, nullptr, nullptr));
        }
    }
    close(listener);
    if (_socket == -1) {
        throw std::runtime_error("The NTLM peer did not start");
    }
}

SecurityPeer::~SecurityPeer()
{
    close(static_cast<Socket>(_socket));
}

std::string SecurityPeer::ask(const std::string& verb, const std::string& bytes) const
{
    const std::string request = verb + ' ' + to_hex(bytes) + '\n';
    send(static_cast<Socket>(_socket), request.data(), static_cast<int>(request.size()), 0);

    std::string line;
    for (char letter = 0; recv(static_cast<Socket>(_socket), &letter, 1, 0) == 1 && letter != '\n';) {
        line += letter;
    }
    std::string answer = from_hex(line.substr(line.find(' ') + 1));
    if (!line.starts_with("ok ")) {
        throw std::runtime_error("The NTLM peer refused: " + answer);
    }
    return answer;
}

} // namespace vantrel::test
