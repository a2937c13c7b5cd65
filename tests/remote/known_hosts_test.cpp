#include "remote/known_hosts.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

TEST(KnownHosts, KeepsOneKeyForEachHostAndPortBesideLinesEditedByHand)
{
    const QString file = make_temporary_folder() + "/张三 100%h";
    write_file(file, "# a note\r\n\r\n10.0.0.1 ssh-rsa OLD someone\r\n10.0.0.2 ssh-rsa UNENDED");

    KnownHosts(file).remember("10.0.0.1", 2222, {"ssh-ed25519", "OTHER"});
    KnownHosts(file).remember("Server", 22, {"ssh-ed25519", "NAMED"});

    const KnownHosts hosts(file);
    EXPECT_EQ(hosts.find("10.0.0.1", 22), (HostKey{"ssh-rsa", "OLD"}));
    EXPECT_EQ(hosts.find("10.0.0.2", 22), (HostKey{"ssh-rsa", "UNENDED"}));
    EXPECT_EQ(hosts.find("10.0.0.1", 2222), (HostKey{"ssh-ed25519", "OTHER"}));
    EXPECT_EQ(hosts.find("SERVER", 22), (HostKey{"ssh-ed25519", "NAMED"}));
    EXPECT_EQ(hosts.find("10.0.0.10", 22), std::nullopt);
}

} // namespace
} // namespace vantrel::test
