#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrel::platform {

enum class SecurityMechanism { ntlm, kerberos };

/// The message is the system's own text, in UTF-8.
class SecurityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All texts are UTF-8.
struct SecurityLogin {
    SecurityMechanism mechanism;
    /// "name" or "DOMAIN\name" for NTLM, "name@domain" for Kerberos.
    std::string username;
    std::string password;
    /// The host whose HTTP service is the peer.
    std::string host;
};

struct SealedMessage {
    std::string signature;
    std::string data;
};

bool is_available(SecurityMechanism mechanism);

/// The client's side of a login that goes on to encrypt messages: SSPI on Windows, GSSAPI elsewhere. It uses the given
/// password alone, never the user's own logon or tickets. Every failure is a SecurityError.
class SecurityContext {
public:
    explicit SecurityContext(const SecurityLogin& login);
    ~SecurityContext();

    /// Takes the peer's last token, which is empty at first, and returns the one to send, which may be empty at the
    /// end. A peer that won't encrypt is refused.
    std::string step(std::string_view peer_token);
    bool is_established() const { return _established; }

    /// Messages are numbered: the peer must get each one, in order.
    SealedMessage seal(std::string_view message);
    /// Refuses a message that was altered, replayed or not encrypted.
    std::string unseal(SealedMessage message);

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    bool _established = false;
};

} // namespace vantrel::platform
