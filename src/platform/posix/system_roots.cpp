#include "platform/system_roots.h"

namespace vantrel::platform {

SystemRoots system_roots()
{
    return {.in_openssl_default_paths = true};
}

} // namespace vantrel::platform
