// The significant-figure dialog worked by the scripted operator: the items it offers, the spectral and
// per-item modes and what moves between them, and the decimals GetFigures hands back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSelectSignificantFigure.h"
#include "DialogTestSupport.h"

namespace {

using FigureDlg = CSelectSignificantFigure;

struct Look {
    std::vector<std::string> offered;
    // The first two tell whether a radio button is enabled, not whether it is chosen; the choice
    // is in the two "Checked" members.
    bool spectralRadio = true, itemRadio = true, spectralChecked = false, itemChecked = false, comboEnabled = true;
    std::string decimals, second;
};

// The action fills the caller's Look while the dialog runs, so that object has to outlive DoModal.
// Several looks in one script need an object each, or a later one overwrites the earlier.
ui::DialogScript::Action LookAt(Look& look) {
    return [&look](HWND d) {
        const HWND combo = GetDlgItem(d, FigureDlg::kItemCombo);
        // Lets the same Look be used again without the items piling up.
        look.offered.clear();
        const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[64] = {};
            SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            look.offered.push_back(text);
        }
        look.spectralRadio = IsWindowEnabled(GetDlgItem(d, FigureDlg::kSpectralRadio)) != FALSE;
        look.itemRadio = IsWindowEnabled(GetDlgItem(d, FigureDlg::kItemRadio)) != FALSE;
        look.spectralChecked = IsDlgButtonChecked(d, FigureDlg::kSpectralRadio) == BST_CHECKED;
        look.itemChecked = IsDlgButtonChecked(d, FigureDlg::kItemRadio) == BST_CHECKED;
        look.comboEnabled = IsWindowEnabled(combo) != FALSE;
        char text[16] = {};
        GetDlgItemText(d, FigureDlg::kDecimalsEdit, text, sizeof text);
        look.decimals = text;
        // Reuses the buffer, which is fine only because the first text has already been copied
        // into look.decimals.
        GetDlgItemText(d, FigureDlg::kSecondEdit, text, sizeof text);
        look.second = text;
        return true;
    };
}

// (code, decimals, second decimals) of each entry.
std::vector<std::vector<int>> FiguresOf(const std::vector<ItemMap>& items) {
    // The name is left out on purpose: lists that differ only in their names compare equal, and
    // the last test passes entries with empty names.
    std::vector<std::vector<int>> figures;
    for (const ItemMap& item : items) figures.push_back({item.id, item.data1, item.data2});
    return figures;
}

class SelectSignificantFigureTest : public dialog_test::DialogTest {};

}  // namespace

TEST_F(SelectSignificantFigureTest, AListWithoutSpectralItemsOpensPerItemAndOffersOnlyItemsItHandsBack) {
    // Seven entries, none with a spectral code. The judged difference -11661, the Munsell value,
    // the colour and the property are not offered, which leaves three in their original order.
    const std::vector<ItemMap> items = {
        {11101, "L*", 2, 1},   {-11661, "judged dE", 3, 3}, {11701, "Munsell H", 1, 1}, {12110, "colour", 0, 0},
        {42501, "formula", 4, 2}, {-21101, "dL*", 5, 5},    {2005, "property", 0, 0},
    };
    Look look;
    op.onDialog(FigureDlg::IDD).call("look", LookAt(look)).click(IDCANCEL);
    FigureDlg dialog(items);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(look.offered, (std::vector<std::string>{"L*", "formula", "dL*"}));
    EXPECT_FALSE(look.spectralRadio);
    EXPECT_TRUE(look.itemRadio);
    EXPECT_TRUE(look.itemChecked);
    EXPECT_FALSE(look.spectralChecked);
    EXPECT_TRUE(look.comboEnabled);
    // The first offered item is current on opening, so the fields show the 2 and 1 of L*.
    EXPECT_EQ(look.decimals, "2");
    EXPECT_EQ(look.second, "1");
}

