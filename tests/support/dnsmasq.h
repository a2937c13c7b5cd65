#pragma once

#include "support/server_process.h"

namespace vantrel::test {

/// A real DNS server on 127.0.0.1. It answers for names below ".test" from its options, such as
/// "--host-record=web.test,127.0.0.2", and refuses all others.
class Dnsmasq : public ServerProcess {
public:
    explicit Dnsmasq(const QStringList& options, int port = 53);
};

/// Makes an address the system's DNS server while it lives, inside the private network only.
class SystemNameserver {
public:
    explicit SystemNameserver(const QString& address = "127.0.0.1");
    ~SystemNameserver();
};

} // namespace vantrel::test
