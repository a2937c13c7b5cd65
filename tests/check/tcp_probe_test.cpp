/*
 * Opens real listeners on the local machine and checks two TCP probes against them: one verdict
 * for a host, and one state for each entry of a typed port list.
 */
#include "check/network_checker.h"
#include "support/scripted_server.h"
#include "support/server_process.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

TEST(TcpProbe, AHostIsUpWhenOneOfFourPortsAccepts)
{
    REQUIRE_PRIVATE_NETWORK();
    // 8080 is the control: a listener outside the four probed ports must leave the host down.
    for (const int port : {22, 80, 443, 3389, 8080}) {
        const ScriptedServer server(port);
        EXPECT_EQ(check_network("localhost"), port == 8080 ? STATUS_DOWN : STATUS_UP) << port;
    }

    const ScriptedServer everywhere(80, {}, "0.0.0.0");
    const SilentHost silent("127.0.0.9");
    for (const char* host : {"127.0.0.9", "::1", "nowhere.test", ""}) {
        EXPECT_EQ(check_network(host, 200ms), STATUS_DOWN) << host;
    }
}

TEST(TcpProbe, APortListShowsWhatWasProbedAsANumberAndTheRestAsTyped)
{
    REQUIRE_PRIVATE_NETWORK();
    const ScriptedServer server(80);
    // 65616 is 65536 + 80, so a port cut to 16 bits would reach the listener and read as open. The
    // fullwidth comma does not separate entries.
    const std::pair<QString, QString> cases[] = {
        {"080, 81,,8o,65616", "80（status_open），81（status_closed），8o（status_closed），65616（status_closed）"},
        {"+80,\u3000８０,8_0", "80（status_open），80（status_open），80（status_open）"},
        {"00,-1,80，443", "0（status_closed），-1（status_closed），80，443（status_closed）"},
        {" , ", "-"},
    };
    for (const auto& [ports, expected] : cases) {
        EXPECT_EQ(check_port("127.0.0.1", ports), expected);
    }
    // The host has no address, so nothing is probed and 080 keeps its zero.
    EXPECT_EQ(check_port("nowhere.test", "080"), "080（status_closed）");
}

} // namespace
} // namespace vantrel::test