TEST_F(SelectSignificantFigureTest, ModeSwitchesMoveThePairsBetweenTheSpectralItemsAndTheCurrentItem) {
    // The wavelengths are deliberately out of order, 400 before 380, and have different pairs.
    // That is what tells "first in the list" from "first by code" in the checks below.
    const std::vector<ItemMap> items = {{400, "400 nm", 4, 4}, {380, "380 nm", 3, 3}, {11101, "L*", 2, 1}, {11102, "a*", 1, 0}};
    Look opened, perItem, secondItem, backToSpectral;
    // Typed values are stored when the mode or item changes. The 5 typed over 4/4 goes to both
    // wavelengths as 5/4 on the switch to per-item mode. The 6 goes to L* as 6/1 when a* is
    // selected, and a* keeps 1/0. Back in spectral mode the 7 makes the pair 5/7, which OK stores
    // for both wavelengths.
    op.onDialog(FigureDlg::IDD)
        .call("opened", LookAt(opened))
        .setText(FigureDlg::kDecimalsEdit, "5")
        .click(FigureDlg::kItemRadio)
        .call("per item", LookAt(perItem))
        .setText(FigureDlg::kDecimalsEdit, "6")
        .select(FigureDlg::kItemCombo, 1)
        .call("second item", LookAt(secondItem))
        .click(FigureDlg::kSpectralRadio)
        .call("spectral again", LookAt(backToSpectral))
        .setText(FigureDlg::kSecondEdit, "7")
        .click(IDOK);
    FigureDlg dialog(items);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(op.problems().empty());

    // Spectral mode shows the first spectral item in list order (400 nm).
    EXPECT_TRUE(opened.spectralChecked);
    EXPECT_FALSE(opened.comboEnabled);
    EXPECT_EQ(opened.decimals + "/" + opened.second, "4/4");
    // Switching to per-item mode gives every spectral item the shown pair and shows the current item's.
    EXPECT_TRUE(perItem.comboEnabled);
    EXPECT_EQ(perItem.decimals + "/" + perItem.second, "2/1");
    EXPECT_EQ(secondItem.decimals + "/" + secondItem.second, "1/0");
    // Back in spectral mode: the first spectral item in code order (380 nm), which took 5/4 on the switch.
    EXPECT_FALSE(backToSpectral.comboEnabled);
    EXPECT_EQ(backToSpectral.decimals + "/" + backToSpectral.second, "5/4");

    // GetFigures changes the list it is given, so it gets a copy. The entries still hold the
    // opening figures here, and any difference afterwards comes from the dialog.
    std::vector<ItemMap> out = items;
    dialog.GetFigures(out);
    EXPECT_EQ(FiguresOf(out), (std::vector<std::vector<int>>{{400, 5, 7}, {380, 5, 7}, {11101, 6, 1}, {11102, 1, 0}}));
}

TEST_F(SelectSignificantFigureTest, DecimalsOutsideZeroToEightAreRefusedAndTheItemKept) {
    const std::vector<ItemMap> items = {{11101, "L*", 2, 1}, {11102, "a*", 1, 0}};
    // Selecting the second item with 9 in the field is refused with a message and L* stays
    // current. The 8 typed next therefore belongs to L*; had the selection moved, it would have
    // ended up in a*.
    op.onDialog(FigureDlg::IDD)
        .setText(FigureDlg::kDecimalsEdit, "9")
        .select(FigureDlg::kItemCombo, 1)
        .setText(FigureDlg::kDecimalsEdit, "8")
        .click(IDOK);
    FigureDlg dialog(items);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Exactly one message: the 9 is refused, while 8, the upper limit, is accepted by OK.
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    std::vector<ItemMap> out = items;
    dialog.GetFigures(out);
    EXPECT_EQ(FiguresOf(out), (std::vector<std::vector<int>>{{11101, 8, 1}, {11102, 1, 0}}));
}

TEST_F(SelectSignificantFigureTest, GetFiguresCopiesSpectralValuesAndOfferedItemsOnly) {
    const std::vector<ItemMap> items = {{500, "500 nm", 3, 3}, {11101, "L*", 2, 1}, {-31653, "dE unjudged", 4, 4}};
    // Only OK is pressed, so the figures that come back are those the dialog was built with.
    op.onDialog(FigureDlg::IDD).click(IDOK);
    FigureDlg dialog(items);
    ASSERT_EQ(dialog.DoModal(), IDOK);

    // The list handed back: codes the dialog never saw get 0 and 0 when they are copied at all.
    std::vector<ItemMap> out = {
        {500, "", 9, 9},     {11101, "", 9, 9},  {-31653, "", 9, 9}, {-11662, "", 9, 9}, {41701, "", 9, 9},
        {32110, "", 9, 9},   {42120, "", 9, 9},  {-44003, "", 9, 9}, {1003, "", 9, 9},   {800, "", 9, 9},
    };
    // Every entry goes in as 9/9, a pair the dialog cannot produce because it accepts 0 to 8. A
    // 9/9 afterwards means the entry was skipped, and 0/0 means its code is of a kind that is
    // copied but was not in the dialog's list, as with 42120.
    dialog.GetFigures(out);
    EXPECT_EQ(FiguresOf(out), (std::vector<std::vector<int>>{
                                  {500, 3, 3},
                                  {11101, 2, 1},
                                  {-31653, 9, 9},  // unjudged differences: neither offered nor copied
                                  {-11662, 9, 9},
                                  {41701, 9, 9},   // Munsell
                                  {32110, 9, 9},   // display colour
                                  {42120, 0, 0},
                                  {-44003, 0, 0},
                                  {1003, 9, 9},    // a data attribute
                                  {800, 9, 9},     // beyond the 1-nm spectral values
                              }));
}
