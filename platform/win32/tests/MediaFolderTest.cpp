// The machine's sound folder: its registry setting, else the desktop's shared sounds.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../../testing/support/TempHome.h"
#include "win32/MediaFolder.h"
#include "win32/Registry.h"

namespace {

// Stores the folder as the machine's setting, making the key if it is not there. The assertion
// returns from this helper alone, so a key that cannot be opened is never written to.
void SetMediaPath(const char* folder) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, win32::kMediaFolderKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size counts the closing null, as REG_SZ data should: "/opt/sounds" is 11 characters and
    // goes in as 12 bytes.
    RegSetValueEx(key, win32::kMediaFolderValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(folder),
                  static_cast<DWORD>(std::strlen(folder) + 1));
    RegCloseKey(key);
}

}  // namespace

TEST(MediaFolder, TheSettingWithItsSeparatorElseTheSharedSounds) {
    struct Case {
        const char* setting;   // null: not set
        const char* folder;
    };
    // An empty setting counts as none. A missing separator is added in the path's own style, and
    // one already there is not doubled.
    const Case cases[] = {
        {nullptr, "/usr/share/sounds/"},
        {"", "/usr/share/sounds/"},
        {"/opt/sounds", "/opt/sounds/"},
        {"/opt/sounds/", "/opt/sounds/"},
        {"C:\\WINDOWS\\Media", "C:\\WINDOWS\\Media\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(not set)");
        testing_support::TempHome home;
        if (c.setting) SetMediaPath(c.setting);
        EXPECT_EQ(win32::mediaFolder(), c.folder);
    }
}
