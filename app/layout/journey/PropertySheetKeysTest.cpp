// The program's property sheets worked from the keyboard: Ctrl+Tab and Ctrl+PgDn turn to the next page,
// Ctrl+Shift+Tab and Ctrl+PgUp to the one before, round from the last page to the first and back; Left and
// Right on the tab strip with the focus move along the row and stop at its ends; a page whose data do not
// pass keeps the page and the focus, as a click on another tab does. The Settings menu's entries of the
// component list each have an underlined letter of their own.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CDrawObj.h"
#include "CDrawObjToolBar.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CLumetraApp.h"
#include "Varo30Session.h"
#include "mfc/AfxRes.h"
#include "mfc/CPropertySheet.h"
#include "ui/MenuTracking.h"
#include "ui/PersonInput.h"
#include "win32/CommonControls.h"
#include "win32/Focus.h"
#include "win32/Menus.h"
#include "win32/VirtualKeys.h"

// The file's own names stay inside this namespace.
namespace property_sheet_keys_test_file {

namespace {

using layout_journey::Varo30Session;

constexpr UINT kFileNew = 57600;
constexpr UINT kOptions = 10507;
constexpr UINT kScreenSettings = 10505;
constexpr int kSheet = 0;
constexpr UINT kDocumentMenu = 10000;
constexpr int kSettingsMenu = 5;

// A page's data that do not pass: the control and what is typed into it, after ticking `tick` (0: none).
struct Invalid {
    int page = -1;
    int tick = 0;
    int control = 0;
    const char* text = "";
};

struct SheetCase {
    const char* name;
    UINT operatorId;         // the sheet's caption string, 0 for a caption given as text
    UINT command;            // a command of the main window that opens it, or
    const char* component;   // the component list entry whose object opens it
    Invalid invalid;
};

const SheetCase kSheets[] = {
    {"Options", 11781, kOptions, nullptr, {1, 5308, 5311, "500"}},  // auto-save minutes run 1 to 120
    {"Screen Settings", 12152, kScreenSettings, nullptr, {}},
    {"spectral graph", 1000, 0, "Spectral &Graph", {}},
    {"reflectance graph", 1000, 0, "&Reflectance Graph", {2, 0, 213, "400"}},  // the data axis stops at 300
    {"chromaticity diagram", 0, 0, "Chro&maticity Diagram", {}},
    {"trend graph", 1000, 0, "Tre&nd Graph", {}},
    {"line graph", 201, 0, "&Line Graph", {}},
};

CPropertySheet* SheetOf(HWND sheet) { return dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(sheet)); }

// The page shown, -1 when the tab strip and the sheet disagree about it.
int ShownPage(HWND sheet) {
    CPropertySheet* object = SheetOf(sheet);
    if (object == nullptr || object->GetTabControl() == nullptr) return -2;
    const int tab = object->GetTabControl()->GetCurSel();
    return tab == object->GetActiveIndex() ? tab : -1;
}

class PropertySheetKeys : public Varo30Session {
protected:
    void SetUp() override {
        Varo30Session::SetUp();
        app->m_pMainWnd->SendMessage(WM_COMMAND, kFileNew, 0);
        m_doc = ActiveDocument();
        ASSERT_NE(m_doc, nullptr);
        for (POSITION pos = m_doc->GetFirstViewPosition(); pos != nullptr;) {
            auto* view = dynamic_cast<CLumetraView*>(m_doc->GetNextView(pos));
            if (view != nullptr && view->GetPageIndex() == kSheet) m_view = view;
        }
        ASSERT_NE(m_view, nullptr);
    }

    void Open(const SheetCase& c) {
        if (c.command != 0) {
            app->m_pMainWnd->SendMessage(WM_COMMAND, c.command, 0);
            return;
        }
        m_doc->GetSerializeData().SetEditMode(true);
        layout_journey::InsertComponent(*m_view, c.component, CRect(50, -400, 450, -700));
        if (HasFatalFailure()) return;
        CDrawObj* object = m_doc->GetSheetObjects(kSheet).GetTail();
        ASSERT_NE(object, nullptr);
        object->OnEditProperties();
    }

    // The page shown after each step, kept by the step.
    ui::DialogScript& Note(ui::DialogScript& script, std::vector<int>& shown) {
        return script.call("note the page", [&shown](HWND sheet) {
            shown.push_back(ShownPage(sheet));
            return true;
        });
    }

    CLumetraDoc* m_doc = nullptr;
    CLumetraView* m_view = nullptr;
};

}  // namespace

