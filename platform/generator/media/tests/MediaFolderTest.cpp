/*
 * Checks where the media folder lies and which names resolve to a path inside it. Each test works
 * on the home that MediaHome provides, builds its own files and links there, and compares the
 * resolved path with one put together by std::filesystem. A name counts as accepted by where it
 * leads once links are followed, not by its spelling alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MediaTestFiles.h"
#include "generator/SettingsStore.h"
#include "generator/media/MediaFolder.h"

namespace mediatest {
namespace {

namespace fs = std::filesystem;

class MediaFolder : public MediaHome {};

TEST_F(MediaFolder, LiesInPavexHomeUnlessTheSettingMovesIt) {
    EXPECT_EQ(fs::path(BtMediaFolder()), m_home.path() / "media/");
    EXPECT_TRUE(fs::is_directory(m_home.path() / "media"));

    {
        // The settings object ends with this block, before the folder is asked for again.
        CBtSettings settings;
        settings.setValue(kSoftwarePlatformKey + "Pavex/Directories/Media", QString::fromStdString((m_home / "clips").string()));
    }
    EXPECT_EQ(fs::path(BtMediaFolder()), m_home.path() / "clips/");
    std::string path;
    ASSERT_TRUE(BtResolveMediaPath("C:\\a.avf", path));
    // canonical throws for a missing path, so this also needs the clips folder to exist by now.
    EXPECT_EQ(fs::path(path), fs::canonical(m_home.path() / "clips") / "a.avf");
}

TEST_F(MediaFolder, TakesNamesThatStayInsideAndRefusesTheRest) {
    // Resolved paths have their links followed, so the expected ones start from the canonical
    // folder too; a temporary directory reached through a link would otherwise fail the
    // comparison.
    const fs::path media = fs::canonical(Media());
    // Also creates the clips folder, which the links below need.
    WriteBytes(media / "clips/a.avf", {1});
    WriteBytes(m_home / "secret.txt", {2});
    fs::create_directories(m_home / "outside");
    fs::create_directory_symlink(m_home / "outside", media / "out");
    fs::create_directory_symlink(media / "clips", media / "inside");
    fs::create_symlink(m_home / "secret.txt", media / "clips/secret-link.txt");

    struct Case {
        std::string name;
        bool accepted;
        fs::path expected;  // for accepted names
    };
    const std::string inside = (media / "clips/a.avf").string();
    const Case cases[] = {
        {"clips/a.avf", true, media / "clips/a.avf"},
        {"clips\\a.avf", true, media / "clips/a.avf"},           // Windows separators
        {"D:\\clips\\a.avf", true, media / "clips/a.avf"},       // a drive stands for the media folder
        {"c:clips/a.avf", true, media / "clips/a.avf"},
        {inside, true, media / "clips/a.avf"},                   // absolute, inside
        {"inside/a.avf", true, media / "clips/a.avf"},           // a link that stays inside
        {"new/edid.bin", true, media / "new/edid.bin"},          // not there yet: a file to write
        {"../secret.txt", false, {}},
        {"clips/../clips/a.avf", false, {}},                     // ".." even when it comes back
        {"C:\\..\\secret.txt", false, {}},
        {"out/anything.ts", false, {}},                          // a link leading out
        {"clips/secret-link.txt", false, {}},                    // a file link leading out
        {"/etc/passwd", false, {}},                              // absolute, elsewhere
        {(m_home / "secret.txt").string(), false, {}},
        {"\\\\server\\share\\a.ts", false, {}},                  // a network name
        {"", false, {}},
        {"C:", false, {}},
        {"C:\\", false, {}},                                     // the folder itself is no file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A non-empty start value shows that a refusal clears the output instead of leaving it
        // alone.
        std::string path = "left over";
        EXPECT_EQ(BtResolveMediaPath(c.name, path), c.accepted);
        if (c.accepted) EXPECT_EQ(fs::path(path), c.expected);
        else EXPECT_TRUE(path.empty());
    }
}

}  // namespace
}  // namespace mediatest
