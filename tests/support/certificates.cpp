#include "support/certificates.h"

#include "core/error.h"
#include "net/owned.h"
#include "net/trusted_roots.h"
#include "support/support.h"

#include <QRandomGenerator>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace vantrel::test {
namespace {

using Certificate = Owned<X509, X509_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

constexpr std::chrono::seconds YEAR = std::chrono::days(365);

struct Identity {
    Certificate certificate;
    Key key;
};

void require(bool succeeded)
{
    if (!succeeded) {
        throw Error("OpenSSL could not make a test certificate");
    }
}

Owned<BIO, BIO_free> open_file(const QString& path, const char* mode)
{
    return Owned<BIO, BIO_free>(BIO_new_file(qPrintable(path), mode));
}

Identity load(const CertificateFiles& files)
{
    return {Certificate(PEM_read_bio_X509(open_file(files.certificate, "r").get(), nullptr, nullptr, nullptr)),
            Key(PEM_read_bio_PrivateKey(open_file(files.key, "r").get(), nullptr, nullptr, nullptr))};
}

void add_name(X509* certificate, int kind, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    require(X509_NAME_add_entry_by_NID(X509_get_subject_name(certificate), kind, MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(utf8.constData()), -1, -1, 0) == 1);
}

Identity draft(std::chrono::seconds lifetime, int extension_kind, const QString& extension_value)
{
    Identity identity{Certificate(X509_new()), Key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"))};
    X509* certificate = identity.certificate.get();
    const quint32 serial = QRandomGenerator::system()->generate();
    X509_set_version(certificate, X509_VERSION_3);
    X509_set_pubkey(certificate, identity.key.get());
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -YEAR.count());
    X509_gmtime_adj(X509_getm_notAfter(certificate), static_cast<long>(lifetime.count()));
    // Two authorities of one name would be mistaken for each other.
    add_name(certificate, NID_commonName, "Test " + QString::number(serial));

    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, extension_kind, qPrintable(extension_value)));
    require(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
    return identity;
}

CertificateFiles sign(const Identity& subject, const Identity& issuer)
{
    X509_set_issuer_name(subject.certificate.get(), X509_get_subject_name(issuer.certificate.get()));
    require(X509_sign(subject.certificate.get(), issuer.key.get(), EVP_sha256()) > 0);

    const QString folder = make_temporary_folder();
    const CertificateFiles files{folder + "/certificate.pem", folder + "/key.pem"};
    require(PEM_write_bio_X509(open_file(files.certificate, "w").get(), subject.certificate.get()) == 1);
    require(PEM_write_bio_PrivateKey(open_file(files.key, "w").get(), subject.key.get(), nullptr, nullptr, 0, nullptr,
                                     nullptr) == 1);
    return files;
}

Identity draft_server(const CertificateRequest& request)
{
    return draft(request.lifetime, NID_subject_alt_name, request.names);
}

} // namespace

CertificateAuthority::CertificateAuthority(const QStringList& organisations)
{
    const Identity root = draft(YEAR, NID_basic_constraints, "critical,CA:TRUE");
    for (const QString& organisation : organisations) {
        add_name(root.certificate.get(), NID_organizationName, organisation);
    }
    _files = sign(root, root);
}

void CertificateAuthority::trust() const
{
    require(X509_STORE_add_cert(trusted_roots(), load(_files).certificate.get()) == 1);
}

CertificateFiles CertificateAuthority::issue(const CertificateRequest& request) const
{
    return sign(draft_server(request), load(_files));
}

const CertificateAuthority& trusted_authority()
{
    static const CertificateAuthority authority = [] {
        CertificateAuthority made;
        made.trust();
        return made;
    }();
    return authority;
}

CertificateFiles good_certificate()
{
    return trusted_authority().issue();
}

CertificateFiles expired_certificate()
{
    return trusted_authority().issue({.lifetime = -std::chrono::days(1)});
}

CertificateFiles wrongly_named_certificate()
{
    return trusted_authority().issue({.names = "DNS:elsewhere.test"});
}

CertificateFiles self_signed_certificate()
{
    const Identity identity = draft_server({});
    return sign(identity, identity);
}

} // namespace vantrel::test
