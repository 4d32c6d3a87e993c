// Handles of drawing objects: one table, 32-bit values, never handed out twice.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "GdiTestSupport.h"
#include "gdi/Drawing.h"
#include "gdi/Fonts.h"
#include "win32/LastError.h"

// Makes and deletes drawing objects and device contexts and checks what the calls answer for live,
// deleted, selected and stock handles. Each test creates its own objects, so only the table behind
// the handles is shared between them. Because a value does not come back after deletion, an old
// handle cannot name a newer object by accident, and the later tests can expect it to be refused.
TEST(Handles, AreThirtyTwoBitValuesNeverHandedOutTwice) {
    std::set<std::uintptr_t> seen;
    for (int i = 0; i < 200; ++i) {
        const HBRUSH brush = CreateSolidBrush(RGB(i, 0, 0));
        const auto value = reinterpret_cast<std::uintptr_t>(brush);
        EXPECT_LE(value, 0xFFFFFFFFu);
        // The insert reports false when the value is already in the set, so a handle reused after
        // an earlier round's DeleteObject fails here.
        EXPECT_TRUE(seen.insert(value).second);
        DeleteObject(brush);
    }
}

TEST(Handles, StaleHandlesFailCleanly) {
    const HPEN pen = CreatePen(PS_SOLID, 0, RGB(1, 2, 3));
    ASSERT_TRUE(DeleteObject(pen));
    // Cleared first, so the error read below can only come from the second DeleteObject.
    SetLastError(0);
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GetObjectType(pen), 0u);
    LOGPEN logPen;
    EXPECT_EQ(GetObject(pen, sizeof logPen, &logPen), 0);

    gdi_test::Canvas canvas(4, 4);
    EXPECT_EQ(SelectObject(canvas.dc(), pen), nullptr);
    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_FALSE(Rectangle(gone, 0, 0, 2, 2));
    EXPECT_EQ(GetDeviceCaps(gone, LOGPIXELSX), 0);
    EXPECT_EQ(SetTextColor(gone, 0), CLR_INVALID);
    // A handle of another kind is refused where a device context is wanted.
    EXPECT_FALSE(Ellipse(reinterpret_cast<HDC>(GetStockObject(BLACK_PEN)), 0, 0, 2, 2));
}

TEST(Handles, ObjectsDeletedWhileSelectedStayUntilDeselected) {
    gdi_test::Canvas canvas(8, 8);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const HGDIOBJ old = SelectObject(canvas.dc(), red);
    ASSERT_TRUE(DeleteObject(red));
    // The pen draws the edge and the selected brush fills the rest, so the pixel at (4, 4), well
    // inside, shows whether the deleted brush still paints.
    Rectangle(canvas.dc(), 0, 0, 8, 8);
    EXPECT_EQ(canvas.at(4, 4), RGB(255, 0, 0));
    SelectObject(canvas.dc(), old);

    // A bitmap sits in one device context at a time.
    const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    const HGDIOBJ firstOld = SelectObject(first, bitmap);
    EXPECT_TRUE(firstOld);
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    // Putting the first context's own bitmap back is what frees this one; the same call that was
    // refused above then succeeds.
    SelectObject(first, firstOld);
    EXPECT_TRUE(SelectObject(second, bitmap));
    // Both contexts go before the bitmap, because the second still has it selected.
    DeleteDC(first);
    DeleteDC(second);
    DeleteObject(bitmap);
}

TEST(Handles, StockObjectsAndKinds) {
    struct Case {
        int stock;
        DWORD kind;
    };
    const Case cases[] = {
        {WHITE_BRUSH, OBJ_BRUSH}, {NULL_BRUSH, OBJ_BRUSH},    {BLACK_PEN, OBJ_PEN},   {NULL_PEN, OBJ_PEN},
        {SYSTEM_FONT, OBJ_FONT},  {DEFAULT_GUI_FONT, OBJ_FONT}, {DEFAULT_PALETTE, OBJ_PAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        const HGDIOBJ object = GetStockObject(c.stock);
        EXPECT_EQ(GetObjectType(object), c.kind);
        EXPECT_TRUE(DeleteObject(object));  // answered, but the stock object stays
        EXPECT_EQ(GetObjectType(object), c.kind);
    }
    EXPECT_EQ(GetStockObject(99), nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetObjectType(memory), OBJ_MEMDC);
    EXPECT_EQ(GetCurrentObject(memory, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(memory, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    // A new memory context starts with a bitmap of one monochrome pixel, so a caller has to select
    // a larger one before drawing anything useful.
    BITMAP initial{};
    GetObject(GetCurrentObject(memory, OBJ_BITMAP), sizeof initial, &initial);
    EXPECT_EQ(initial.bmWidth, 1);
    EXPECT_EQ(initial.bmBitsPixel, 1);
    DeleteDC(memory);
}
