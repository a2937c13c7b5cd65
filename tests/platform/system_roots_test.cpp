#include "platform/system_roots.h"

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

TEST(SystemRoots, AreEitherListedOrLeftToOpenSsl)
{
    const platform::SystemRoots roots = platform::system_roots();
    EXPECT_EQ(roots.certificates.empty(), roots.in_openssl_default_paths);
    for (const std::vector<unsigned char>& certificate : roots.certificates) {
        constexpr unsigned char der_sequence = 0x30;
        EXPECT_EQ(certificate.at(0), der_sequence);
    }
}

} // namespace
} // namespace vantrel::test
