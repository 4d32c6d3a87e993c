// Bitmap files read and written by CDib: files of ImageMagick read back byte for byte and our output read
// by ImageMagick, the palette of a colour table, stretched drawing, the archive's order, and files that are
// refused with their messages before anything is allocated.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "CDib.h"
#include "ArchiveBytes.h"
#include "ProgramOutput.h"
#include "TempHome.h"
#include "gdi/CDC.h"
#include "gdi/Pictures.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CArchive.h"
#include "mfc/CFile.h"
#include "mfc/CMemFile.h"

namespace {

using Bytes = std::vector<BYTE>;
using archive_bytes::hex;
using archive_bytes::operator+;

// Binary mode keeps each byte as it is on disk. A file that cannot be opened gives an empty vector
// rather than an error.
Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Reads from the start and leaves the position at the end, so a caller that goes on to read the
// file must rewind it first.
Bytes Contents(CMemFile& file) {
    Bytes bytes(static_cast<std::size_t>(file.GetLength()));
    file.SeekToBegin();
    if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Keeps the order in which the boxes were shown. Comparing the whole vector therefore checks the
// number of messages as well as their words.
std::vector<CString> MessageTexts() {
    std::vector<CString> texts;
    for (const auto& record : AfxGetMessageBoxRecords()) texts.push_back(record.text);
    return texts;
}

// Message records outlive a single test, so they are cleared on both sides of each one. The tests
// need ImageMagick's convert and identify on the search path.
class DibFileTest : public ::testing::Test {
protected:
    void SetUp() override { AfxClearMessageBoxRecords(); }
    void TearDown() override { AfxClearMessageBoxRecords(); }

    // An ImageMagick picture as a bitmap file without the colour-space header of newer versions.
    Bytes Convert(const std::string& arguments) {
        const std::filesystem::path path = home / "picture.bmp";
        // The command goes through the shell, so colours with brackets must bring their own quotes
        // in arguments. Each call overwrites the same file, and the caller works on the returned
        // bytes.
        EXPECT_EQ(std::system(("convert " + arguments + " 'BMP3:" + path.string() + "'").c_str()), 0);
        return ReadBytes(path);
    }
    static BOOL ReadFrom(CDib& dib, const Bytes& bytes) {
        CMemFile file;
        if (!bytes.empty()) file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        // Writing leaves the position at the end, where Read would find nothing.
        file.SeekToBegin();
        return dib.Read(&file);
    }

    testing_support::TempHome home{"dib-file"};
};

// A row of 5 pixels takes 15 bytes and is padded to 16, so the file has 54 + 3 * 16 = 102 bytes.
// The comparison covers the headers and the padding too.
TEST_F(DibFileTest, TrueColourFileReadsAndWritesBackTheSameBytesWhichImageMagickReads) {
    const Bytes original = Convert("-size 5x3 xc:'rgb(10,20,30)' -type truecolor");
    CDib dib;
    ASSERT_TRUE(ReadFrom(dib, original));
    EXPECT_EQ(dib.GetDimensions(), CSize(5, 3));
    EXPECT_EQ(dib.GetColorTableEntries(), 0);
    EXPECT_EQ(dib.GetPalette(), nullptr);

    CMemFile copy;
    ASSERT_TRUE(dib.Write(&copy));
    const Bytes written = Contents(copy);
    EXPECT_EQ(written, original);
    const std::filesystem::path path = home / "written.bmp";
    // The stream is a temporary, so the file is complete and closed before identify starts.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(written.data()), static_cast<std::streamsize>(written.size()));
    const std::string identified =
        testing_support::ProgramOutput("identify -format '%m %wx%h %[pixel:p{4,2}]' '" + path.string() + "'");
    EXPECT_EQ(identified, "BMP3 5x3 srgb(10,20,30)");
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(DibFileTest, ColourTableMakesThePaletteOnlyWhenItsUsedCountSaysSo) {
    // 32 colours make ImageMagick write 8 bits a pixel with a colour table.
    Bytes paletted = Convert("-size 32x1 gradient:red-blue -type palette -colors 32");
    // The bits per pixel sit at 28: 14 bytes of file header, then 14 into the information header.
    ASSERT_EQ(paletted[28], 8);
    CDib dib;
    ASSERT_TRUE(ReadFrom(dib, paletted));
    // The used-colour count sits at 46 (file header 14 + 32), the table at 54 in blue, green, red order.
    const int used = paletted[46] | paletted[47] << 8;
    // A count of 0 would make the palette checks below meaningless.
    ASSERT_GT(used, 0);
    EXPECT_EQ(dib.GetColorTableEntries(), used);
    ASSERT_NE(dib.GetPalette(), nullptr);
    PALETTEENTRY first;
    ASSERT_EQ(GetPaletteEntries(dib.GetPalette(), 0, 1, &first), 1u);
    EXPECT_EQ(first.peRed, paletted[56]);
    EXPECT_EQ(first.peGreen, paletted[55]);
    EXPECT_EQ(first.peBlue, paletted[54]);

    // The same file with a used-colour count of 0, as other writers leave it.
    paletted[46] = paletted[47] = 0;
    CDib uncounted;
    ASSERT_TRUE(ReadFrom(uncounted, paletted));
    EXPECT_EQ(uncounted.GetColorTableEntries(), 0);
    EXPECT_EQ(uncounted.GetPalette(), nullptr);
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(DibFileTest, DrawStretchesTheWholePictureIntoTheRectangle) {
    // Top row red and green, bottom row blue and white.
    const Bytes quarters = Convert("-size 2x2 xc:white -fill red -draw 'point 0,0' -fill lime -draw 'point 1,0' "
                                   "-fill blue -draw 'point 0,1' -type truecolor");
    CDib dib;
    ASSERT_TRUE(ReadFrom(dib, quarters));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(30, 30, 1, 32, nullptr));
    CBitmap* previous = dc.SelectObject(&bitmap);
    // A black ground that differs from all four picture colours, so the points outside the
    // rectangle show whether Draw painted too far.
    dc.FillSolidRect(0, 0, 30, 30, RGB(0, 0, 0));
    EXPECT_TRUE(dib.Draw(&dc, 5, 5, 20, 20));
    struct Case {
        int x, y;
        COLORREF colour;
    };
    // The rectangle starts at 5 and is 20 wide, so it covers 5 to 24, and each source pixel
    // becomes a 10 x 10 block. Bitmap rows are usually stored from the bottom up, and the corners
    // would reveal a flipped picture.
    const Case cases[] = {
        {4, 4, RGB(0, 0, 0)},        // outside
        {5, 5, RGB(255, 0, 0)},      // top left
        {24, 5, RGB(0, 255, 0)},     // top right
        {5, 24, RGB(0, 0, 255)},     // bottom left
        {24, 24, RGB(255, 255, 255)},
        {25, 25, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(dc.GetPixel(c.x, c.y), c.colour);
    }
    // The bitmap is destroyed before dc, so it must not still be selected then.
    dc.SelectObject(previous);

    CDib empty;
    EXPECT_FALSE(empty.Draw(&dc, 0, 0, 10, 10));
}

TEST_F(DibFileTest, BadFilesAreRefusedWithTheirMessagesAndLeaveNothing) {
    // A 1 x 1 picture of 24 bits: file header, information header, one padded row.
    const Bytes good = hex("424D 3A000000 0000 0000 36000000"  // "BM", size 58, reserved, bits at 54
                           "28000000 01000000 01000000 0100 1800 00000000 04000000"  // 40, 1 x 1, 1 plane, 24 bits, BI_RGB, 4 bytes
                           "00000000 00000000 00000000 00000000"                     // resolution, used and important colours
                           "0000FF00");                                               // one red pixel and padding
    struct Patch {
        std::size_t at;
        Bytes bytes;
    };
    // Overwrites bytes in a copy of the good file. The copy does not grow, so a patch has to fit
    // within its 58 bytes.
    auto with = [&good](std::initializer_list<Patch> patches) {
        Bytes changed = good;
        for (const Patch& p : patches) std::copy(p.bytes.begin(), p.bytes.end(), changed.begin() + static_cast<std::ptrdiff_t>(p.at));
        return changed;
    };
    struct Case {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    // The patched fields are the type at 0, the offset of the bits at 10, the width at 18, the
    // image size at 34 and the used colours at 46. 65535 pixels need 196608 bytes a row, and 256
    // colours need 1024 bytes, where only 4 bytes follow the headers.
    const Case cases[] = {
        {"fewer than 14 bytes", Bytes(good.begin(), good.begin() + 10), "read error 1"},
        {"another type", with({{0, {'P', 'K'}}}), "Invalid bitmap file"},
        {"bits at 20, inside the headers", with({{10, hex("14000000")}}), "Invalid bitmap file"},
        {"bits beyond the end of the file", with({{10, hex("00000100")}}), "Invalid bitmap file"},
        {"image size beyond the end of the file", with({{34, hex("FFFFFF7F")}}), "Invalid bitmap file"},
        {"no image size, and rows of 65535 pixels", with({{18, hex("FFFF0000")}, {34, hex("00000000")}}), "Invalid bitmap file"},
        {"a colour table beyond the headers", with({{46, hex("00010000")}}), "Invalid bitmap file"},
    };
    CDib dib;
    // Gives the first bad file a picture to displace, so an empty object afterwards means that the
    // refusal dropped it.
    ASSERT_TRUE(ReadFrom(dib, good));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfxClearMessageBoxRecords();
        EXPECT_FALSE(ReadFrom(dib, c.bytes));
        EXPECT_TRUE(dib.IsEmpty());
        EXPECT_EQ(MessageTexts(), std::vector<CString>{c.message});
    }
    AfxClearMessageBoxRecords();
    // A refusal must not spoil the object for a later good file.
    ASSERT_TRUE(ReadFrom(dib, good));
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(DibFileTest, WriteErrorIsToldAndAnswered) {
    CDib dib;
    ASSERT_TRUE(ReadFrom(dib, Convert("-size 2x2 xc:blue -type truecolor")));
    const std::filesystem::path path = home / "read-only.bmp";
    // The file has to exist before it can be opened for reading, and that mode is what makes the
    // write fail.
    std::ofstream(path).put('x');
    CFile file(path.c_str(), CFile::modeRead);
    EXPECT_FALSE(dib.Write(&file));
    EXPECT_EQ(MessageTexts(), std::vector<CString>{"write error"});

    CDib empty;
    CMemFile nothing;
    EXPECT_FALSE(empty.Write(&nothing));
    // A CDib without a picture answers false before a single byte reaches the file.
    EXPECT_EQ(nothing.GetLength(), 0u);
}

TEST_F(DibFileTest, SerializeWritesAfterWhatTheArchiveHolds) {
    const Bytes picture = Convert("-size 3x2 xc:green -type truecolor");
    CDib dib;
    ASSERT_TRUE(ReadFrom(dib, picture));
    CMemFile file;
    {
        // The inner scope ends the archive, whose destructor flushes its buffer into file before
        // the contents are examined.
        CArchive ar(&file, CArchive::store);
        ar << static_cast<int>(0x01020304);
        // An archive buffers its data, so a picture written straight to the file would land ahead
        // of the first integer unless that buffer was flushed.
        dib.Serialize(ar);
        ar << static_cast<int>(0x05060708);
    }
    const Bytes stored = Contents(file);
    // The integers are stored with the low byte first, so 0x01020304 becomes 04 03 02 01, and the
    // picture lies between them unchanged.
    const Bytes expected = hex("04030201") + picture + hex("08070605");
    EXPECT_EQ(stored, expected);

    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    int before = 0;
    int after = 0;
    CDib loaded;
    ar >> before;
    loaded.Serialize(ar);
    // Comes out right only if loading took exactly the picture's bytes, 54 + 2 * 12 = 78, and left
    // the archive at the next value.
    ar >> after;
    EXPECT_EQ(before, 0x01020304);
    EXPECT_EQ(loaded.GetDimensions(), CSize(3, 2));
    EXPECT_EQ(after, 0x05060708);
}

}  // namespace
