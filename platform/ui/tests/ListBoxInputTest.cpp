// A list box of several selections under a person's clicks: the caret that insertions and deletions keep on
// its item, Ctrl+clicks, double-clicks and the notifications they send.

#include <gtest/gtest.h>

#include <vector>

#include "mfc/CComboBox.h"
#include "ui/ListBoxInput.h"
#include "win32/CommonControls.h"
#include "win32/tests/WindowTestSupport.h"

namespace {

constexpr int kListId = 77;

class ListBoxInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitCommonControls();
        m_handler = [this](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_COMMAND && LOWORD(wParam) == kListId) m_codes.push_back(HIWORD(wParam));
            return std::nullopt;
        };
        m_parent = testsupport::createWindow(&m_handler, nullptr, WS_VISIBLE);
        m_hwnd = CreateWindowEx(0, WC_LISTBOX, "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_EXTENDEDSEL, 0, 0, 100,
                                100, m_parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), nullptr, nullptr);
        ASSERT_NE(m_hwnd, nullptr);
        m_list.Attach(m_hwnd);
        for (const char* text : {"a", "b", "c", "d"}) m_list.AddString(text);
    }
    void TearDown() override {
        m_list.Detach();
        DestroyWindow(m_parent);
    }

    std::vector<int> Selected() const {
        std::vector<int> indexes(static_cast<std::size_t>(m_list.GetSelCount()));
        m_list.GetSelItems(static_cast<int>(indexes.size()), indexes.data());
        return indexes;
    }

    testsupport::Handler m_handler;
    HWND m_parent = nullptr;
    HWND m_hwnd = nullptr;
    CListBox m_list;
    std::vector<WORD> m_codes;
};

TEST_F(ListBoxInputTest, CtrlClicksAddToTheSelectionAndEachReportsAChange) {
    ASSERT_TRUE(ui::selectItems(m_hwnd, {3, 1}));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
    EXPECT_EQ(m_list.GetCaretIndex(), 1);  // on the item clicked last
    // The first click gives the list the focus.
    EXPECT_EQ(m_codes, (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE}));

    EXPECT_FALSE(ui::selectItems(m_hwnd, {0, 4}));  // no item 4
    EXPECT_FALSE(ui::selectItems(m_hwnd, {}));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
}

TEST_F(ListBoxInputTest, TheCaretStaysOnItsItemThroughInsertionsAndDeletions) {
    m_list.SetCaretIndex(2);  // on "c"
    m_list.InsertString(0, "new");
    EXPECT_EQ(m_list.GetCaretIndex(), 3);
    m_list.InsertString(4, "after");
    EXPECT_EQ(m_list.GetCaretIndex(), 3);
    m_list.DeleteString(1);
    EXPECT_EQ(m_list.GetCaretIndex(), 2);
    CString text;
    m_list.GetText(m_list.GetCaretIndex(), text);
    EXPECT_EQ(text, "c");
    // Deleting the last item with the caret on it moves the caret to the new last one.
    m_list.SetCaretIndex(m_list.GetCount() - 1);
    m_list.DeleteString(static_cast<UINT>(m_list.GetCount() - 1));
    EXPECT_EQ(m_list.GetCaretIndex(), m_list.GetCount() - 1);
    m_list.ResetContent();
    EXPECT_EQ(m_list.GetCaretIndex(), 0);
}

TEST_F(ListBoxInputTest, ADoubleClickChoosesTheItemAloneAndReportsIt) {
    ASSERT_TRUE(ui::selectItems(m_hwnd, {0, 1}));
    m_codes.clear();
    ASSERT_TRUE(ui::doubleClickItem(m_hwnd, 2));
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(m_codes, (std::vector<WORD>{LBN_SELCHANGE, LBN_DBLCLK}));

    EnableWindow(m_hwnd, FALSE);
    EXPECT_FALSE(ui::doubleClickItem(m_hwnd, 1));
}

}  // namespace
