#pragma once

struct x509_store_st;

namespace vantrel {

/// The system's certificate authorities as OpenSSL's X509_STORE. It is loaded on first use, which is slow, and then
/// shared by every TLS connection of the process.
x509_store_st* trusted_roots();

} // namespace vantrel
