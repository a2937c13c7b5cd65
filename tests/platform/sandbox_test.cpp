#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vantrel::test {
namespace {

TEST(Sandbox, KeepsTestsAwayFromTheUsersFolders)
{
    for (const char* variable : {"HOME", "LOCALAPPDATA", "XDG_CONFIG_HOME"}) {
        ASSERT_NE(std::getenv(variable), nullptr) << variable;
        EXPECT_TRUE(std::string(std::getenv(variable)).starts_with(sandbox_folder().string())) << variable;
    }
}

} // namespace
} // namespace vantrel::test
