#pragma once

#include <QStringList>

#include <chrono>

namespace vantrel::test {

/// PEM files inside the sandbox.
struct CertificateFiles {
    QString certificate;
    QString key;
};

struct CertificateRequest {
    /// As OpenSSL writes alternative names.
    QString names = "DNS:localhost,IP:127.0.0.1,IP:127.0.0.2";
    /// Counted from now, so a negative one gives an expired certificate.
    std::chrono::seconds lifetime = std::chrono::days(90) + std::chrono::hours(6);
};

/// An authority of the tests' own. Nobody trusts it until `trust` is called.
class CertificateAuthority {
public:
    /// The organisations that its name holds, in order.
    explicit CertificateAuthority(const QStringList& organisations = {"Vantrel Tests"});

    /// From now on every TLS connection of this process trusts it, beside the system's roots.
    void trust() const;
    /// Another process trusts it when SSL_CERT_FILE names this file.
    QString certificate_file() const { return _files.certificate; }

    CertificateFiles issue(const CertificateRequest& request = {}) const;

private:
    CertificateFiles _files;
};

/// The authority behind the certificates below, which this process trusts.
const CertificateAuthority& trusted_authority();

/// For localhost, 127.0.0.1 and 127.0.0.2, with 90 days left.
CertificateFiles good_certificate();
CertificateFiles expired_certificate();
CertificateFiles wrongly_named_certificate();
CertificateFiles self_signed_certificate();

} // namespace vantrel::test
