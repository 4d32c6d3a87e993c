/*
 * Checks the clipboard block that describes an embedded object, both as it is written and as it is
 * read back. A set of fields is turned into a global memory block, whose bytes are compared with a
 * hex text and then parsed again. Damaged copies of a good block must be refused without touching
 * the output. The tests own the blocks they get and free each one. A last test checks the
 * conversion of HIMETRIC sizes to pixels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "HexBytes.h"
#include "com/ui/ObjectDescriptor.h"

namespace {

// Copies the contents while the block is locked, because the pointer is valid only until the
// unlock. The block stays with the caller, who still has to free it.
std::vector<BYTE> bytesOfBlock(HGLOBAL block) {
    const std::size_t size = GlobalSize(block);
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
    std::vector<BYTE> out(bytes, bytes + size);
    GlobalUnlock(block);
    return out;
}

// The caller owns the returned block. With no bytes the copy is skipped, so the result is a block
// of size zero.
HGLOBAL blockOfBytes(const std::vector<BYTE>& bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!bytes.empty()) std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

// Leaves cbSize and the two name offsets unset; the expected bytes show that makeObjectDescriptor
// works them out from the names. The clsid has a different value in each byte, so a wrong byte
// order shows up.
OBJECTDESCRIPTOR graphFields() {
    OBJECTDESCRIPTOR fields;
    fields.clsid = com::guid("{00010203-0405-0607-0809-0A0B0C0D0E0F}");
    fields.dwDrawAspect = 1;   // DVASPECT_CONTENT
    fields.sizel = SIZE{2540, 1270};
    fields.pointl = POINTL{127, 254};
    fields.dwStatus = 0x20;
    return fields;
}

}  // namespace

TEST(ObjectDescriptor, IsWrittenAsTheStandardLayout) {
    // "Graph" takes 5 characters and a terminator, 12 bytes in UTF-16, hence 52 + 12 = 64 = 0x40.
    // The empty second name takes no bytes and gets offset 0.
    const HGLOBAL block = com::makeObjectDescriptor(graphFields(), u"Graph", u"");
    // The layout of the standard structure, little-endian, then the name in UTF-16.
    const std::string expected =
        "40 00 00 00 "                                        // cbSize: 52 + 12 bytes of name
        "03 02 01 00 05 04 07 06 08 09 0A 0B 0C 0D 0E 0F "    // clsid
        "01 00 00 00 "                                        // dwDrawAspect
        "EC 09 00 00 F6 04 00 00 "                            // sizel 2540 x 1270
        "7F 00 00 00 FE 00 00 00 "                            // pointl 127, 254
        "20 00 00 00 "                                        // dwStatus
        "34 00 00 00 "                                        // dwFullUserTypeName at 52
        "00 00 00 00 "                                        // dwSrcOfCopy: none
        "47 00 72 00 61 00 70 00 68 00 00 00";                // "Graph" and its end
    EXPECT_EQ(comuitest::hex(bytesOfBlock(block)), expected);

    com::ObjectDescription read;
    ASSERT_TRUE(com::readObjectDescriptor(block, read));
    EXPECT_EQ(read.fields.sizel.cx, 2540);
    EXPECT_EQ(read.fields.pointl.y, 254);
    EXPECT_EQ(read.fullUserTypeName, u"Graph");
    EXPECT_TRUE(read.srcOfCopy.empty());
    GlobalFree(block);
}

TEST(ObjectDescriptor, ShortOrInconsistentBlocksAreRefused) {
    const HGLOBAL good = com::makeObjectDescriptor(graphFields(), u"Graph", u"Lumetra");
    const std::vector<BYTE> bytes = bytesOfBlock(good);
    GlobalFree(good);
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    };
    // Copies the good block and alters one byte. The numbers are little-endian and below 256 here,
    // so changing the lowest byte sets the whole value: offset 0 is cbSize, and offset 44 (4 + 16
    // + 4 + 8 + 8 + 4) is dwFullUserTypeName.
    auto changed = [&](std::size_t at, BYTE value) {
        std::vector<BYTE> copy = bytes;
        copy[at] = value;
        return copy;
    };
    const std::vector<Case> cases = {
        {"ten bytes", std::vector<BYTE>(bytes.begin(), bytes.begin() + 10)},
        {"cut after the structure", std::vector<BYTE>(bytes.begin(), bytes.begin() + 52)},
        {"cbSize beyond the block", changed(0, 0xFF)},
        {"cbSize smaller than the structure", changed(0, 20)},
        {"a name offset beyond cbSize", changed(44, 0xF0)},
        {"a name offset inside the structure", changed(44, 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HGLOBAL block = blockOfBytes(c.bytes);
        com::ObjectDescription read;
        // A marker that must survive: a refused block may not leave a half-filled description
        // behind.
        read.fullUserTypeName = u"untouched";
        EXPECT_FALSE(com::readObjectDescriptor(block, read));
        EXPECT_EQ(read.fullUserTypeName, u"untouched");
        GlobalFree(block);
    }
    com::ObjectDescription read;
    EXPECT_FALSE(com::readObjectDescriptor(nullptr, read));
}

TEST(ObjectDescriptor, HimetricBecomesScreenPixels) {
    // 2540 HIMETRIC is one inch: 96 pixels on the 96-dpi screen, and half of that.
    const SIZE pixels = com::himetricToScreen(SIZE{2540, 1270});
    // 2540 * 96 / 2540 = 96 across and 1270 * 96 / 2540 = 48 down.
    EXPECT_EQ(pixels.cx, 96);
    EXPECT_EQ(pixels.cy, 48);
}
