#pragma once

#include <vector>

namespace vantrel::platform {

/// Where the system keeps the certificate authorities that it trusts.
struct SystemRoots {
    /// OpenSSL finds them by itself, and honours SSL_CERT_FILE and SSL_CERT_DIR.
    bool in_openssl_default_paths = false;
    /// Those that OpenSSL can't find by itself, each in DER form.
    std::vector<std::vector<unsigned char>> certificates;
};

SystemRoots system_roots();

} // namespace vantrel::platform
