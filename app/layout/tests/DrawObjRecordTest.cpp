// The records of the drawing objects in the document file and the lists that hold them.

#include <gtest/gtest.h>

#include <memory>

#include "CDrawPoly.h"
#include "CDrawRect.h"
#include "DrawObjListArchive.h"
#include "ModelTestSupport.h"

namespace {

using model_test::Bytes;
using model_test::hex;
using model_test::load;
using model_test::loadCause;
using model_test::stored;
using archive_bytes::operator+;

// The base record of an upright 200 x 200 rectangle at (100, -50) with a 10-unit pen, all else default.
const Bytes kBaseRecord = hex(
    "0100 0000"                            // version 1.0
    "64000000 ceffffff 2c010000 06ffffff"  // left 100, top -50, right 300, bottom -250
    "0100"                                 // pen on, 16 bits
    "00000000 0a000000 01000000 00000000"  // pen style solid, width x 10, width y 1, colour black
    "0100"                                 // brush on
    "00000000 c0c0c000 00000000"           // brush style solid, colour RGB(192,192,192), hatch 0
    "ffffffff ffffffff 01000000");         // item id -1, kind -1, bank 1

// Checks each direction against bytes written out by hand. A plain round trip would also pass if
// storing and loading changed together, and existing documents would then no longer open.
TEST(DrawObjRecord, RoundRectangleRecordIsBaseAndShape) {
    CDrawRect rect(CRect(100, -50, 300, -250));
    rect.SetShape(CDrawRect::roundRectangle);
    // Matches the pen width of 0a000000 in the base record; the remaining pen and brush fields are
    // the constructor's defaults.
    rect.SetPenWidth(10);
    const Bytes expected = kBaseRecord + hex("0100"                // shape 1, 16 bits
                                             "10000000 10000000");  // roundness 16, 16
    // 4 bytes of version, 16 of position, 18 for the pen, 14 for the brush and 12 for the three
    // closing numbers make 64. This catches a slip in the hex text before it shows up as a
    // puzzling difference.
    ASSERT_EQ(kBaseRecord.size(), 64u);
    EXPECT_EQ(stored([&](CArchive& ar) { rect.Serialize(ar); }), expected);

    CDrawRect loaded;
    load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetPosition(), CRect(100, -50, 300, -250));
    EXPECT_EQ(loaded.GetShape(), CDrawRect::roundRectangle);
    EXPECT_EQ(loaded.GetLogPen().lopnWidth.x, 10);
    EXPECT_EQ(loaded.GetLogBrush().lbColor, RGB(192, 192, 192));
}

TEST(DrawObjRecord, PolygonRecordCarriesCountCapacityAndPoints) {
    // Count and capacity take 16 bits each, the coordinates 32 bits signed, low byte first:
    // 9cffffff is -100.
    const Bytes record = kBaseRecord + hex("0300 0400"            // 3 points, room for 4
                                           "00000000 00000000"    // (0, 0)
                                           "64000000 00000000"    // (100, 0)
                                           "64000000 9cffffff");  // (100, -100)
    CDrawPoly poly;
    load(record, [&](CArchive& ar) { poly.Serialize(ar); });
    ASSERT_EQ(poly.GetPointCount(), 3);
    // The stored capacity is kept although three points would need less; otherwise the record
    // written back below would differ in its second field.
    EXPECT_EQ(poly.GetAllocatedPoints(), 4);
    EXPECT_EQ(poly.GetPoints()[2], CPoint(100, -100));
    EXPECT_EQ(stored([&](CArchive& ar) { poly.Serialize(ar); }), record);
}

// Maps the old values 101 and -1 to bank 1 and 102 to bank 2 while loading, and leaves 4 alone to
// show that other numbers are not touched.
TEST(DrawObjRecord, OldBankValuesLoadAsBankNumbers) {
    struct Case {
        const char* bankBytes;
        int bank;
    };
    const Case cases[] = {
        {"65000000", 1},  // 101
        {"ffffffff", 1},  // -1
        {"66000000", 2},  // 102
        {"04000000", 4},  // any other value stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bankBytes);
        // The bank is the last field of the base record, so its four bytes are cut off and
        // replaced: 60 bytes kept and 4 new ones.
        Bytes record(kBaseRecord.begin(), kBaseRecord.end() - 4);
        record = record + hex(c.bankBytes);
        CDrawObj object;
        load(record, [&](CArchive& ar) { object.Serialize(ar); });
        EXPECT_EQ(object.GetBank(), c.bank);
    }
}

TEST(DrawObjRecord, ShortRecordEndsInEndOfFile) {
    // Two bytes of shape, four of roundness x, then three of the four bytes of roundness y.
    const Bytes shortRect = kBaseRecord + hex("0000 10000000 100000");  // one byte of roundness y missing
    EXPECT_EQ(loadCause(shortRect, [](CArchive& ar) { CDrawRect().Serialize(ar); }), CArchiveException::endOfFile);
    // The count promises two points, or 16 bytes, but only the 8 bytes of point (1, 2) follow.
    const Bytes shortPoly = kBaseRecord + hex("0200 0200 01000000 02000000");  // the second point missing
    EXPECT_EQ(loadCause(shortPoly, [](CArchive& ar) { CDrawPoly().Serialize(ar); }), CArchiveException::endOfFile);
}

