#include "platform/data_folder.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

TEST(DataFolder, TheFirstVariableThatIsSetNamesIt)
{
    {
        const ScopedEnvironment local("LOCALAPPDATA", (sandbox_folder() / "local").string());
        EXPECT_EQ(platform::user_data_folder(), sandbox_folder() / "local" / "tevo-vantrel");
        EXPECT_FALSE(std::filesystem::exists(sandbox_folder() / "local"));
    }

    const ScopedEnvironment no_local("LOCALAPPDATA", "");
    EXPECT_EQ(platform::user_data_folder("app"), sandbox_folder() / "APPDATA" / "app");

    const ScopedEnvironment no_roaming("APPDATA", "");
#ifdef _WIN32
    EXPECT_TRUE(platform::user_data_folder("app").is_absolute());
    EXPECT_EQ(platform::user_data_folder("app").filename(), "app");
#else
    EXPECT_EQ(platform::user_data_folder("app"), sandbox_folder() / "XDG_DATA_HOME/app");

    const ScopedEnvironment relative("XDG_DATA_HOME", "data");
    EXPECT_EQ(platform::user_data_folder("app"), sandbox_folder() / "HOME/.local/share/app");

    const ScopedEnvironment no_home("HOME", "");
    EXPECT_EQ(platform::user_data_folder("app").filename(), ".app");
#endif
}

} // namespace
} // namespace vantrel::test
