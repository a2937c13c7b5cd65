#include "platform/security_context.h"
#include "platform/security_peer.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace vantrel::platform {
namespace {

using test::SecurityPeer;
using testing::HasSubstr;
using testing::Not;

class NtlmContext : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_PRIVATE_NETWORK();
        ASSERT_TRUE(is_available(SecurityMechanism::ntlm));
        peer = std::make_unique<SecurityPeer>();
    }

    static SecurityLogin login(const std::string& password = SecurityPeer::PASSWORD)
    {
        return {SecurityMechanism::ntlm, SecurityPeer::USERNAME, password, "127.0.0.1"};
    }

    void log_in(SecurityContext& context) const
    {
        for (std::string token; !context.is_established();) {
            token = peer->ask("step", context.step(token));
        }
    }

    SealedMessage sealed_by_peer(const std::string& message) const
    {
        const std::string token = peer->ask("seal", message);
        return {token.substr(0, 16), token.substr(16)};
    }

    std::unique_ptr<SecurityPeer> peer;
};

TEST_F(NtlmContext, ExchangesUnreadableMessagesInBothDirections)
{
    SecurityContext context(login());
    log_in(context);

    for (const std::string& message : {std::string("first 消息"), std::string(5000, 'x'), std::string("third one")}) {
        const SealedMessage sealed = context.seal(message);
        EXPECT_EQ(sealed.signature.size(), 16U);
        EXPECT_THAT(sealed.data, Not(HasSubstr(message)));
        EXPECT_EQ(peer->ask("unseal", sealed.signature + sealed.data), message);
        EXPECT_EQ(context.unseal(sealed_by_peer(message)), message);
    }
}

TEST_F(NtlmContext, ThePeerRefusesAWrongPassword)
{
    SecurityContext context(login("wrong"));
    const std::string proof = context.step(peer->ask("step", context.step({})));
    EXPECT_THROW(peer->ask("step", proof), std::runtime_error);
}

TEST_F(NtlmContext, RefusesAnAlteredMessage)
{
    SecurityContext context(login());
    log_in(context);

    SealedMessage message = sealed_by_peer("exit code 1");
    message.data.back() ^= 1;
    EXPECT_THROW(context.unseal(message), SecurityError);
}

TEST_F(NtlmContext, SealsNothingForAPeerThatWithdrawsEncryption)
{
    SecurityContext context(login());
    std::string challenge = peer->ask("step", context.step({}));
    constexpr std::size_t flags_offset = 20;
    constexpr char negotiate_seal = 0x20;
    challenge.at(flags_offset) &= ~negotiate_seal;

    EXPECT_THROW((context.step(challenge), context.seal("a secret command")), SecurityError);
}

} // namespace
} // namespace vantrel::platform
