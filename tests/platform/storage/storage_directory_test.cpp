#include "platform/storage/storage_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scoped_env.h"

namespace rt {
namespace {

using zelko::testing::ScopedEnv;

TEST(StorageDirectory, FollowsXdgDataHomeElseHome) {
    ScopedEnv home("HOME", "/home/warden");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data");
        EXPECT_EQ(defaultStorageDirectory(), "/data/zelko");
    }
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(defaultStorageDirectory(), "/home/warden/.local/share/zelko");
    }
}

// Whatever the working folder becomes later, the directory stays where it was at the start.
TEST(StorageDirectory, IsAbsoluteEvenForARelativeHome) {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "warden");
    EXPECT_EQ(defaultStorageDirectory(), std::filesystem::current_path() / "warden/.local/share/zelko");
}

}  // namespace
}  // namespace rt
