#pragma once

#include "support/certificates.h"
#include "support/server_process.h"

#include <optional>
#include <vector>

namespace vantrel::test {

struct Site {
    int port = 80;
    /// With a certificate, the site speaks HTTPS.
    std::optional<CertificateFiles> certificate;
    /// The inside of its `server` block.
    QString directives = "return 200 ok;";
    /// "0.0.0.0" serves all of 127/8.
    QString address = "0.0.0.0";
};

/// A real web server: `Nginx nginx({{.port = 80}, {.port = 443, .certificate = good_certificate()}});`
class Nginx : public ServerProcess {
public:
    explicit Nginx(const std::vector<Site>& sites = {Site{}});
};

} // namespace vantrel::test
