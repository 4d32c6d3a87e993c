/*
 * Checks which root names GetVolumeInformationW takes and what it writes into the caller's
 * buffers. A letter, a colon and a backslash are accepted; the other names in the table fail with
 * ERROR_INVALID_NAME. The second test reads the volume and file system names back, then offers a
 * buffer one character too short.
 */
#include <gtest/gtest.h>

#include "win32/LastError.h"
#include "win32/VolumeInformation.h"

TEST(VolumeInformation, OnlyDriveRootsAreVolumes) {
    struct Case {
        const char16_t* name;
        bool bVolume;
    };
    const Case cases[] = {
        {u"D:\\", true},
        {u"c:\\", true},
        {u"D:", false},            // a drive without its root separator
        {u"D:\\streams\\", false},
        {u"\\\\server\\share\\", false},
        {u"\\", false},
        {u"1:\\", false},
        {u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)));
        // Cleared first, so a 0 after success shows that the call set no error.
        SetLastError(0);
        EXPECT_EQ(GetVolumeInformationW(c.name, nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0) != FALSE, c.bVolume);
        EXPECT_EQ(GetLastError(), c.bVolume ? 0u : static_cast<DWORD>(ERROR_INVALID_NAME));
    }
    EXPECT_FALSE(GetVolumeInformationW(nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0));
}

TEST(VolumeInformation, NamesFitTheirBuffers) {
    // The leading x would remain if the call left the empty name unwritten.
    WCHAR volume[8] = {u'x'};
    WCHAR fileSystem[5] = {};
    DWORD componentLength = 0;
    ASSERT_TRUE(GetVolumeInformationW(u"E:\\", volume, 8, nullptr, &componentLength, nullptr, fileSystem, 5));
    EXPECT_EQ(std::u16string(volume), u"");
    EXPECT_EQ(std::u16string(fileSystem), u"NTFS");
    EXPECT_EQ(componentLength, 255u);
    // "NTFS" and its NUL need five characters.
    EXPECT_FALSE(GetVolumeInformationW(u"E:\\", nullptr, 0, nullptr, nullptr, nullptr, fileSystem, 4));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}
