/*
 * Runs dnsmasq on loopback and, apart from it, points the system's resolver at a chosen address by
 * a bind mount over its configuration.
 */
#include "support/dnsmasq.h"

#include "core/error.h"
#include "support/support.h"

namespace vantrel::test {
namespace {

constexpr char RESOLVER_CONFIGURATION[] = "/etc/resolv.conf";

QStringList common_options(int port)
{
    // No configuration, resolver or hosts file is read, so the answers depend on the caller's
    // options alone.
    return {"--no-daemon",       "--conf-file=/dev/null",      "--no-resolv",    "--no-hosts",
            "--bind-interfaces", "--listen-address=127.0.0.1", "--local=/test/", "--port=" + QString::number(port)};
}

} // namespace

Dnsmasq::Dnsmasq(const QStringList& options, int port) : ServerProcess("dnsmasq", common_options(port) + options, port)
{
}

SystemNameserver::SystemNameserver(const QString& address)
{
    if (!in_private_network()) {
        throw Error("The system's DNS server may be changed only inside the private network");
    }
    const QString file = make_temporary_folder() + "/resolv.conf";
    write_file(file, "nameserver " + address.toLatin1() + "\noptions timeout:30\n");
    // The mount covers the real file without changing it, so unmounting is enough to bring it
    // back.
    run_program("mount", {"--bind", debian_path(file), RESOLVER_CONFIGURATION});
}

SystemNameserver::~SystemNameserver()
{
    // A destructor must not throw, so a failed unmount becomes a test failure instead. A lazy
    // unmount succeeds even while some process has the file open.
    EXPECT_NO_THROW(run_program("umount", {"--lazy", RESOLVER_CONFIGURATION}));
}

} // namespace vantrel::test
