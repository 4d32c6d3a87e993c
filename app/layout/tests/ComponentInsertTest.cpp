// The component tool inserts the control of the object toolbar's current entry where it was dragged: the
// class of the drawing object by INTFID, the colour plot's defaults by COLORID, and nothing at all for a
// ProgID the program does not know.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "CDrawObjToolBar.h"
#include "CDrawOleCrm2Obj.h"
#include "CDrawOleCrmDiffObj.h"
#include "CDrawOleStatisticObj.h"
#include "CDrawTool.h"
#include "DataPushTestSupport.h"
#include "win32/MouseKeys.h"

namespace {

namespace fs = std::filesystem;
using layout_test::CPushRecorder;
using layout_test::PushedCall;

// Runs the component tool end to end: a toolbar is built from a component list written for the
// test, an entry is chosen by its command, and mouse messages to the view do the drag. The tests
// then read what arrived on sheet 0 and which calls the recording control received.
class ComponentInsertTest : public layout_test::DataPushTest {
protected:
    void SetUp() override {
        DataPushTest::SetUp();
        const fs::path folder = Home() / "components";
        fs::create_directories(folder);
        // Section COM-n becomes entry n-1, the index Insert takes. COM-2 spells its ProgID in
        // lower case and is still expected to yield a control, so the lookup must ignore case.
        std::ofstream(folder / "COMDEF.INI") << "[COM-1]\nPROGID=LUMETRATEST.PointRecorder.1\nCOLORID=1300\nINTFID=10\n"
                                                "[COM-2]\nPROGID=lumetratest.pointrecorder.1\nCOLORID=-1100\nINTFID=3\n"
                                                "[COM-3]\nPROGID=NOBODY.Unregistered.1\nCOLORID=0\nINTFID=1\n"
                                                "[COM-4]\nPROGID=LUMETRATEST.PointRecorder.1\nCOLORID=1300\nINTFID=12\n"
                                                "[COM-5]\nPROGID=LUMETRATEST.TrendRecorder.1\nCOLORID=11002\nINTFID=9\n";
        toolBar = std::make_unique<CDrawObjToolBar>(folder.c_str());
        // Constructing the bar has to be enough to make it the main one; no other step here hands
        // it to the view.
        ASSERT_EQ(CDrawObjToolBar::GetMainToolBar(), toolBar.get());
        // The chosen tool is static and outlives a test, so it is reset both here and in TearDown.
        CDrawTool::s_currentShape = CDrawTool::kSelect;
        doc->GetSerializeData().SetEditMode(true);
    }
    void TearDown() override {
        CDrawTool::s_currentShape = CDrawTool::kSelect;
        // The bar goes before the base fixture is taken down. Left to the member's destructor, it
        // would outlive that.
        toolBar.reset();
        DataPushTest::TearDown();
    }
    void Mouse(UINT message, CPoint page, UINT flags) {
        // Positions in the tests are page coordinates, with y negative down the page, while mouse
        // messages carry window coordinates.
        const CPoint point = view->PageToWindow(page);
        view->SendMessage(message, flags, MAKELPARAM(point.x, point.y));
    }
    // The entry's component dragged, by default from the bottom right to the top left of the rectangle.
    void Insert(int entry, CPoint from = CPoint(600, -500), CPoint to = CPoint(300, -200)) {
        // An ASSERT in this helper leaves the helper alone, not the calling test, which goes on
        // with its own checks.
        view->SendMessage(WM_COMMAND, CDrawObjToolBar::kFirstCommand + static_cast<UINT>(entry), 0);
        ASSERT_EQ(CDrawTool::s_currentShape, CDrawTool::kComponent);
        // Cleared after the tool is chosen, so that the record holds the calls of this drag alone
        // and a test can expect exactly one of a kind.
        CPushRecorder::s_calls.clear();
        Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2), MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, to, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, to, 0);
    }
    std::vector<CDrawObj*> Page() {
        std::vector<CDrawObj*> items;
        DrawObjList& list = doc->GetSheetObjects(0);
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) items.push_back(list.GetNext(pos));
        return items;
    }

    std::unique_ptr<CDrawObjToolBar> toolBar;
};

