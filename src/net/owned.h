#pragma once

#include <memory>

namespace vantrel {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library: `Owned<X509, X509_free>`.
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, ReleaseWith<Release>>;

} // namespace vantrel
