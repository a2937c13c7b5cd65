#include "platform/security_context.h"

#include <gssapi/gssapi.h>
#include <gssapi/gssapi_ext.h>
#include <gssapi/gssapi_krb5.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace vantrel::platform {
namespace {

gss_OID oid_of(SecurityMechanism mechanism)
{
    // 1.3.6.1.4.1.311.2.2.10
    static char ntlm_bytes[] = "\x2b\x06\x01\x04\x01\x82\x37\x02\x02\x0a";
    static gss_OID_desc ntlm{sizeof ntlm_bytes - 1, ntlm_bytes};
    return mechanism == SecurityMechanism::ntlm ? &ntlm : gss_mech_krb5;
}

/// For the library to read: it declares its inputs without const.
gss_buffer_desc input(std::string_view bytes)
{
    return {bytes.size(), const_cast<char*>(bytes.data())};
}

/// For the library to fill.
struct Output : gss_buffer_desc {
    Output() : gss_buffer_desc{} {}
    Output(const Output&) = delete;
    ~Output()
    {
        OM_uint32 ignored = 0;
        gss_release_buffer(&ignored, this);
    }

    std::string bytes() const { return {static_cast<const char*>(value), length}; }
};

std::string status_text(OM_uint32 status, int kind)
{
    OM_uint32 ignored = 0;
    OM_uint32 position = 0;
    Output text;
    gss_display_status(&ignored, status, kind, GSS_C_NO_OID, &position, &text);
    return text.bytes();
}

/// Makes a call whose first argument receives the mechanism's own status. Returns false for "continue needed".
template <typename Function, typename... Arguments>
bool call(Function function, Arguments... arguments)
{
    OM_uint32 minor = 0;
    const OM_uint32 major = function(&minor, arguments...);
    // A replayed or missing message is reported beside the error bits, so those alone don't tell.
    if (major == GSS_S_COMPLETE || major == GSS_S_CONTINUE_NEEDED) {
        return major == GSS_S_COMPLETE;
    }
    throw SecurityError(GSS_ROUTINE_ERROR(major) == GSS_S_FAILURE ? status_text(minor, GSS_C_MECH_CODE)
                                                                  : status_text(major, GSS_C_GSS_CODE));
}

void import_name(std::string_view text, gss_OID type, gss_name_t* name)
{
    gss_buffer_desc buffer = input(text);
    call(gss_import_name, &buffer, type, name);
}

// People type a Windows domain in any case, but its Kerberos realm is in capitals.
std::string principal_of(const SecurityLogin& login)
{
    std::string name = login.username;
    if (const auto at = name.rfind('@'); login.mechanism == SecurityMechanism::kerberos && at != std::string::npos) {
        std::transform(name.begin() + at, name.end(), name.begin() + at,
                       [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    }
    return name;
}

void demand_encryption(bool encrypted)
{
    if (!encrypted) {
        throw SecurityError("The peer does not encrypt its messages");
    }
}

SealedMessage seal_ntlm(gss_ctx_id_t context, std::string_view message)
{
    gss_buffer_desc plain = input(message);
    Output wrapped;
    int encrypted = 0;
    call(gss_wrap, context, 1, GSS_C_QOP_DEFAULT, &plain, &encrypted, &wrapped);
    demand_encryption(encrypted != 0);

    const std::string bytes = wrapped.bytes();
    const std::size_t signature_size = bytes.size() - message.size();
    return {bytes.substr(0, signature_size), bytes.substr(signature_size)};
}

// Without a trailer buffer the checksum moves into the header, which is where Windows looks for it.
SealedMessage seal_kerberos(gss_ctx_id_t context, std::string_view message)
{
    std::array<gss_iov_buffer_desc, 3> parts{{{GSS_IOV_BUFFER_TYPE_HEADER, {}},
                                              {GSS_IOV_BUFFER_TYPE_DATA, input(message)},
                                              {GSS_IOV_BUFFER_TYPE_PADDING, {}}}};
    auto& [header, data, padding] = parts;
    const int count = parts.size();
    int encrypted = 0;
    call(gss_wrap_iov_length, context, 1, GSS_C_QOP_DEFAULT, &encrypted, parts.data(), count);

    SealedMessage sealed{std::string(header.buffer.length, '\0'), std::string(message)};
    sealed.data.resize(message.size() + padding.buffer.length);
    header.buffer.value = sealed.signature.data();
    data.buffer.value = sealed.data.data();
    padding.buffer.value = sealed.data.data() + message.size();
    call(gss_wrap_iov, context, 1, GSS_C_QOP_DEFAULT, &encrypted, parts.data(), count);
    demand_encryption(encrypted != 0);
    return sealed;
}

} // namespace

bool is_available(SecurityMechanism mechanism)
{
    OM_uint32 ignored = 0;
    gss_OID_set installed = GSS_C_NO_OID_SET;
    int present = 0;
    if (gss_indicate_mechs(&ignored, &installed) == GSS_S_COMPLETE) {
        gss_test_oid_set_member(&ignored, oid_of(mechanism), installed, &present);
        gss_release_oid_set(&ignored, &installed);
    }
    return present != 0;
}

struct SecurityContext::Handles {
    ~Handles()
    {
        OM_uint32 ignored = 0;
        gss_delete_sec_context(&ignored, &context, GSS_C_NO_BUFFER);
        gss_release_cred(&ignored, &credentials);
        gss_release_name(&ignored, &service);
        gss_release_name(&ignored, &user);
    }

    SecurityMechanism mechanism{};
    gss_name_t user = GSS_C_NO_NAME;
    gss_name_t service = GSS_C_NO_NAME;
    gss_cred_id_t credentials = GSS_C_NO_CREDENTIAL;
    gss_ctx_id_t context = GSS_C_NO_CONTEXT;
};

SecurityContext::SecurityContext(const SecurityLogin& login) : _handles(std::make_unique<Handles>())
{
    _handles->mechanism = login.mechanism;
    import_name(principal_of(login), GSS_C_NT_USER_NAME, &_handles->user);
    import_name("HTTP@" + login.host, GSS_C_NT_HOSTBASED_SERVICE, &_handles->service);

    gss_buffer_desc password = input(login.password);
    gss_OID_set_desc mechanisms{1, oid_of(login.mechanism)};
    call(gss_acquire_cred_with_password, _handles->user, &password, GSS_C_INDEFINITE, &mechanisms, GSS_C_INITIATE,
         &_handles->credentials, nullptr, nullptr);
}

SecurityContext::~SecurityContext() = default;

std::string SecurityContext::step(std::string_view peer_token)
{
    constexpr OM_uint32 wanted =
        GSS_C_MUTUAL_FLAG | GSS_C_CONF_FLAG | GSS_C_INTEG_FLAG | GSS_C_REPLAY_FLAG | GSS_C_SEQUENCE_FLAG;
    gss_buffer_desc received = input(peer_token);
    Output token;
    OM_uint32 granted = 0;
    if (call(gss_init_sec_context, _handles->credentials, &_handles->context, _handles->service,
             oid_of(_handles->mechanism), wanted, 0U, GSS_C_NO_CHANNEL_BINDINGS, &received, nullptr, &token, &granted,
             nullptr)) {
        demand_encryption((granted & GSS_C_CONF_FLAG) != 0);
        _established = true;
    }
    return token.bytes();
}

SealedMessage SecurityContext::seal(std::string_view message)
{
    demand_encryption(_established);
    return _handles->mechanism == SecurityMechanism::ntlm ? seal_ntlm(_handles->context, message)
                                                          : seal_kerberos(_handles->context, message);
}

std::string SecurityContext::unseal(SealedMessage message)
{
    demand_encryption(_established);
    // For both mechanisms the signature and the data, joined, are an ordinary wrap token.
    const std::string token = std::move(message.signature) + message.data;
    gss_buffer_desc wrapped = input(token);
    Output plain;
    int encrypted = 0;
    call(gss_unwrap, _handles->context, &wrapped, &plain, &encrypted, nullptr);
    demand_encryption(encrypted != 0);
    return plain.bytes();
}

} // namespace vantrel::platform
