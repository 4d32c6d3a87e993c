// The preview picture holder: bitmap files read and written again byte for byte, the palette of a
// paletted picture, what is not a bitmap, and the white picture of a save.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DibBuffer.h"
#include "TempHome.h"
#include "gdi/Objects.h"
#include "mfc/CFile.h"
#include "mfc/CMemFile.h"

namespace {

using Bytes = std::vector<BYTE>;

// Passes pictures through DibBuffer by way of disk files and memory files and compares whole byte
// vectors. The helpers fetch those bytes: this one takes the length first and rewinds, because the
// position is at the end after writing, and skips the read when the file is empty. The tests cover
// a round trip, refused input and the generated picture.
Bytes Contents(CMemFile& file) {
    Bytes bytes(static_cast<std::size_t>(file.GetLength()));
    file.SeekToBegin();
    if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(DibBuffer, PalettedBitmapOfImageMagickReadsAndWritesBackTheSameBytes) {
    testing_support::TempHome home("dib");
    const std::filesystem::path path = home / "red.bmp";
    // A 4 x 4 picture of one colour, written by ImageMagick with a two-colour table.
    ASSERT_EQ(std::system(("convert -size 4x4 xc:red -type palette -colors 4 'BMP3:" + path.string() + "'").c_str()), 0);
    const Bytes original = ReadBytes(path);

    DibBuffer picture;
    CFile file(path.c_str(), CFile::modeRead);
    ASSERT_TRUE(picture.Read(&file));
    // The reader must stop exactly at the end of the picture, with nothing left over or skipped.
    EXPECT_EQ(file.GetPosition(), original.size());
    ASSERT_NE(picture.GetPalette(), nullptr);
    PALETTEENTRY entries[2];
    ASSERT_EQ(GetPaletteEntries(picture.GetPalette(), 0, 2, entries), 2u);
    EXPECT_EQ(entries[0].peRed, 255);
    EXPECT_EQ(entries[0].peGreen, 0);
    EXPECT_EQ(entries[0].peBlue, 0);

    CMemFile copy;
    ASSERT_TRUE(picture.Write(&copy));
    EXPECT_EQ(Contents(copy), original);
}

TEST(DibBuffer, WhatIsNoBitmapIsNotTaken) {
    DibBuffer picture;
    // Gives the holder a picture first, so that a refused read can be seen to leave it untouched.
    picture.CaptureThumbnail(nullptr);
    const Bytes before = picture.GetImage();
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // The first has the right type but is too short; the second is long enough at 15 bytes but
    // starts with other letters.
    const Case cases[] = {
        {"fewer than 14 bytes", Bytes{'B', 'M', 1, 2}},
        {"another type", Bytes{'P', 'K', 0x36, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMemFile file;
        file.Write(c.bytes.data(), static_cast<UINT>(c.bytes.size()));
        // Without rewinding, Read would start at the end and fail for lack of bytes, whatever the
        // content.
        file.SeekToBegin();
        EXPECT_FALSE(picture.Read(&file));
        EXPECT_EQ(picture.GetImage(), before);
    }
}

TEST(DibBuffer, PictureOfASaveIsWhiteAndHasNoPalette) {
    DibBuffer picture;
    CMemFile nothing;
    EXPECT_FALSE(picture.Write(&nothing));
    EXPECT_EQ(nothing.GetLength(), 0u);

    picture.CaptureThumbnail(nullptr);
    ASSERT_TRUE(picture.HasImage());
    EXPECT_EQ(picture.GetPalette(), nullptr);
    const Bytes& image = picture.GetImage();
    // A 40-byte header, then 150 rows. At 3 bytes a pixel, 150 pixels take 450 bytes, padded to
    // 452 because rows end on a multiple of four.
    ASSERT_EQ(image.size(), 40u + 150u * 452u);
    EXPECT_EQ(image[14], 24) << "bits a pixel";
    EXPECT_EQ(image[40], 0xFF);
    EXPECT_EQ(image.back(), 0xFF);

    picture.Free();
    EXPECT_FALSE(picture.HasImage());
}

}  // namespace
