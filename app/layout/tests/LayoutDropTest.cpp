// Drops onto a layout page: an embedded control's item data becomes a new object at the snapped drop point
// with the dragged size, whose control answers calls by name at once; the key state chooses the effect and
// Ctrl+Shift draws no feedback and cannot drop; any other data, a control the program does not have, a
// damaged block and the layout outside edit mode are refused.

#include <string>

#include "com/ui/COleDataSource.h"
#include "com/ui/OleDragSession.h"
#include "EmbeddedControlTestSupport.h"
#include "com/Guid.h"
#include "mfc/CArchive.h"
#include "win32/MouseKeys.h"

namespace {

using layout_test::CRecordingCtrl;
using model_test::Bytes;
using model_test::hex;
using model_test::operator+;

// One inch wide and half an inch high.
constexpr LONG kExtentWidth = 2540;
constexpr LONG kExtentHeight = 1270;

class LayoutDropTest : public layout_test::EmbeddedControlTest {
protected:
    void SetUp() override {
        EmbeddedControlTest::SetUp();
        doc->GetSerializeData().SetEditMode(true);
        CDrawOleObj* dragged = AddObject();
        dragged->m_pClientItem->SetExtent(CSize(kExtentWidth, kExtentHeight));
        dragged->m_pClientItem->GetClipboardData(&source);
        CRecordingCtrl::s_calls.clear();
    }
    // A point of the view's window in screen coordinates.
    POINT Screen(CPoint client) const {
        view->ClientToScreen(&client);
        return client;
    }
    DrawObjList& Page() { return doc->GetSheetObjects(0); }
    // Data offering one global block of the format.
    static void Offer(COleDataSource& data, CLIPFORMAT format, const Bytes& bytes) {
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        std::copy(bytes.begin(), bytes.end(), static_cast<BYTE*>(::GlobalLock(block)));
        ::GlobalUnlock(block);
        data.CacheGlobalData(format, block);
    }

