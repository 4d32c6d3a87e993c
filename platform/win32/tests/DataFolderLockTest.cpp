// One program per data folder: the lock file inside the folder, found through any path to it.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "../../../testing/support/TempFolder.h"
#include "win32/DataFolderLock.h"

TEST(DataFolderLock, OneHolderPerFolderThroughAnyPathUntilReleased) {
    testing_support::TempFolder folder("data-folder-lock");
    const std::string direct = folder.path().string() + "/";
    const std::filesystem::path link = folder.path().string() + "-link";
    std::filesystem::create_directory_symlink(folder.path(), link);
    const std::string linked = link.string() + "/";

    DataFolderLock first;
    DataFolderLock second;
    EXPECT_EQ(first.Take(direct, "Program.lock"), DataFolderLock::Result::Taken);
    EXPECT_EQ(second.Take(linked, "Program.lock"), DataFolderLock::Result::HeldElsewhere);
    EXPECT_FALSE(second.IsHeld());
    // Another lock file is another program's.
    EXPECT_EQ(second.Take(linked, "Other.lock"), DataFolderLock::Result::Taken);
    second.Release();

    first.Release();
    EXPECT_EQ(second.Take(linked, "Program.lock"), DataFolderLock::Result::Taken);
    DataFolderLock third;
    EXPECT_EQ(third.Take(direct + "missing/", "Program.lock"), DataFolderLock::Result::Failed);
    EXPECT_FALSE(third.IsHeld());
    EXPECT_EQ(third.GetError(), ENOENT);
    // A folder's name taken by a file.
    EXPECT_EQ(third.Take(direct + "Other.lock/", "Program.lock"), DataFolderLock::Result::Failed);
    EXPECT_EQ(third.GetError(), ENOTDIR);
    EXPECT_EQ(third.Take(direct, "Third.lock"), DataFolderLock::Result::Taken);
    EXPECT_EQ(third.GetError(), 0);
    std::filesystem::remove(link);
}
