#include "platform/system_roots.h"

#include <windows.h>

#include <wincrypt.h>

#include <algorithm>
#include <span>
#include <string_view>

namespace vantrel::platform {
namespace {

// The store also holds roots that Windows trusts only for signing code or mail.
bool vouches_for_servers(const CERT_CONTEXT* certificate)
{
    DWORD size = 0;
    if (!CertGetEnhancedKeyUsage(certificate, 0, nullptr, &size)) {
        return GetLastError() == static_cast<DWORD>(CRYPT_E_NOT_FOUND);
    }
    std::vector<CERT_ENHKEY_USAGE> buffer(size / sizeof(CERT_ENHKEY_USAGE) + 1);
    if (!CertGetEnhancedKeyUsage(certificate, 0, buffer.data(), &size)) {
        return false;
    }
    const std::span usages(buffer.front().rgpszUsageIdentifier, buffer.front().cUsageIdentifier);
    if (usages.empty()) {
        // An empty list means every use with this code, and no use without it.
        return GetLastError() == static_cast<DWORD>(CRYPT_E_NOT_FOUND);
    }
    return std::ranges::find(usages, std::string_view(szOID_PKIX_KP_SERVER_AUTH)) != usages.end();
}

} // namespace

SystemRoots system_roots()
{
    SystemRoots roots;
    HCERTSTORE store = CertOpenSystemStoreW(0, L"ROOT");
    if (store == nullptr) {
        return roots;
    }
    for (const CERT_CONTEXT* entry = nullptr; (entry = CertEnumCertificatesInStore(store, entry)) != nullptr;) {
        if (vouches_for_servers(entry)) {
            roots.certificates.emplace_back(entry->pbCertEncoded, entry->pbCertEncoded + entry->cbCertEncoded);
        }
    }
    CertCloseStore(store, 0);
    return roots;
}

} // namespace vantrel::platform
