// Copy, cut and paste in a layout view: pasted copies move 10 units right and 10 down per paste since the
// last copy and their controls answer calls; damaged "Lumetra" data adds nothing, not even the controls it
// had read; with the list panel focused the commands reach the list's data, never the layout (Copy puts the
// list's cells on the clipboard as text); outside edit mode Copy puts the control's picture on the clipboard.

#include <cstdio>
#include <filesystem>
#include <string>

#include "CBaseData.h"
#include "CDrawRect.h"
#include "EmbeddedControlTestSupport.h"
#include "LayoutPicture.h"
#include "ListManagerTestSupport.h"
#include "ProgramOutput.h"
#include "ZovSpectralGraphIds.h"
#include "gdi/ClipboardPictures.h"
#include "mfc/AfxRes.h"
#include "mfc/CArchive.h"
#include "mfc/CCmdUI.h"
#include "win32/Clipboard.h"

namespace {

using layout_test::CRecordingCtrl;
using model_test::Bytes;

class LayoutClipboardTest : public layout_test::EmbeddedControlTest {
protected:
    void SetUp() override {
        EmbeddedControlTest::SetUp();
        doc->GetSerializeData().SetEditMode(true);
        PutOnClipboard(0, {});
    }
    void Send(UINT command) { view->SendMessage(WM_COMMAND, command); }
    DrawObjList& Page() { return doc->GetSheetObjects(0); }
    static bool Offered(UINT format) { return ::IsClipboardFormatAvailable(format) != FALSE; }
    // Empties the clipboard, then puts the bytes there under the format (none for format 0).
    static void PutOnClipboard(UINT format, const Bytes& bytes) {
        ASSERT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        if (format != 0) {
            HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
            std::copy(bytes.begin(), bytes.end(), static_cast<BYTE*>(::GlobalLock(block)));
            ::GlobalUnlock(block);
            ::SetClipboardData(format, block);
        }
        ::CloseClipboard();
    }
    static Bytes ClipboardBytes(UINT format) {
        Bytes bytes;
        if (!::OpenClipboard(nullptr)) return bytes;
        if (HANDLE block = ::GetClipboardData(format)) {
            const auto* data = static_cast<const BYTE*>(::GlobalLock(block));
            bytes.assign(data, data + ::GlobalSize(block));
            ::GlobalUnlock(block);
        }
        ::CloseClipboard();
        return bytes;
    }
    int ItemCount() const {
        int count = 0;
        for (POSITION pos = doc->GetStartPosition(); pos != nullptr; doc->GetNextItem(pos)) ++count;
        return count;
    }
};

TEST_F(LayoutClipboardTest, EachPasteAfterACopyLandsTenUnitsFurtherAndACopyStartsAgain) {
    auto* rect = new CDrawRect(CRect(100, -100, 200, -150));
    doc->AddDrawObject(rect, 0);
    CDrawOleObj* control = AddObject(CRect(300, -100, 500, -250));
    view->Select(rect, false);
    view->Select(control, true);
    Send(CLumetraView::kEditCopy);
    ASSERT_TRUE(Offered(CLumetraView::GetClipboardFormat()));

    // The offsets of the first, second and third paste.
    const CSize offsets[] = {{10, -10}, {20, -20}, {30, -30}};
    for (const CSize& offset : offsets) {
        SCOPED_TRACE(offset.cx);
        Send(CLumetraView::kEditPaste);
        DrawObjList& selection = view->GetSelection();
        ASSERT_EQ(selection.GetCount(), 2);
        CDrawObj* pastedRect = selection.GetHead();
        auto* pastedControl = dynamic_cast<CDrawOleObj*>(selection.GetTail());
        ASSERT_NE(pastedControl, nullptr);
        EXPECT_EQ(pastedRect->GetPosition(), CRect(100 + offset.cx, -100 + offset.cy, 200 + offset.cx, -150 + offset.cy));
        EXPECT_EQ(pastedControl->GetPosition(), CRect(300 + offset.cx, -100 + offset.cy, 500 + offset.cx, -250 + offset.cy));
        // A control of its own, described and answering calls by name.
        ASSERT_NE(pastedControl->m_pClientItem, control->m_pClientItem);
        CRecordingCtrl::s_calls.clear();
        pastedControl->EnableGrid(TRUE);
        EXPECT_EQ(CallNames(), std::vector<std::string>{"enableGrid"});
    }
    EXPECT_EQ(Page().GetCount(), 8);
    EXPECT_TRUE(doc->IsModified());

    view->Select(rect, false);
    Send(CLumetraView::kEditCopy);
    Send(CLumetraView::kEditPaste);
    ASSERT_EQ(view->GetSelection().GetCount(), 1);
    EXPECT_EQ(view->GetSelection().GetHead()->GetPosition(), CRect(110, -110, 210, -160));
}

TEST_F(LayoutClipboardTest, DamagedLumetraDataAddsNothing) {
    AddObject();
    view->Select(Page().GetHead(), false);
    Send(CLumetraView::kEditCopy);
    Bytes cutShort = ClipboardBytes(CLumetraView::GetClipboardFormat());
    ASSERT_GE(cutShort.size(), 2u);
    // The count says two objects, the data hold one: the second is missing after a control was read.
    cutShort[0] = 2;
    struct Case {
        const char* what;
        Bytes data;
    };
    CBaseData otherClass;
    const Case cases[] = {
        {"an object of another class", model_test::stored([&](CArchive& ar) {
             ar.WriteCount(1);
             ar.WriteObject(&otherClass);
         })},
        {"5000 objects", model_test::stored([](CArchive& ar) { ar.WriteCount(5000); })},
        {"cut short after a control", cutShort},
    };
    const int items = ItemCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutOnClipboard(CLumetraView::GetClipboardFormat(), c.data);
        person.shown.clear();
        Send(CLumetraView::kEditPaste);
        EXPECT_EQ(Page().GetCount(), 1);
        EXPECT_TRUE(view->GetSelection().IsEmpty());
        EXPECT_EQ(ItemCount(), items);
        EXPECT_EQ(person.shown.size(), 1u) << "the failure is reported";
    }
}

