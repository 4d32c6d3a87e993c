// The embedded-control object: its late-bound calls as the control receives them, its record with the
// item's block, drawing, moving, and the layout view's commands on it.

#include <gtest/gtest.h>

#include <algorithm>

#include "ArchiveBytes.h"
#include "EmbeddedControlTestSupport.h"
#include "gdi/Bitmaps.h"
#include "gdi/CDC.h"
#include "gdi/Pictures.h"
#include "mfc/CArchiveException.h"

namespace {

using archive_bytes::Bytes;
using archive_bytes::hex;
using archive_bytes::operator+;
using layout_test::CRecordingCtrl;
using layout_test::EmbeddedControlTest;
using layout_test::RecordedCall;

// Exposes the getter of the call family.
class CProbeObj : public CDrawOleObj {
public:
    using CDrawOleObj::CallGetter;
};

// COM passes arguments last first, so the recorded lists show that the order is right again at the
// control's side: 1.5 is the first value and the short 7 the last. TRUE is expected as the number
// 1 under VT_BOOL, and the colour 0x00FF00 as an unsigned integer.
TEST_F(EmbeddedControlTest, ArgumentsArriveInDeclarationOrderWithBooleansAsOne) {
    CDrawOleObj* object = AddObject();
    object->AddDataPoint(1.5f, 2.5f, 3.5f, 0x00FF00, TRUE, 7);
    object->SetItemNames("L*", "a*", "b*");
    ASSERT_EQ(CRecordingCtrl::s_calls.size(), 2u);
    const RecordedCall& added = CRecordingCtrl::s_calls[0];
    EXPECT_EQ(added.types, (std::vector<VARTYPE>{VT_R4, VT_R4, VT_R4, VT_UINT, VT_BOOL, VT_I2}));
    EXPECT_EQ(added.values, (std::vector<double>{1.5, 2.5, 3.5, 0x00FF00, 1, 7}));
    const RecordedCall& names = CRecordingCtrl::s_calls[1];
    EXPECT_EQ(names.types, (std::vector<VARTYPE>{VT_BSTR, VT_BSTR, VT_BSTR}));
    EXPECT_EQ(names.texts, (std::vector<std::string>{"L*", "a*", "b*"}));
}

// A call goes out only if the control describes a method with that exact name and the same number
// of parameters; otherwise it is dropped without an error.
TEST_F(EmbeddedControlTest, MissingOrOtherwiseDeclaredMethodsAreSkipped) {
    CProbeObj* object = AddObject<CProbeObj>();
    doc->SetModifiedFlag(FALSE);
    object->CopyToClipboard();                               // no such method
    object->SetWarningLevel(100);                            // no such method
    object->SetTargetPoint(1, 2, 3, 0, TRUE, 0);             // "setTarget" declares one parameter, not six
    object->SetData(nullptr, nullptr, std::vector<int>{}, 0);  // no such method
    // Checked before the getters below, since two of those do name methods the control has.
    EXPECT_TRUE(CRecordingCtrl::s_calls.empty());
    CProbeObj* probe = object;
    // A missing method answers 0, which looks the same as a control that returned 0. The getter
    // also differs from InvokeMethod, which goes through text: getTrue gives -1 here and 0 there.
    EXPECT_EQ(probe->CallGetter("getMissing"), 0);
    EXPECT_EQ(probe->CallGetter("getfortytwo"), 0);  // names compare with case
    EXPECT_EQ(probe->CallGetter("getFortyTwo"), 42);
    EXPECT_EQ(probe->CallGetter("getTrue"), -1);     // VARIANT_TRUE in the 16-bit field
    EXPECT_FALSE(doc->IsModified());
}

// An object whose m_pClientItem was not set must accept the same calls: setters do nothing,
// getters answer 0 and FindMethod finds nothing.
TEST_F(EmbeddedControlTest, ObjectWithoutControlAnswersZero) {
    auto* object = new CDrawOleObj(CRect(0, 0, 100, -100));
    doc->AddDrawObject(object, 0);
    object->EnableGrid(TRUE);
    EXPECT_EQ(object->GetHasGrid(), 0);
    EXPECT_EQ(object->FindMethod("enableGrid"), nullptr);
}

// The item's head in an object's record after the base record (64 bytes): extent 2540 x 1270, the item's
// new class record, the block's marker, version and class id, the item's extent and the stream's length.
const char* const kItemHead =
    "ec090000 f6040000"                               // object's extent 2540 x 1270
    "ffff 0000 0900 4344726177497465 6d"              // new class "CDrawItem", schema 0
    "4c4d4349"                                        // "LMCI"
    "0100"                                            // version 1
    "e0c2417a 3d5b 8f4e 9c210d6e5f4a3b03"             // {7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B03}
    "ec090000 f6040000";                              // item's extent, HIMETRIC

TEST_F(EmbeddedControlTest, StoredObjectComesBackWithItsControlsState) {
    CDrawOleObj* object = AddObject();
    // The extent is set on the item first and UpdateExtent then brings it to the object, which is
    // why 2540 x 1270 (ec090000 f6040000, low byte first) stands twice in the expected head.
    object->m_pClientItem->SetExtent(CSize(2540, 1270));
    object->m_pClientItem->UpdateExtent();
    object->EnableGrid(TRUE);
    const Bytes bytes = archive_bytes::stored([&](CArchive& ar) {
        ar.m_pDocument = doc;
        object->Serialize(ar);
    });
    const Bytes head = hex(kItemHead);
    // Makes sure that the head and the four length bytes are there before they are read by offset.
    ASSERT_GT(bytes.size(), 64 + head.size() + 4);
    EXPECT_EQ(Bytes(bytes.begin() + 64, bytes.begin() + 64 + static_cast<long>(head.size())), head);
    // The head is 53 bytes long, so the length stands at 64 + 53 = 117 and the control's stream
    // begins at 121. The stream must reach exactly to the end of the record.
    const std::size_t lengthAt = 64 + head.size();
    const DWORD length = bytes[lengthAt] | bytes[lengthAt + 1] << 8 | bytes[lengthAt + 2] << 16 | bytes[lengthAt + 3] << 24;
    EXPECT_EQ(length, bytes.size() - lengthAt - 4);

    auto* loaded = new CDrawOleObj;
    doc->AddDrawObject(loaded, 1);
    // A result of -1 means that no archive exception was thrown; the failing cases in the next
    // test give the exception's cause instead.
    ASSERT_EQ(archive_bytes::archiveFailure(bytes, [&](CArchive& ar) {
                  ar.m_pDocument = doc;
                  loaded->Serialize(ar);
              }),
              -1);
    ASSERT_NE(loaded->m_pClientItem, nullptr);
    EXPECT_EQ(loaded->m_pClientItem->GetDrawObj(), loaded);
    EXPECT_EQ(loaded->m_extent, CSize(2540, 1270));
    // Drops whatever loading itself called. The test makes no ReadTypeInfo call for the loaded
    // item, so the two calls below work only if it has its descriptions without that, and the grid
    // is on only if the stream was given back to the control.
    CRecordingCtrl::s_calls.clear();
    EXPECT_NE(loaded->GetHasGrid(), 0);
    loaded->EnableGrid(FALSE);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"getHasGrid", "enableGrid"}));
}

