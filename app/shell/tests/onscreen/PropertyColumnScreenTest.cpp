// A property column of the list shows the instrument control's text of the measured value, on a screen of
// the test's own with a person's keys: the demonstration instrument measures on calibration channel 0, which
// the measurement's own row writes "00" and the control "CH00".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CListManager.h"
#include "CMyGridWnd.h"
#include "CLumetraApp.h"
#include "CTreeListDlg.h"
#include "ItemMap.h"
#include "ScreenDriver.h"
#include "ui/GridInput.h"

namespace property_column_screen {

using app_on_screen::AppOnScreen;
using app_on_screen::KeyWhenShown;
using testing_support::waitForStep;

constexpr int kCalibrationChannel = 2020;

class PropertyColumnOnScreen : public AppOnScreen {};

TEST_F(PropertyColumnOnScreen, AMeasuredCalibrationChannelShowsAsTheInstrumentControlWritesIt) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    // The calibration channel as the list's first item column, where it shows without scrolling.
    std::vector<ItemMap> items = doc->GetSerializeData().GetItemList();
    ItemMap channel;
    channel.id = kCalibrationChannel;
    items.insert(items.begin(), channel);
    doc->GetSerializeData().SetItemList(items);
    doc->GetSerializeData().SetSampleAutoName(true);
    CTreeListDlg& panel = CChildFrame::FrameOf(doc)->GetTreeList();
    panel.GetTreeCtrl().DeleteAllItems();
    panel.AttachDocument(doc);
    panel.ReloadGrid();
    {
        KeyWhenShown demo("Connection(Demo)", "Return");
        Press({"alt+i", "c"});
        ASSERT_EQ(waitForStep("the demonstration instrument to connect", [&] { return demo.done() && app->m_bConnected; }),
                  "");
    }

    Press({"F4"});
    ASSERT_EQ(waitForStep("the sample to be measured",
                          [&] { return doc->GetListManager().GetEntryCount(CListManager::kAllSamples) == 1; }),
              "");

    // The channel's cell: the one whose text ends in the channel's two digits.
    CMyGridWnd& grid = panel.GetCategoryGrid();
    ROWCOL row = 0;
    ROWCOL col = 0;
    CString text;
    for (ROWCOL r = 1; r <= grid.GetRowCount() && row == 0; ++r) {
        for (ROWCOL c = 1; c <= grid.GetColCount() && row == 0; ++c) {
            const CString value = grid.GetValueRowCol(r, c);
            if (value == "00" || value == "CH00") {
                row = r;
                col = c;
                text = value;
            }
        }
    }
    ASSERT_NE(row, 0u) << "no cell shows the channel";
    EXPECT_EQ(text, "CH00");
    RECT cell{};
    ASSERT_TRUE(ui::findCell(grid, row, col, cell));
    POINT corners[2] = {{cell.left, cell.top}, {cell.right, cell.bottom}};
    grid.ClientToScreen(&corners[0]);
    grid.ClientToScreen(&corners[1]);
    const QImage shown = SettledPicture();
    EXPECT_TRUE(app_on_screen::showsText(shown, InPicture(RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y}),
                                         "CH00", grid.m_hWnd))
        << "the screen does not show CH00 in the channel's cell";
}

}  // namespace property_column_screen