TEST_F(LayoutClipboardTest, WithTheListPanelFocusedTheEditCommandsLeaveTheLayoutAlone) {
    auto* rect = new CDrawRect(CRect(100, -100, 200, -150));
    doc->AddDrawObject(rect, 0);
    view->Select(rect, false);
    Send(CLumetraView::kEditCopy);
    CListManager& lists = doc->GetListManager();
    lists.SetCurrentList(CListManager::kNoList, 1);
    for (const char* sample : {"first", "second"}) list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, sample);
    doc->SelectRows({1}, false);
    ASSERT_TRUE(doc->HasSelectedItems());
    main->SetListFocus(1);

    struct Case {
        UINT command;
        int copyFlag;   // of the data transfer afterwards; -1: none
    };
    const Case cases[] = {
        {CLumetraView::kEditCut, 0},
        {CLumetraView::kEditPaste, -1},
        {CLumetraView::kEditDelete, -1},
        {CLumetraView::kEditCopy, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        app->ClearDataTransfer();
        Send(c.command);
        EXPECT_EQ(Page().GetCount(), 1);
        ASSERT_EQ(view->GetSelection().GetCount(), 1);
        EXPECT_EQ(view->GetSelection().GetHead(), rect);
        if (c.copyFlag >= 0) {
            EXPECT_EQ(app->GetDataTransfer().m_pSourceDocument, doc);
            EXPECT_EQ(app->GetDataTransfer().m_copyFlag, c.copyFlag);
        }
        // The layout's own copy on the clipboard stays until Copy puts the list's cells there as text.
        EXPECT_EQ(Offered(CLumetraView::GetClipboardFormat()), c.command != CLumetraView::kEditCopy);
    }
    EXPECT_TRUE(Offered(CF_TEXT));
}

// Select All selects the layout's objects in edit mode; where it would select nothing it is greyed.
TEST_F(LayoutClipboardTest, SelectAllIsOfferedOnlyInTheLayoutsEditMode) {
    struct Probe : CCmdUI {
        void Enable(BOOL on) override { enabled = on; }
        BOOL enabled = TRUE;
    };
    doc->AddDrawObject(new CDrawRect(CRect(100, -100, 200, -150)), 0);
    struct Case {
        const char* what;
        int listFocus;
        bool editMode;
        bool offered;
    };
    const Case cases[] = {
        {"the layout in edit mode", 0, true, true},
        {"the list panel focused", 1, true, false},
        {"the layout outside edit mode", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main->SetListFocus(c.listFocus);
        doc->GetSerializeData().SetEditMode(c.editMode);
        Probe probe;
        probe.m_nID = ID_EDIT_SELECT_ALL;
        probe.DoUpdate(view, FALSE);
        EXPECT_EQ(probe.enabled != FALSE, c.offered);
    }
}

TEST_F(LayoutClipboardTest, CopyOutsideEditModeGivesTheControlsPictureAndNoLayoutData) {
    auto* graph = new CDrawOleObj(CRect(100, -100, 400, -300));
    graph->m_pClientItem = new CDrawItem(doc, graph);
    ASSERT_TRUE(graph->m_pClientItem->CreateNewItem(zovspectralgraph::CLSID_ZovSpectralGraph));
    graph->m_pClientItem->ReadTypeInfo();
    doc->AddDrawObject(graph, 0);
    // The graph copies what it drew last.
    ASSERT_TRUE(LayoutPicture(*doc, 0, 96, (Home() / "graph.png").string()));
    view->Select(graph, false);
    Send(CLumetraView::kEditCopy);
    ASSERT_TRUE(Offered(CLumetraView::GetClipboardFormat()));

    doc->GetSerializeData().SetEditMode(false);
    Send(CLumetraView::kEditCopy);
    EXPECT_FALSE(Offered(CLumetraView::GetClipboardFormat()));
    ASSERT_TRUE(Offered(CF_DIB));
    const std::string bmp = (Home() / "copied.bmp").string();
    ASSERT_TRUE(::OpenClipboard(nullptr));
    const bool saved = gdi::saveDibFile(::GetClipboardData(CF_DIB), bmp);
    ::CloseClipboard();
    ASSERT_TRUE(saved);
    const std::string identified = testing_support::ProgramOutput("identify -format '%m %w %h' '" + bmp + "'");
    int width = 0;
    int height = 0;
    ASSERT_EQ(std::sscanf(identified.c_str(), "BMP %d %d", &width, &height), 2) << identified;
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
}

}  // namespace
