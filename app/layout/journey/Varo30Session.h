#pragma once
// The application started as `lumetra --script` starts it, connected to the simulated instrument playing a
// Varo-30 (a spectroradiometer), with a clock the measurement dialog's timers run on without waiting; and
// how a person inserts a control of the component list into the layout.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "AutomatedAppTestSupport.h"
#include "CDrawObjToolBar.h"
#include "CLumetraView.h"
#include "mfc/CTime.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clock.h"
#include "win32/MouseKeys.h"

namespace layout_journey {

// A menu text as the person reads it: without the marks of its underlined letter ("&&" reads "&").
inline std::string ReadMenuText(const std::string& text) {
    std::string read;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        read += text[i];
    }
    return read;
}

// The component list's entry of that menu text (as read, with or without its marks) dragged over the
// position (1/100 inch, y up) of the view's sheet, as a person inserts a control in edit mode. Fails the
// calling test when there is no such entry.
inline void InsertComponent(CLumetraView& view, const char* menuText, const CRect& position) {
    const CDrawObjToolBar* toolBar = CDrawObjToolBar::GetMainToolBar();
    ASSERT_NE(toolBar, nullptr);
    const std::string wanted = ReadMenuText(menuText);
    int entry = 0;
    while (entry < toolBar->GetEntryCount() && ReadMenuText(toolBar->GetMenuText(entry).GetString()) != wanted) ++entry;
    ASSERT_LT(entry, toolBar->GetEntryCount()) << menuText << " is not in the component list";
    view.SendMessage(WM_COMMAND, CDrawObjToolBar::kFirstCommand + static_cast<UINT>(entry), 0);
    const CPoint from = view.PageToWindow(position.TopLeft());
    const CPoint to = view.PageToWindow(position.BottomRight());
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
}

// The simulated instrument's connection dialog and its list of models.
constexpr UINT kDemoConnection = 4000;
constexpr int kDemoModels = 4001;

class Varo30Session : public shell_test::AutomatedAppTest {
protected:
    void SetUp() override {
        m_clock.setWallTime(static_cast<LONGLONG>(CTime(2026, 3, 2, 10, 15, 0).GetTime()) * 1000);
        AutomatedAppTest::SetUp();
        AfxSetOperator(&m_person);
        m_person.onDialog(kDemoConnection).selectText(kDemoModels, "Varo-30").click(IDOK);
        ASSERT_EQ(IntCall("ConnectInstrument", {shell_test::Int(0)}), -1);
    }

    // The layout view of the document's sheet; null when it has none.
    static CLumetraView* SheetView(CLumetraDoc& doc, int sheet) {
        for (POSITION pos = doc.GetFirstViewPosition(); pos != nullptr;) {
            auto* view = dynamic_cast<CLumetraView*>(doc.GetNextView(pos));
            if (view != nullptr && view->GetPageIndex() == sheet) return view;
        }
        return nullptr;
    }
    static void InsertComponent(CLumetraView& view, const char* menuText, const CRect& position) {
        layout_journey::InsertComponent(view, menuText, position);
    }

    ui::ScriptedOperator m_person;
    win32::ManualClock m_clock{100000};
    win32::ScopedClock m_useClock{m_clock};
};

}  // namespace layout_journey
