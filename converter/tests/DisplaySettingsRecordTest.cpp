// The environment block of a converted document, byte for byte: the values of the block as the
// application's defaults give them, with the judge texts of the application's resource library.

#include "ArchiveBytes.h"
#include "ConverterTestSupport.h"
#include "DisplaySettingsRecord.h"

using archive_bytes::Bytes;
using archive_bytes::hex;
using archive_bytes::stored;
using archive_bytes::operator+;

namespace {

// Numbers are little-endian, and a text is one length byte followed by its characters without an
// ending zero, so "04 50617373" is "Pass". Groups of two and four bytes are different field
// widths; swapping one for the other shifts all that follows. The item count at the end belongs to
// this shared head, so both item lists must have exactly ten rows.
const Bytes kHead = hex(
    "32643200 ffffff00 96282800 ffffff00"           // 1-4 pass and fail colours
    "04 50617373"                                   // 5 "Pass" (text 11508)
    "04 4661696c"                                   // 6 "Fail" (text 11509)
    "32643200 96282800 ffffff00 ffffff00 00000000 f0f07800"  // 7-12
    "07 5761726e696e67"                             // 13 "Warning" (text 11511)
    "f0f07800 ffffff00 50000000"                    // 14-16, level 80
    "0000"                                          // 17
    "00000000"                                      // 18 no formulas
    "0000 0000"                                     // 19-20
    "00000000 00"                                   // 21-22
    "01000000 00000000 00"                          // 23-25
    "01000000 03000000 ffffff00"                    // 26-28
    "0000 0100 0100"                                // 29-31
    "78f0f000 f0f07800 ffffff00 7d9ec000 ffffff00"  // 32-36
    "0100 0100"                                     // 37-38
    "ffffff00 c0c0c000"                             // 39-40
    "0100"                                          // 41
    "ffffff00 00000000"                             // 42-43
    "0000 01000000 0000"                            // 44-46
    "d0070000 d0070000 d0070000 d0070000"           // 47-50 margins of 2000
    "0000"                                          // 51
    "00 00"                                         // 52-53
    "0a000000");                                    // 54 ten items
// Each row is three four-byte integers, the signed item number first. Negative numbers are two's
// complement: 11301 is 0x2c25, stored as 252c0000, and -11301 is 0xffffd3db, stored as dbd3ffff.
// The order of the rows is part of the expectation.
const Bytes kLightSourceItems = hex(
    "e8030000 ffffffff ffffffff"   // 1000
    "252c0000 02000000 04000000"   // 11301
    "262c0000 04000000 08000000"   // 11302
    "272c0000 04000000 08000000"   // 11303
    "812f0000 00000000 00000000"   // 12161
    "822f0000 04000000 08000000"   // 12162
    "ed030000 ffffffff ffffffff"   // 1005
    "dbd3ffff 02000000 04000000"   // -11301
    "dad3ffff 04000000 08000000"   // -11302
    "d9d3ffff 04000000 08000000"); // -11303
// Follows the last item directly: the items stand for value 55, and no mark separates them from
// value 56.
const Bytes kTail = hex(
    "64000000"                                                              // 56 zoom 100
    "80808000 ffffff00 00000000 ffffff00 00000000 ffffff00 80808000 ffffff00"  // 57-64
    "80000000 ffffff00 80800000 ffffff00 00800000 ffffff00 00008000 ffffff00"  // 65-72
    "80000000 ffffff00 80800000 ffffff00 00800000 ffffff00 00008000 ffffff00"  // 73-80
    "01000000 0000 02000000 0000 02000000"                                  // 81-85
    "00000000 00000000 00000000 00000000 00000000 00000000 00000000");      // 86-92

}  // namespace

// Adds nothing of its own but needs the base, which makes the resource library current before the
// judge texts are asked for.
class DisplaySettingsRecordTest : public converter_test::ConverterTest {};

TEST_F(DisplaySettingsRecordTest, LightSourceBlockGoldenBytes) {
    DisplaySettingsRecord block(true);
    // One comparison of the whole block, so surplus bytes at the end fail as well as wrong ones.
    EXPECT_EQ(stored([&](CArchive& ar) { block.Serialize(ar); }), kHead + kLightSourceItems + kTail);
}

TEST_F(DisplaySettingsRecordTest, ObjectColourBlockHasItsOwnItems) {
    // Only the flag differs from the light source test. Head and tail are the same constants,
    // which confines its effect to the items.
    DisplaySettingsRecord block(false);
    // Here the negative numbers come before 1005, and 11302 and 11303 close the list with the same
    // values as in the light source block.
    const Bytes objectItems = hex(
        "e8030000 ffffffff ffffffff"   // 1000
        "5d2b0000 02000000 04000000"   // 11101
        "5e2b0000 02000000 04000000"   // 11102
        "5f2b0000 02000000 04000000"   // 11103
        "a3d4ffff 02000000 04000000"   // -11101
        "a2d4ffff 02000000 04000000"   // -11102
        "a1d4ffff 02000000 04000000"   // -11103
        "ed030000 ffffffff ffffffff"   // 1005
        "262c0000 04000000 08000000"   // 11302
        "272c0000 04000000 08000000"); // 11303
    EXPECT_EQ(stored([&](CArchive& ar) { block.Serialize(ar); }), kHead + objectItems + kTail);
}
