#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GlobalBlocks.h"
#include "mfc/CArchive.h"
#include "mfc/CSharedFile.h"

using testing_support::bytesOf;

TEST(SharedFile, WritesGrowABlockByTheGrowSizeAndDetachHandsItOver) {
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, 16);
    file.Write("0123456789", 10);
    file.Write("abcdefghij", 10);
    EXPECT_EQ(file.GetLength(), 20u);
    const HGLOBAL block = file.Detach();
    ASSERT_NE(block, nullptr);
    // The block is cut to the file's length, so its reader learns the length from its size.
    EXPECT_EQ(bytesOf(block), "0123456789abcdefghij");
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_EQ(file.Detach(), nullptr);
    GlobalFree(block);
}

TEST(SharedFile, SetHandleReadsTheBlockAndNeverPastItsSize) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 6);
    std::memcpy(GlobalLock(block), "abcdef", 6);
    GlobalUnlock(block);
    CSharedFile file;
    file.SetHandle(block);
    EXPECT_EQ(file.GetLength(), 6u);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(file.Read(buffer + 4, 10), 2u);   // only what the block holds
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_EQ(file.Read(buffer, 1), 0u);
    file.Write("gh", 2);   // grows the block it owns
    EXPECT_EQ(file.GetLength(), 8u);
    file.Close();
    EXPECT_EQ(GlobalSize(block), 0u);   // the file freed it

    CSharedFile empty;
    empty.SetHandle(nullptr);
    EXPECT_EQ(empty.GetLength(), 0u);
}

TEST(SharedFile, CarriesAnArchiveFromStoreToLoad) {
    CSharedFile out(GMEM_MOVEABLE | GMEM_DDESHARE, 4096);
    {
        CArchive ar(&out, CArchive::store, 4096);
        ar << static_cast<DWORD>(3) << CString("Layout");
        ar.Close();
    }
    const HGLOBAL block = out.Detach();
    // The count (4 bytes, little-endian), then the text with its one-byte length prefix.
    EXPECT_EQ(bytesOf(block), std::string("\x03\x00\x00\x00\x06Layout", 11));

    CSharedFile in;
    in.SetHandle(block, FALSE);
    CArchive ar(&in, CArchive::load, 4096);
    DWORD count = 0;
    CString name;
    ar >> count >> name;
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(name, "Layout");
}
