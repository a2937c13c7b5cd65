#pragma once

#include "remote/known_hosts.h"
#include "remote/remote.h"

/// Rebooting a host. True means that the host has taken a reboot command; whether it comes back is not watched. The
/// calls block, never throw, and tell their progress and every failure on the console.
namespace vantrel {

/// Tries SSH on the login's port, with the Linux command and then the Windows one. Without an SSH connection, WinRM.
bool restart_server(const RemoteLogin& login, const KnownHosts& known_hosts,
                    std::chrono::milliseconds timeout = REMOTE_TIMEOUT);
/// Another name of `restart_server`.
bool ssh_restart_server(const RemoteLogin& login, const KnownHosts& known_hosts);

/// The login's port is WinRM's here.
bool winrm_restart_server(const RemoteLogin& login, std::chrono::milliseconds timeout = REMOTE_TIMEOUT);

} // namespace vantrel