// Each case is the base record, a zero extent with the class record, and then a block that goes
// wrong at a later point. The length 01001000 is 0x00100001, one byte more than 1 MiB, and
// 0a000000 promises ten bytes where two follow. After a failure the object must not hold a
// half-read item.
TEST_F(EmbeddedControlTest, ItemBlocksThisProgramCannotReadFailClearly) {
    const Bytes before = hex("00000000 00000000 ffff 0000 0900 4344726177497465 6d");
    const Bytes block = hex("4c4d4349 0100 00000000 1111 2222 3333444444444444 00000000 00000000");
    struct Case {
        const char* what;
        Bytes item;
        int cause;
    };
    const Case cases[] = {
        {"an OLE compound file", hex("d0cf11e0 a1b11ae1 00000000 00000000"), CArchiveException::badSchema},
        {"another block version", hex("4c4d4349 0200"), CArchiveException::badSchema},
        {"more than 1 MiB", block + hex("01001000"), CArchiveException::badIndex},
        {"beyond the data", block + hex("0a000000 0102"), CArchiveException::endOfFile},
    };
    // The qualified call stores just the base class's part, which the cases then continue by hand.
    const Bytes base = archive_bytes::stored([](CArchive& ar) { CDrawOleObj().CDrawObj::Serialize(ar); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDrawOleObj loaded;
        EXPECT_EQ(archive_bytes::archiveFailure(base + before + c.item,
                                                [&](CArchive& ar) {
                                                    ar.m_pDocument = doc;
                                                    loaded.Serialize(ar);
                                                }),
                  c.cause);
        EXPECT_EQ(loaded.m_pClientItem, nullptr);
    }
}

// A control that cannot be created must not make loading fail, or the rest of the document would
// be lost with it. The item stays without an object and keeps the block, including the class id
// and the five stream bytes, so that storing gives the identical record.
TEST_F(EmbeddedControlTest, UnknownControlClassIsKeptAndWrittenBackAsRead) {
    const Bytes record = archive_bytes::stored([](CArchive& ar) { CDrawOleObj().CDrawObj::Serialize(ar); }) +
                         hex("10000000 20000000"                        // extent 16 x 32
                             "ffff 0000 0900 4344726177497465 6d"        // new class "CDrawItem"
                             "4c4d4349 0100"                             // "LMCI", version 1
                             "00000000 1111 2222 3333444444444444"       // a class nobody registered
                             "10000000 20000000"                         // extent
                             "05000000 0102030405");                     // five bytes of its stream
    auto* loaded = new CDrawOleObj;
    doc->AddDrawObject(loaded, 0);
    ASSERT_EQ(archive_bytes::archiveFailure(record, [&](CArchive& ar) {
                  ar.m_pDocument = doc;
                  loaded->Serialize(ar);
              }),
              -1);
    ASSERT_NE(loaded->m_pClientItem, nullptr);
    EXPECT_EQ(loaded->m_pClientItem->m_lpObject, nullptr);
    EXPECT_EQ(loaded->FindMethod("enableGrid"), nullptr);
    EXPECT_EQ(archive_bytes::stored([&](CArchive& ar) {
                  ar.m_pDocument = doc;
                  loaded->Serialize(ar);
              }),
              record);
}

// A white picture to draw objects into, on screen or as a printer's page.
class Picture {
public:
    // The bitmap is made to match the screen's DC because a new memory DC holds a one-bit bitmap,
    // and one made to match it would be monochrome.
    Picture(int width, int height, bool printing) : m_dc(CreateCompatibleDC(nullptr)) {
        HDC screen = GetDC(nullptr);
        m_bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        m_old = SelectObject(m_dc, m_bitmap);
        PatBlt(m_dc, 0, 0, width, height, WHITENESS);
        m_cdc.Attach(m_dc);
        m_cdc.m_bPrinting = printing ? TRUE : FALSE;
    }
    // The order matters: the CDC lets go of the handle first, or its destructor would delete the
    // DC a second time, and the old bitmap goes back in before ours is deleted, since a bitmap
    // still selected into a DC cannot be.
    ~Picture() {
        m_cdc.Detach();
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    // A copy would release the same handles twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    CDC* dc() { return &m_cdc; }
    QImage image() const { return gdi::imageOfBitmap(m_bitmap); }

private:
    HDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    CDC m_cdc;
};

TEST_F(EmbeddedControlTest, PrintingDrawsTheControlWithoutTracker) {
    CDrawOleObj* object = AddObject(CRect(20, 20, 120, 100));
    Picture inactive(160, 120, false);
    object->Draw(inactive.dc());
    object->m_pClientItem->DoVerb(OLEIVERB_UIACTIVATE, view);
    // Without this the comparison of the printed picture with the inactive one would prove
    // nothing, as an object that failed to activate looks the same in both.
    ASSERT_EQ(object->m_pClientItem->GetItemState(), COleClientItem::activeUIState);
    Picture printed(160, 120, true);
    object->Draw(printed.dc());
    Picture onScreen(160, 120, false);
    object->Draw(onScreen.dc());
    // The UI-active control is hatched on screen only; printed it looks as it does inactive.
    EXPECT_EQ(printed.image(), inactive.image());
    EXPECT_NE(onScreen.image(), printed.image());
}

TEST_F(EmbeddedControlTest, MovingResetsTheItemRectanglesOfAnActiveItemOnly) {
    CDrawOleObj* object = AddObject(CRect(20, -20, 220, -170));
    doc->SetModifiedFlag(FALSE);
    object->MoveItemTo(CRect(20, -20, 220, -170), view);
    EXPECT_FALSE(doc->IsModified());   // the same place: nothing happens

    object->MoveItemTo(CRect(40, -40, 240, -190), view);
    EXPECT_EQ(object->GetPosition(), CRect(40, -40, 240, -190));
    EXPECT_TRUE(doc->IsModified());
    // Moving an item that is not active leaves it in the loaded state; there is no window to
    // place.
    EXPECT_EQ(object->m_pClientItem->GetItemState(), COleClientItem::loadedState);

    object->m_pClientItem->DoVerb(OLEIVERB_INPLACEACTIVATE, view);
    CWnd* window = object->m_pClientItem->GetInPlaceWindow();
    ASSERT_NE(window, nullptr);
    const CRect target(100, -60, 300, -210);
    object->MoveItemTo(target, view);
    CRect placed;
    // The window's rectangle comes in screen coordinates, so it is converted to the view's client
    // area before it is compared with the target, which PageToWindow converts from page
    // coordinates.
    window->GetWindowRect(&placed);
    view->ScreenToClient(&placed);
    EXPECT_EQ(placed, view->PageToWindow(target));
}

TEST_F(EmbeddedControlTest, GridCommandTurnsTheGridOverAndModifiesTheDocument) {
    CDrawOleObj* object = AddObject();
    // The command works on the view's selection. IsSelected is asked with the item, not the
    // object, and must still recognise it.
    view->Select(object, false);
    EXPECT_TRUE(view->IsSelected(object->m_pClientItem));
    // The grid starts off, so the first command sends 1 and the second 0.
    for (const double expected : {1.0, 0.0}) {
        SCOPED_TRACE(expected);
        // Cleared in both passes, so that each command has to set it itself. Calling EnableGrid
        // directly leaves the flag alone; it is the command that marks the document.
        doc->SetModifiedFlag(FALSE);
        CRecordingCtrl::s_calls.clear();
        view->SendMessage(WM_COMMAND, CLumetraView::kGridToggle, 0);
        // The command's update handler may ask first; the command asks, then turns the grid over.
        const std::vector<std::string> names = CallNames();
        // The last two names are taken by iterator below, which needs at least two entries.
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
                  (std::vector<std::string>{"getHasGrid", "enableGrid"}));
        EXPECT_EQ(std::count(names.begin(), names.end(), "enableGrid"), 1);
        const RecordedCall& enabled = CRecordingCtrl::s_calls.back();
        EXPECT_EQ(enabled.types, std::vector<VARTYPE>{VT_BOOL});
        EXPECT_EQ(enabled.values, std::vector<double>{expected});
        EXPECT_TRUE(doc->IsModified());
    }
}

}  // namespace
