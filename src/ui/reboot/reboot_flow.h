#pragma once

#include "core/translator.h"
#include "remote/known_hosts.h"
#include "remote/remote.h"

class QWidget;

namespace vantrel {

/// Asks, reboots a host and reports the outcome. The window does not respond while the host is being reached.
///
/// The login is taken by value: the dialogs run the event loop, in which a new run may delete the card that asked.
class RebootFlow {
public:
    RebootFlow(const Translator& translator, const QString& known_hosts_file);

    /// In the words of the quick check.
    void reboot_typed_target(RemoteLogin login, QWidget* parent) const;
    /// In the words of the batch IP check.
    void reboot_single_device_with_credentials(RemoteLogin login, QWidget* parent) const;

private:
    struct Wording;

    void _run(const RemoteLogin& login, const Wording& wording, QWidget* parent) const;

    const Translator& _translator;
    KnownHosts _known_hosts;
};

} // namespace vantrel
