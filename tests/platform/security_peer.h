#pragma once

#include <cstdint>
#include <string>

namespace vantrel::test {

/// An NTLM server in a process of its own, which is Debian's also when the test runs under Wine.
class SecurityPeer {
public:
    static constexpr char USERNAME[] = "OFFICE\\operator";
    static constexpr char PASSWORD[] = "pass-密码";

    SecurityPeer();
    ~SecurityPeer();
    SecurityPeer(const SecurityPeer&) = delete;

    /// The verbs are "step", "seal" and "unseal". Throws a runtime_error when the peer refuses.
    std::string ask(const std::string& verb, const std::string& bytes) const;

private:
    std::intptr_t _socket = -1;
};

} // namespace vantrel::test
