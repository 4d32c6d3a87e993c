// The picture of a converted document's header: its bytes, and ImageMagick reading it as a BMP.

#include <cstdio>
#include <string>

#include "ArchiveBytes.h"
#include "ConverterTestSupport.h"
#include "TempHome.h"
#include "ThumbnailBitmap.h"

using archive_bytes::Bytes;
using archive_bytes::hex;
using archive_bytes::stored;

namespace {

Bytes thumbnailBytes() {
    ThumbnailBitmap thumbnail;
    return stored([&](CArchive& ar) { thumbnail.Serialize(ar); });
}

std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        ::pclose(pipe);
    }
    return out;
}

}  // namespace

TEST(ThumbnailBitmap, Bytes) {
    const Bytes bytes = thumbnailBytes();
    ASSERT_EQ(bytes.size(), 90058u);
    const Bytes headers = hex(
        "424d"       // "BM"
        "ca5f0100"   // file size 90058
        "0000 0000"  // reserved
        "3a000000"   // pixels at 58
        "28000000"   // information header of 40 bytes
        "96000000 96000000"  // 150 x 150
        "0100 2000"  // one plane, 32 bits
        "00000000"   // no compression
        "905f0100"   // 90000 bytes of pixels
        "00000000 00000000 00000000 00000000"
        "02000000"); // the value between headers and pixels
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 58), headers);
    EXPECT_EQ(Bytes(bytes.begin() + 58, bytes.end()), Bytes(90000, 0x01));
}

TEST(ThumbnailBitmap, ImageMagickReadsIt) {
    testing_support::TempHome home("converter-bmp");
    const std::string path = (home / "thumbnail.bmp").string();
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ThumbnailBitmap thumbnail;
        thumbnail.Serialize(ar);
        ar.Close();
    }
    // BMP3: the Windows 3 form, whose information header is 40 bytes.
    EXPECT_EQ(commandOutput("identify -format '%m %wx%h' '" + path + "' 2>&1"), "BMP3 150x150");
}