    COleDataSource source;
};

TEST_F(LayoutDropTest, AControlsItemDataBecomesAnObjectThatAnswersCallsByName) {
    const CPoint at(200, 150);
    com::OleDragSession drag(source);
    EXPECT_EQ(drag.enter(view->m_hWnd, Screen(at), 0), DROPEFFECT_MOVE);
    EXPECT_TRUE(view->IsDragFeedbackShown());
    EXPECT_EQ(drag.drop(Screen(at), 0), DROPEFFECT_MOVE);
    EXPECT_FALSE(view->IsDragFeedbackShown());

    ASSERT_EQ(Page().GetCount(), 2);
    auto* dropped = dynamic_cast<CDrawOleObj*>(Page().GetTail());
    ASSERT_NE(dropped, nullptr);
    ASSERT_NE(dropped->m_pClientItem, nullptr);
    EXPECT_NE(dropped->m_pClientItem, dynamic_cast<CDrawOleObj*>(Page().GetHead())->m_pClientItem);
    // The grab offset is 0: the object's top left at the snapped point, one inch wide and half an inch
    // down from there (100 and 50 units).
    const CPoint p = view->WindowToPage(at);
    EXPECT_EQ(dropped->GetPosition(), CRect(p.x, p.y, p.x + 100, p.y - 50));
    ASSERT_EQ(view->GetSelection().GetCount(), 1);
    EXPECT_EQ(view->GetSelection().GetHead(), dropped);
    EXPECT_TRUE(doc->IsModified());
    dropped->EnableGrid(TRUE);
    EXPECT_EQ(CallNames(), std::vector<std::string>{"enableGrid"});
}

TEST_F(LayoutDropTest, TheKeysChooseTheEffectAndCtrlShiftCannotDrop) {
    struct Case {
        const char* keys;
        DWORD state;
        DROPEFFECT effect;
        bool feedback;
    };
    const Case cases[] = {
        {"none", 0, DROPEFFECT_MOVE, true},
        {"Ctrl", MK_CONTROL, DROPEFFECT_COPY, true},
        {"Ctrl+Shift", MK_CONTROL | MK_SHIFT, DROPEFFECT_NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        com::OleDragSession drag(source);
        EXPECT_EQ(drag.enter(view->m_hWnd, Screen(CPoint(100, 100)), c.state), c.effect);
        EXPECT_EQ(view->IsDragFeedbackShown(), c.feedback);
        EXPECT_EQ(drag.move(Screen(CPoint(140, 120)), c.state), c.effect);
        EXPECT_EQ(view->IsDragFeedbackShown(), c.feedback);
        if (c.effect == DROPEFFECT_NONE) {
            EXPECT_EQ(drag.drop(Screen(CPoint(140, 120)), c.state), DROPEFFECT_NONE);
        } else {
            drag.leave();
        }
        EXPECT_FALSE(view->IsDragFeedbackShown());
        EXPECT_EQ(Page().GetCount(), 1);
    }
}

TEST_F(LayoutDropTest, OtherDataAndControlsTheProgramDoesNotHaveAreRefused) {
    CLIPFORMAT item = CDrawItem::GetItemClipboardFormat();
    // The item block's head: "LMCI", version 1, then the class id (little-endian fields) and the rest.
    const Bytes unknownClass = hex("4C4D4349 0100") + hex("78563412 3412 7856 0102030405060708") + hex("00000000 00000000 00000000");
    struct Case {
        const char* what;
        CLIPFORMAT format;
        Bytes data;
    };
    const Case cases[] = {
        {"text", static_cast<CLIPFORMAT>(CF_TEXT), hex("48692100")},
        {"a control the program does not have", item, unknownClass},
        {"no item block", item, hex("D0CF11E0 A1B11AE1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COleDataSource data;
        Offer(data, c.format, c.data);
        com::OleDragSession drag(data);
        EXPECT_EQ(drag.enter(view->m_hWnd, Screen(CPoint(100, 100)), 0), DROPEFFECT_NONE);
        EXPECT_FALSE(view->IsDragFeedbackShown());
        EXPECT_EQ(drag.drop(Screen(CPoint(100, 100)), 0), DROPEFFECT_NONE);
        EXPECT_EQ(Page().GetCount(), 1);
    }
    // Outside edit mode the layout takes nothing, not even a control it has.
    doc->GetSerializeData().SetEditMode(false);
    com::OleDragSession drag(source);
    EXPECT_EQ(drag.enter(view->m_hWnd, Screen(CPoint(100, 100)), 0), DROPEFFECT_NONE);
    EXPECT_EQ(drag.drop(Screen(CPoint(100, 100)), 0), DROPEFFECT_NONE);
    EXPECT_EQ(Page().GetCount(), 1);
}

TEST_F(LayoutDropTest, AControlThatCannotBeMadeFromItsDataIsReportedAndNothingAdded) {
    // A registered control's block whose stream claims 2 MiB.
    const Bytes head = model_test::stored([](CArchive& ar) {
        ar.Write(CDrawItem::kBlockMarker, sizeof CDrawItem::kBlockMarker);
        ar << CDrawItem::kBlockVersion;
        const CLSID clsid = layout_test::CLSID_RecordingCtrl;
        ar << static_cast<DWORD>(clsid.Data1) << clsid.Data2 << clsid.Data3;
        ar.Write(clsid.Data4, sizeof clsid.Data4);
        ar << static_cast<LONG>(kExtentWidth) << static_cast<LONG>(kExtentHeight) << static_cast<DWORD>(2u << 20);
    });
    COleDataSource data;
    Offer(data, CDrawItem::GetItemClipboardFormat(), head);
    com::OleDragSession drag(data);
    ASSERT_EQ(drag.enter(view->m_hWnd, Screen(CPoint(100, 100)), 0), DROPEFFECT_MOVE);
    person.shown.clear();
    drag.drop(Screen(CPoint(100, 100)), 0);
    EXPECT_EQ(person.shown, std::vector<UINT>{CLumetraView::kDropFailedMessage});
    EXPECT_EQ(Page().GetCount(), 1);
    EXPECT_TRUE(view->GetSelection().IsEmpty());
}

}  // namespace
