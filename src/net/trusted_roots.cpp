#include "net/trusted_roots.h"

#include "net/owned.h"
#include "platform/system_roots.h"

#include <openssl/err.h>
#include <openssl/x509.h>

#include <new>

namespace vantrel {
namespace {

using Store = Owned<X509_STORE, X509_STORE_free>;

Store load_roots()
{
    Store store(X509_STORE_new());
    if (!store) {
        throw std::bad_alloc();
    }
    // libcurl sets these flags on whatever store it is given. Set here, they never change under another thread.
    X509_STORE_set_flags(store.get(), X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN);

    const platform::SystemRoots roots = platform::system_roots();
    if (roots.in_openssl_default_paths) {
        X509_STORE_set_default_paths(store.get());
    }
    for (const std::vector<unsigned char>& encoded : roots.certificates) {
        const unsigned char* start = encoded.data();
        if (const Owned<X509, X509_free> root(d2i_X509(nullptr, &start, static_cast<long>(encoded.size()))); root) {
            X509_STORE_add_cert(store.get(), root.get());
        }
    }
    // An unreadable root must not be taken for an error of this thread's next handshake.
    ERR_clear_error();
    return store;
}

} // namespace

X509_STORE* trusted_roots()
{
    static const Store store = load_roots();
    return store.get();
}

} // namespace vantrel
