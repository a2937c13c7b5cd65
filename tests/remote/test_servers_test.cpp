// The other tests send real reboot commands. These show that the servers which get them run nothing.

#include "remote/ssh_manager.h"
#include "remote/winrm_client.h"
#include "support/remote/ssh_server.h"
#include "support/remote/winrm_server.h"
#include "support/support.h"

#include <QFile>

namespace vantrel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(TestServers, TheSshServerRecordsACommandAndDoesNotRunIt)
{
    REQUIRE_PRIVATE_NETWORK();
    const SshServer server;
    const QString folder = make_temporary_folder();
    const QString command = QString("touch %1/ran; $(touch %1/ran)").arg(debian_path(folder));

    SSHManager manager({"127.0.0.1", SshServer::USERNAME, SshServer::PASSWORD}, KnownHosts(folder + "/known_hosts"));
    ASSERT_TRUE(manager.connect());
    manager.execute_command(command);
    manager.execute_command(command, {.need_password = true});

    EXPECT_THAT(server.commands(), ElementsAre(SshCommand{command, "", false}, SshCommand{command, "", true}));
    EXPECT_FALSE(QFile::exists(folder + "/ran"));
}

TEST(TestServers, TheWinRmServerRecordsACommandAndDoesNotRunIt)
{
    REQUIRE_PRIVATE_NETWORK();
    const WinRmServer server;
    const QString file = make_temporary_folder() + "/<ran&>";

    WinRmClient({"127.0.0.1", WinRmServer::USERNAME, WinRmServer::PASSWORD, DEFAULT_WINRM_PORT}, REMOTE_TIMEOUT)
        .run("touch", {debian_path(file)});

    EXPECT_THAT(server.requests(), Contains("Command touch " + debian_path(file)));
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
} // namespace vantrel::test
