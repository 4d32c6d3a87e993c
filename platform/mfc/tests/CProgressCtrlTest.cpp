// Control objects over their windows: the progress bar's packed range, the combo box's sorted items with
// their data, the tree's items.

#include <gtest/gtest.h>

#include "mfc/CComboBox.h"
#include "mfc/CProgressCtrl.h"
#include "mfc/CTreeCtrl.h"

namespace {

// Creates the controls as child windows of one popup host and drives them through their wrapper
// classes. The fixture makes the host before each test, and a control is a local of its test, so
// it goes away before the host member does. The checks within a test build on the range, items or
// selection left by the lines before them.
class ControlObjectTest : public testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no control is created without
    // its parent.
    void SetUp() override { ASSERT_TRUE(m_host.CreateEx(0, nullptr, "Host", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr)); }
    CWnd m_host;
};

}  // namespace

TEST_F(ControlObjectTest, ProgressRangeTravelsAsTwoSixteenBitHalves) {
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_VISIBLE, CRect(0, 0, 100, 10), &m_host, 1));
    // A measuring time of 400 s in 1/100 s does not fit a short; PBM_SETRANGE carries it as an unsigned half.
    progress.SetRange(0, static_cast<short>(40000));
    // Neither -1 is an expected result, so GetRange has to write both.
    int low = -1;
    int high = -1;
    progress.GetRange(low, high);
    EXPECT_EQ(low, 0);
    // As a short, 40000 is -25536; the same sixteen bits read as unsigned give 40000 again.
    EXPECT_EQ(high, 40000);
    // The previous range comes back packed: low word 0, high word 40000 (0x9C40).
    EXPECT_EQ(progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(10, 20)), 0x9C400000);

    struct Case {
        int pos;
        int expected;
    };
    const Case cases[] = {{15, 15}, {5, 10}, {25, 20}};  // clamped into 10..20
    for (const Case& c : cases) {
        progress.SetPos(c.pos);
        EXPECT_EQ(progress.GetPos(), c.expected) << c.pos;
    }
    // The last loop pass asked for 25 and was clamped to 20, which is what SetPos now returns.
    EXPECT_EQ(progress.SetPos(12), 20);  // the previous position
}

TEST_F(ControlObjectTest, SortedComboKeepsItemDataWithItsItem) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 100, 80), &m_host, 2));
    const char* names[] = {"delta", "Alpha", "charlie", "Bravo"};
    // The data must go to the index AddString returns, since sorting decides the place: "Bravo"
    // has i = 3 but lands at index 1 and pushes "charlie" to 2.
    for (int i = 0; i < 4; ++i) combo.SetItemData(combo.AddString(names[i]), static_cast<DWORD_PTR>(i));

    std::vector<std::string> order;
    std::vector<DWORD_PTR> data;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        order.push_back(text.str());
        data.push_back(combo.GetItemData(i));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta"}));
    // Each value is the item's place in names: "Alpha" was 1, "Bravo" 3, "charlie" 2, "delta" 0.
    EXPECT_EQ(data, (std::vector<DWORD_PTR>{1, 3, 2, 0}));
    // Matches a prefix without regard to case; -1 starts the search at the first item.
    EXPECT_EQ(combo.SelectString(-1, "CH"), 2);
    CString shown;
    combo.GetWindowText(shown);
    EXPECT_EQ(shown, "charlie");
    // An index past the four items fails and also clears the selection made above.
    EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.FindStringExact(-1, "bravo"), 1);
    // Returns the number of items left. "Bravo" moves to index 0 and brings its data, 3, with it.
    EXPECT_EQ(combo.DeleteString(0), 3);
    EXPECT_EQ(combo.GetItemData(0), 3U);
}

TEST_F(ControlObjectTest, TreeKeepsOrderParentsAndSelection) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 100, 100), &m_host, 3));
    const HTREEITEM samples = tree.InsertItem("Samples");
    const HTREEITEM targets = tree.InsertItem("Targets");
    const HTREEITEM second = tree.InsertItem("S2", samples);
    // TVI_FIRST puts S1 ahead of S2 although it is inserted later.
    const HTREEITEM first = tree.InsertItem("S1", samples, TVI_FIRST);
    tree.SetItemData(second, 42);

    EXPECT_EQ(tree.GetCount(), 4U);
    EXPECT_EQ(tree.GetRootItem(), samples);
    EXPECT_EQ(tree.GetNextSiblingItem(samples), targets);
    EXPECT_EQ(tree.GetChildItem(samples), first);
    EXPECT_EQ(tree.GetNextSiblingItem(first), second);
    EXPECT_EQ(tree.GetParentItem(second), samples);
    EXPECT_EQ(tree.GetItemData(second), 42U);
    EXPECT_TRUE(tree.SelectItem(second));
    EXPECT_EQ(tree.GetSelectedItem(), second);
    // Selecting the child expanded its parent to make it visible.
    EXPECT_TRUE(tree.GetItemState(samples, TVIS_EXPANDED));
    // Deleting a parent takes its children along, so 4 - 3 = 1 item is left and the selection,
    // which was on S2, becomes null.
    EXPECT_TRUE(tree.DeleteItem(samples));
    EXPECT_EQ(tree.GetCount(), 1U);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    // A handle of a deleted item is refused.
    EXPECT_FALSE(tree.SetItemText(second, "gone"));
    EXPECT_EQ(tree.GetItemText(targets), "Targets");
}
