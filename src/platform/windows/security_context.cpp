#include "platform/security_context.h"

#include "platform/windows/wide_text.h"

#define SECURITY_WIN32
#include <security.h>

#include <array>
#include <cstdio>
#include <span>

namespace vantrel::platform {
namespace {

/// Not every SDK's header names SECQOP_WRAP_NO_ENCRYPT.
constexpr ULONG SIGNED_ONLY = 0x80000001;

std::wstring package_of(SecurityMechanism mechanism)
{
    return mechanism == SecurityMechanism::ntlm ? L"NTLM" : L"Kerberos";
}

void check(SECURITY_STATUS status)
{
    if (status == SEC_E_OK) {
        return;
    }
    std::array<wchar_t, 512> text{};
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                       nullptr, status, 0, text.data(), static_cast<DWORD>(text.size()), nullptr);
    std::array<char, 16> code{};
    std::snprintf(code.data(), code.size(), "(0x%08lX)", static_cast<unsigned long>(status));
    throw SecurityError(from_wide({text.data(), length}) + code.data());
}

void demand_encryption(bool encrypted)
{
    if (!encrypted) {
        throw SecurityError("The peer does not encrypt its messages");
    }
}

SecBuffer buffer_of(ULONG type, std::string& bytes)
{
    return {static_cast<ULONG>(bytes.size()), type, bytes.data()};
}

SecBufferDesc list_of(std::span<SecBuffer> buffers)
{
    return {SECBUFFER_VERSION, static_cast<ULONG>(buffers.size()), buffers.data()};
}

std::string bytes_of(const SecBuffer& buffer)
{
    return {static_cast<const char*>(buffer.pvBuffer), buffer.cbBuffer};
}

unsigned short* units_of(std::wstring& text)
{
    return reinterpret_cast<unsigned short*>(text.data());
}

} // namespace

bool is_available(SecurityMechanism mechanism)
{
    PSecPkgInfoW information = nullptr;
    if (QuerySecurityPackageInfoW(package_of(mechanism).data(), &information) != SEC_E_OK) {
        return false;
    }
    FreeContextBuffer(information);
    return true;
}

struct SecurityContext::Handles {
    ~Handles()
    {
        if (has_context) {
            DeleteSecurityContext(&context);
        }
        if (has_credentials) {
            FreeCredentialsHandle(&credentials);
        }
    }

    SecurityMechanism mechanism{};
    std::wstring service;
    CredHandle credentials{};
    bool has_credentials = false;
    CtxtHandle context{};
    bool has_context = false;
};

SecurityContext::SecurityContext(const SecurityLogin& login) : _handles(std::make_unique<Handles>())
{
    _handles->mechanism = login.mechanism;
    _handles->service = L"HTTP/" + to_wide(login.host);

    std::wstring user = to_wide(login.username);
    std::wstring domain;
    if (const auto separator = user.find(L'\\'); separator != std::wstring::npos) {
        domain = user.substr(0, separator);
        user.erase(0, separator + 1);
    }
    std::wstring password = to_wide(login.password);
    SEC_WINNT_AUTH_IDENTITY_W identity{units_of(user),
                                       static_cast<ULONG>(user.size()),
                                       units_of(domain),
                                       static_cast<ULONG>(domain.size()),
                                       units_of(password),
                                       static_cast<ULONG>(password.size()),
                                       SEC_WINNT_AUTH_IDENTITY_UNICODE};
    TimeStamp expiry{};
    check(AcquireCredentialsHandleW(nullptr, package_of(login.mechanism).data(), SECPKG_CRED_OUTBOUND, nullptr,
                                    &identity, nullptr, nullptr, &_handles->credentials, &expiry));
    _handles->has_credentials = true;
}

SecurityContext::~SecurityContext() = default;

std::string SecurityContext::step(std::string_view peer_token)
{
    ULONG wanted = ISC_REQ_CONFIDENTIALITY | ISC_REQ_INTEGRITY | ISC_REQ_REPLAY_DETECT | ISC_REQ_SEQUENCE_DETECT;
    if (_handles->mechanism == SecurityMechanism::kerberos) {
        wanted |= ISC_REQ_MUTUAL_AUTH;
    }
    // The most that Windows lets a token grow to.
    std::string token(65535, '\0');
    std::string received(peer_token);
    std::array output{buffer_of(SECBUFFER_TOKEN, token)};
    std::array input{buffer_of(SECBUFFER_TOKEN, received)};
    SecBufferDesc output_list = list_of(output);
    SecBufferDesc input_list = list_of(input);

    const bool started = _handles->has_context;
    ULONG granted = 0;
    TimeStamp expiry{};
    const SECURITY_STATUS status = InitializeSecurityContextW(
        &_handles->credentials, started ? &_handles->context : nullptr, _handles->service.data(), wanted, 0,
        SECURITY_NATIVE_DREP, started ? &input_list : nullptr, 0, &_handles->context, &output_list, &granted, &expiry);
    _handles->has_context = started || status == SEC_E_OK || status == SEC_I_CONTINUE_NEEDED;
    if (status != SEC_I_CONTINUE_NEEDED) {
        check(status);
        // Wine reports what was agreed only when it is asked.
        SecPkgContext_Flags agreed{};
        QueryContextAttributesW(&_handles->context, SECPKG_ATTR_FLAGS, &agreed);
        demand_encryption(((granted | agreed.Flags) & ISC_RET_CONFIDENTIALITY) != 0);
        _established = true;
    }
    return bytes_of(output.front());
}

SealedMessage SecurityContext::seal(std::string_view message)
{
    demand_encryption(_established);
    SecPkgContext_Sizes sizes{};
    check(QueryContextAttributesW(&_handles->context, SECPKG_ATTR_SIZES, &sizes));

    std::string signature(sizes.cbSecurityTrailer, '\0');
    std::string data(message);
    // NTLM's stream cipher has no padding, and leaves such a buffer at its full length.
    std::string padding(_handles->mechanism == SecurityMechanism::kerberos ? sizes.cbBlockSize : 0, '\0');
    std::array parts{buffer_of(SECBUFFER_TOKEN, signature), buffer_of(SECBUFFER_DATA, data),
                     buffer_of(SECBUFFER_PADDING, padding)};
    SecBufferDesc list = list_of(parts);
    check(EncryptMessage(&_handles->context, 0, &list, 0));
    // A provider that only signs leaves the data as it was.
    demand_encryption(message.empty() || data != message);
    return {bytes_of(parts[0]), bytes_of(parts[1]) + bytes_of(parts[2])};
}

std::string SecurityContext::unseal(SealedMessage message)
{
    demand_encryption(_established);
    std::array parts{buffer_of(SECBUFFER_TOKEN, message.signature), buffer_of(SECBUFFER_DATA, message.data)};
    SecBufferDesc list = list_of(parts);
    ULONG protection = 0;
    check(DecryptMessage(&_handles->context, &list, 0, &protection));
    demand_encryption(protection != SIGNED_ONLY);
    return bytes_of(parts[1]);
}

} // namespace vantrel::platform