TEST_F(PropertySheetKeys, TheKeysTurnThePagesOfEverySheetAsClicksDo) {
    for (const SheetCase& c : kSheets) {
        SCOPED_TRACE(c.name);
        int pages = 0;
        std::vector<int> shown;
        ui::DialogScript& script = m_person.onDialog(c.operatorId);
        script.call("count the pages", [&pages](HWND sheet) {
            pages = static_cast<int>(::SendMessage(::GetDlgItem(sheet, AFX_IDC_TAB_CONTROL), TCM_GETITEMCOUNT, 0, 0));
            return pages > 1;
        });
        script.holdKey(VK_CONTROL);
        Note(script.pressKey(VK_TAB), shown);
        Note(script.pressKey(VK_NEXT), shown);
        Note(script.pressKey(VK_PRIOR), shown);
        script.holdKey(VK_SHIFT);
        Note(script.pressKey(VK_TAB), shown);
        Note(script.pressKey(VK_TAB), shown);
        script.releaseKey(VK_SHIFT);
        Note(script.pressKey(VK_TAB), shown);
        script.releaseKey(VK_CONTROL);
        script.call("focus on the tab strip", [](HWND sheet) {
            ::SetFocus(::GetDlgItem(sheet, AFX_IDC_TAB_CONTROL));
            return true;
        });
        Note(script.pressKey(VK_RIGHT), shown);
        Note(script.pressKey(VK_LEFT), shown);
        Note(script.pressKey(VK_LEFT), shown);
        script.click(IDCANCEL);

        Open(c);

        ASSERT_GT(pages, 1);
        const int last = pages - 1;
        // Ctrl+Tab, Ctrl+PgDn, Ctrl+PgUp, Ctrl+Shift+Tab twice (round to the last page), Ctrl+Tab (on to the
        // first); Right, Left, and Left again at the row's start.
        EXPECT_EQ(shown, (std::vector<int>{1, 2 % pages, 1, 0, last, 0, 1, 0, 0}));
        EXPECT_EQ(m_person.problems(), std::vector<std::string>{});
    }
}

TEST_F(PropertySheetKeys, APageWhoseDataDoNotPassKeepsThePageAndTheFocus) {
    for (const SheetCase& c : kSheets) {
        if (c.invalid.page < 0) continue;
        SCOPED_TRACE(c.name);
        std::vector<int> shown;
        std::vector<int> focus;
        const auto noteFocus = [&focus](HWND) {
            focus.push_back(::GetDlgCtrlID(::GetFocus()));
            return true;
        };
        ui::DialogScript& script = m_person.onDialog(c.operatorId);
        script.select(AFX_IDC_TAB_CONTROL, c.invalid.page);
        if (c.invalid.tick != 0) script.tick(c.invalid.tick);
        script.setText(c.invalid.control, c.invalid.text);
        script.holdKey(VK_CONTROL);
        Note(script.pressKey(VK_NEXT), shown).call("note the focus", noteFocus);
        script.holdKey(VK_SHIFT);
        Note(script.pressKey(VK_TAB), shown).call("note the focus", noteFocus);
        script.releaseKey(VK_SHIFT);
        script.releaseKey(VK_CONTROL);
        script.call("focus on the tab strip", [](HWND sheet) {
            ::SetFocus(::GetDlgItem(sheet, AFX_IDC_TAB_CONTROL));
            return true;
        });
        Note(script.pressKey(VK_RIGHT), shown).call("note the focus", noteFocus);
        script.click(IDCANCEL);
        AfxClearMessageBoxRecords();

        Open(c);

        const int page = c.invalid.page;
        EXPECT_EQ(shown, (std::vector<int>{page, page, page}));
        EXPECT_EQ(focus, (std::vector<int>{c.invalid.control, c.invalid.control, c.invalid.control}));
        EXPECT_EQ(AfxGetMessageBoxRecords().size(), 3u) << "each refusal says why";
        EXPECT_EQ(m_person.problems(), std::vector<std::string>{});
    }
}

TEST_F(PropertySheetKeys, TheSettingsMenusComponentEntriesHaveLettersOfTheirOwn) {
    // The document's menu, whose Settings menu the entries join.
    const HMENU menu = ::LoadMenu(GetAppResourceHandle(), MAKEINTRESOURCE(kDocumentMenu));
    ASSERT_NE(menu, nullptr);
    const HMENU settings = ::GetSubMenu(menu, kSettingsMenu);
    ASSERT_NE(settings, nullptr);
    std::multiset<char> letters;
    for (int i = 0; i < ::GetMenuItemCount(settings); ++i) {
        char text[128] = {};
        ::GetMenuString(settings, static_cast<UINT>(i), text, static_cast<int>(sizeof text), MF_BYPOSITION);
        letters.insert(ui::detail::mnemonicOf(text));
    }
    ::DestroyMenu(menu);
    const CDrawObjToolBar* toolBar = CDrawObjToolBar::GetMainToolBar();
    ASSERT_NE(toolBar, nullptr);
    ASSERT_EQ(toolBar->GetEntryCount(), 10) << "the shipped component list";
    for (int i = 0; i < toolBar->GetEntryCount(); ++i) letters.insert(ui::detail::mnemonicOf(toolBar->GetMenuText(i).str()));
    for (int i = 0; i < toolBar->GetEntryCount(); ++i) {
        const std::string text = toolBar->GetMenuText(i).str();
        SCOPED_TRACE(text);
        const char letter = ui::detail::mnemonicOf(text);
        EXPECT_NE(letter, 0);
        EXPECT_EQ(letters.count(letter), 1u) << "another item of the menu has the letter " << letter;
    }
}

}  // namespace property_sheet_keys_test_file
