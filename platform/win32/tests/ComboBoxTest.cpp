// The combo box's window: a drop-down box keeps its field as its window and drops its list as a pop-up of
// its own under it; the list, its rows and its scrolling; an owner-drawn box's rows drawn by the parent;
// the edit of an editable box; opening and closing it as messages do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "win32/ComboBoxLook.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/Focus.h"
#include "win32/Paint.h"
#include "win32/ScrollBars.h"
#include "win32/VirtualKeys.h"

namespace {

constexpr int kComboId = 40;
constexpr int kComboEdit = 1001;

struct Parent {
    Parent() : hwnd(testsupport::createWindow(&handler, nullptr, WS_POPUP | WS_VISIBLE, 0, "", RECT{100, 100, 500, 400})) {}
    ~Parent() { DestroyWindow(hwnd); }

    HWND combo(DWORD style, int height = 120) {
        InitCommonControls();
        return CreateWindowEx(0, WC_COMBOBOX, "", WS_CHILD | WS_VISIBLE | style, 10, 20, 150, height, hwnd,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboId)), nullptr, nullptr);
    }

    std::vector<WORD> codes;
    std::vector<DRAWITEMSTRUCT> drawn;
    testsupport::Handler handler = [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && LOWORD(wParam) == kComboId) codes.push_back(HIWORD(wParam));
        if (message == WM_DRAWITEM) {
            drawn.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        }
        return std::nullopt;
    };
    HWND hwnd;
};

void add(HWND combo, std::initializer_list<const char*> items) {
    for (const char* item : items) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
}

RECT windowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

TEST(ComboBox, ADropDownBoxKeepsItsFieldAndDropsItsListAsAPopUpUnderIt) {
    Parent parent;
    const HWND combo = parent.combo(CBS_DROPDOWNLIST | WS_VSCROLL, 120);
    add(combo, {"D65", "D50", "A"});
    // The field is a line of the font and its frame; the rest of the height is the list's.
    const int field = win32::measureLineHeight(combo) + 8;
    const RECT box = windowRect(combo);
    EXPECT_EQ(box.bottom - box.top, field);
    // The scroll bar the box was made with is its list's.
    EXPECT_FALSE(GetWindowLong(combo, GWL_STYLE) & WS_VSCROLL);
    RECT dropped{};
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.bottom - dropped.top, 120);

    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    const HWND list = win32::detail::droppedListOf(combo);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(GetWindowLong(list, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(GetWindow(list, GW_OWNER), parent.hwnd);
    const RECT shown = windowRect(list);
    EXPECT_EQ(shown.left, box.left);
    EXPECT_EQ(shown.top, box.bottom);
    // Three rows and a pixel of frame above and below: fewer items than room make a shorter list.
    EXPECT_EQ(shown.bottom - shown.top, 3 * SendMessage(combo, CB_GETITEMHEIGHT, 0, 0) + 2);
    EXPECT_FALSE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(parent.codes, (std::vector<WORD>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST(ComboBox, AListWithMoreItemsThanRowsScrollsToItsSelectionAndByTheWheel) {
    Parent parent;
    const HWND combo = parent.combo(CBS_DROPDOWNLIST | WS_VSCROLL, 80);
    for (int i = 0; i < 20; ++i) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("Item " + std::to_string(i)).c_str()));
    SendMessage(combo, CB_SETCURSEL, 15, 0);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    const HWND list = win32::detail::droppedListOf(combo);
    ASSERT_NE(list, nullptr);
    const int rows = static_cast<int>((80 - (win32::measureLineHeight(combo) + 8) - 2) / SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(rows, 1);
    // The selection shows as the last row.
    EXPECT_EQ(SendMessage(combo, CB_GETTOPINDEX, 0, 0), 15 - rows + 1);
    EXPECT_TRUE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
    SCROLLINFO bar;
    bar.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &bar));
    EXPECT_EQ(bar.nMax, 19);
    EXPECT_EQ(static_cast<int>(bar.nPage), rows);
    EXPECT_EQ(bar.nPos, 15 - rows + 1);
    // A notch towards the person scrolls three rows down; the scroll bar's line up one back.
    SendMessage(list, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(SendMessage(combo, CB_GETTOPINDEX, 0, 0), std::min(15 - rows + 4, 20 - rows));
    SendMessage(list, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(SendMessage(combo, CB_GETTOPINDEX, 0, 0), 0);
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST(ComboBox, TheParentOfAnOwnerDrawnBoxDrawsEachRowOfTheDroppedList) {
    Parent parent;
    const HWND combo = parent.combo(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    add(combo, {"Red", "Green", "Blue"});
    for (int i = 0; i < 3; ++i) SendMessage(combo, CB_SETITEMDATA, static_cast<WPARAM>(i), 0x100 + i);
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    const HWND list = win32::detail::droppedListOf(combo);
    ASSERT_NE(list, nullptr);
    parent.drawn.clear();
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    ASSERT_EQ(parent.drawn.size(), 3u);
    const int height = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    for (UINT i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const DRAWITEMSTRUCT& item = parent.drawn[i];
        EXPECT_EQ(item.CtlType, ODT_COMBOBOX);
        EXPECT_EQ(item.CtlID, static_cast<UINT>(kComboId));
        EXPECT_EQ(item.hwndItem, combo);
        EXPECT_EQ(item.itemID, i);
        EXPECT_EQ(item.itemData, 0x100 + i);
        // The selected item is the highlighted row; rows lie one under the other from the top of the list's
        // client area (its border is its window frame, as on Windows).
        EXPECT_EQ((item.itemState & ODS_SELECTED) != 0, i == 1);
        EXPECT_EQ(item.rcItem.top, static_cast<LONG>(i) * height);
    }
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST(ComboBox, AnEditableBoxTypesIntoItsEditAndTellsItsParent) {
    Parent parent;
    const HWND combo = parent.combo(CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_UPPERCASE);
    add(combo, {"SAMPLE $N"});
    const HWND edit = GetDlgItem(combo, kComboEdit);
    ASSERT_NE(edit, nullptr);
    SetFocus(combo);
    // The focus goes on to the edit; the box tells of it once.
    EXPECT_EQ(GetFocus(), edit);
    for (char ch : std::string("ab")) SendMessage(combo, WM_CHAR, static_cast<WPARAM>(ch), 1);
    char text[32] = {};
    GetWindowText(combo, text, sizeof text);
    EXPECT_STREQ(text, "AB");
    // Setting the text, or choosing an item, is not the person's typing.
    SetWindowText(combo, "x");
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    GetWindowText(combo, text, sizeof text);
    EXPECT_STREQ(text, "SAMPLE $N");
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 9u);
    SetFocus(parent.hwnd);
    EXPECT_EQ(parent.codes, (std::vector<WORD>{CBN_SETFOCUS, CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_EDITUPDATE,
                                               CBN_EDITCHANGE, CBN_KILLFOCUS}));
}

TEST(ComboBox, LosingTheFocusClosesTheOpenListAndKeepsItsSelection) {
    Parent parent;
    const HWND combo = parent.combo(CBS_DROPDOWNLIST);
    add(combo, {"D65", "D50"});
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    SetFocus(combo);
    SendMessage(combo, WM_KEYDOWN, VK_F4, 1);
    SendMessage(combo, WM_KEYDOWN, VK_DOWN, 1);
    // As a handler of the choice does when it shows a message box: the choice stands, and is not told again.
    SetFocus(parent.hwnd);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(parent.codes, (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDCANCEL,
                                               CBN_CLOSEUP, CBN_KILLFOCUS}));
}

}  // namespace