// The rows run on one page, so each compares with the object count taken just before its own
// insert. Entry 0 is inserted three times, each time to check another set-up call.
TEST_F(ComponentInsertTest, TheEntryDecidesTheObjectAndItsSetUp) {
    struct Case {
        int entry;
        const std::type_info& type;
        int kind;
        const char* call;  // a call the set-up sends
        std::vector<double> values;
    };
    const Case cases[] = {
        {0, typeid(CDrawOleCrm2Obj), 10, "setDecimalDigit", {2, 4}},
        {0, typeid(CDrawOleCrm2Obj), 10, "setTemplateNo", {1}},
        {0, typeid(CDrawOleCrm2Obj), 10, "setFstDefaultVal", {0, 100, 50, 25}},
        {1, typeid(CDrawOleCrmDiffObj), 3, "setLabMode", {1}},  // true
        {3, typeid(CDrawOleObj), 0, nullptr, {}},                // an INTFID no class has
        {4, typeid(CDrawOleStatisticObj), 9, "enableStatisticalOnly", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(c.call != nullptr ? c.call : "");
        const std::size_t count = Page().size();
        Insert(c.entry);
        ASSERT_EQ(Page().size(), count + 1);
        CDrawObj* made = Page().back();
        // Compares the exact class: a cast to CDrawOleObj would also accept the derived classes,
        // and the row for INTFID 12 wants the plain one.
        EXPECT_EQ(typeid(*made), c.type);
        EXPECT_EQ(made->GetKind(), c.kind);
        // Upright whatever way it was dragged: left <= right, top >= bottom.
        EXPECT_EQ(made->GetPosition(), CRect(300, -200, 600, -500));
        // After a successful insert the new object alone is selected and the tool falls back to
        // selecting, so Insert has to send the command anew each time.
        EXPECT_EQ(view->GetSelection().GetCount(), 1);
        EXPECT_EQ(view->GetSelection().GetHead(), made);
        EXPECT_EQ(CDrawTool::s_currentShape, CDrawTool::kSelect);
        auto* embedded = dynamic_cast<CDrawOleObj*>(made);
        ASSERT_NE(embedded, nullptr);
        EXPECT_NE(embedded->m_pClientItem->GetControlDispatch(), nullptr);
        if (c.call == nullptr) continue;
        const auto calls = Calls(c.call);
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls[0]->values, c.values);
    }
}

TEST_F(ComponentInsertTest, EveryDragDirectionGivesAnUprightObject) {
    const CPoint corners[] = {{300, -200}, {600, -200}, {600, -500}, {300, -500}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The corners go round the rectangle, so two steps on is the opposite one: for i = 1 the
        // drag runs from (600, -200) to (300, -500).
        Insert(3, corners[i], corners[(i + 2) % 4]);
        EXPECT_EQ(Page().back()->GetPosition(), CRect(300, -200, 600, -500));
    }
}

TEST_F(ComponentInsertTest, ThePlotDefaultsOfTheChromaticityItem) {
    Insert(0);
    const auto calls = Calls("setScdTrdDefaultVal");
    ASSERT_EQ(calls.size(), 1U);
    // The F suffixes matter: the values are compared exactly, and 0.45F widened to double is not
    // 0.45.
    const std::vector<double> expected{0.45F, 0.45F, 0.45F, 0.225F, 0.1125F};
    EXPECT_EQ(calls[0]->values, expected);
    EXPECT_EQ(Page().back()->GetItemId(), 1300);
}

// The page is compared pointer by pointer, so a replaced object would show as well as an added
// one. The component tool staying current is the difference from a successful insert.
TEST_F(ComponentInsertTest, AnUnknownProgIdLeavesThePageAsItWasAndTheToolCurrent) {
    const std::vector<CDrawObj*> before = Page();
    Insert(2);
    EXPECT_EQ(Page(), before);
    EXPECT_TRUE(view->GetSelection().IsEmpty());
    EXPECT_EQ(CDrawTool::s_currentShape, CDrawTool::kComponent);
    EXPECT_TRUE(CPushRecorder::s_calls.empty());
}

}  // namespace