// With no points to compute bounds from, the position of the base record stands. The tested
// rectangle lies inside those bounds, so Intersects has to go by the outline and not by the
// position alone.
TEST(DrawObjRecord, PolygonWithoutPointsKeepsItsStoredBounds) {
    CDrawPoly poly;
    load(kBaseRecord + hex("0000 0000"), [&](CArchive& ar) { poly.Serialize(ar); });
    EXPECT_EQ(poly.GetPointCount(), 0);
    EXPECT_EQ(poly.GetPosition(), CRect(100, -50, 300, -250));
    EXPECT_FALSE(poly.Intersects(CRect(150, -100, 160, -110)));
}

// The record says 3 points with room for 1. Sizing the buffer by the stored capacity would write
// two points past its end, so the count has to win.
TEST(DrawObjRecord, PolygonCountingMorePointsThanItsCapacityGetsRoomForAll) {
    CDrawPoly poly;
    load(kBaseRecord + hex("0300 0100 01000000 02000000 03000000 04000000 05000000 06000000"),
         [&](CArchive& ar) { poly.Serialize(ar); });
    ASSERT_EQ(poly.GetPointCount(), 3);
    // A lower bound, as the exact capacity chosen in this case is not part of the rule.
    EXPECT_GE(poly.GetAllocatedPoints(), 3);
    EXPECT_EQ(poly.GetPoints()[2], CPoint(5, 6));
}

// A serialisable class that is no drawing object.
class CStranger : public CObject {
    DECLARE_SERIAL(CStranger)
public:
    // Counts constructions, so a test can tell whether the reader made an object before refusing
    // it.
    CStranger() { ++made; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) ar << 7;
    }
    static inline int made = 0;
};
IMPLEMENT_SERIAL(CStranger, CObject, 0)

void DeleteAll(DrawObjList& objects) {
    while (!objects.IsEmpty()) delete objects.RemoveHead();
}

// Writes with WriteDrawObjects and reads with ReadDrawObjects, using two classes so that the
// stored class information matters as well as the order.
TEST(DrawObjList, ListsRoundTripTheirObjects) {
    DrawObjList objects;
    auto* rect = new CDrawRect(CRect(0, 0, 100, -100));
    rect->SetShape(CDrawRect::line);
    objects.AddTail(rect);
    objects.AddTail(new CDrawPoly(CRect(10, -10, 20, -20)));
    const Bytes bytes = stored([&](CArchive& ar) { WriteDrawObjects(ar, objects); });
    // The same bytes as the framework's own list of objects.
    EXPECT_EQ(bytes, stored([&](CArchive& ar) { objects.Serialize(ar); }));
    // The list holds plain pointers and does not delete them. Freeing the originals before the
    // read also means the loaded objects can owe nothing to them.
    DeleteAll(objects);

    DrawObjList loaded;
    load(bytes, [&](CArchive& ar) { ReadDrawObjects(ar, loaded); });
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(static_cast<CDrawRect*>(loaded.GetHead())->GetShape(), CDrawRect::line);
    EXPECT_TRUE(loaded.GetTail()->IsKindOf(RUNTIME_CLASS(CDrawPoly)));
    DeleteAll(loaded);
}

// A refused list must leave the target empty and must not construct an object of a foreign class,
// even when valid objects came first.
TEST(DrawObjList, RefusesWhatIsNoDrawingObjectBeforeMakingIt) {
    // The framework's general list accepts any CObject, which lets the test store a mixture. It
    // does not own its elements, so objects on the stack may go in.
    CObList foreign;
    CDrawRect rect(CRect(0, 0, 10, -10));
    CStranger stranger;
    foreign.AddTail(&rect);
    foreign.AddTail(&stranger);
    const Bytes withStranger = stored([&](CArchive& ar) { foreign.Serialize(ar); });
    // Reset after the local stranger was constructed, so from here on the counter sees only what
    // the reader makes.
    CStranger::made = 0;
    DrawObjList loaded;
    EXPECT_EQ(loadCause(withStranger, [&](CArchive& ar) { ReadDrawObjects(ar, loaded); }), CArchiveException::badClass);
    EXPECT_EQ(CStranger::made, 0);
    EXPECT_TRUE(loaded.IsEmpty()) << "the rectangle read before is not added";

    struct Case {
        const char* name;
        Bytes bytes;
        int cause;
    };
    // An archive writes an object's second appearance as a reference to the first. Accepting it
    // would put the same pointer in the list twice, and deleting the list's objects would then
    // free it twice.
    CObList twice;
    twice.AddTail(&rect);
    twice.AddTail(&rect);
    // 0100 is a count of one and the following 0000 a null object. 0110 is 0x1001 = 4097, one
    // above the limit; no object data follows, so the cause being genericException and not
    // endOfFile shows that the count is checked first.
    const Case cases[] = {
        {"a null", hex("0100 0000"), CArchiveException::badClass},
        {"more than 4096", hex("0110"), CArchiveException::genericException},
        {"one object twice", stored([&](CArchive& ar) { twice.Serialize(ar); }), CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(loadCause(c.bytes, [&](CArchive& ar) { ReadDrawObjects(ar, loaded); }), c.cause);
        EXPECT_TRUE(loaded.IsEmpty());
    }
}

}  // namespace
