// The editing cycle of cells as a person types: editing starts with the first character, the cell is
// validated before it is left and a refused cell stays current; check boxes toggle on a click.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridHost.h"
#include "grid/CGXCheckBox.h"
#include "grid/CGXControl.h"
#include "grid/CGXGridWnd.h"
#include "grid/CellText.h"
#include "ui/GridInput.h"
#include "ui/PersonInput.h"
#include "win32/MessageBeep.h"
#include "win32/VirtualKeys.h"

namespace win32 {
unsigned beepCount();
}

namespace {

// Delivers what the person's keys posted.
void pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

bool press(HWND grid, UINT key) {
    const bool done = ui::pressKey(grid, key);
    pump();
    return done;
}

// Refuses to leave a cell whose text is no number, as a dialog's number grid does.
class NumberGrid : public CGXGridWnd {
public:
    std::vector<std::string> events;

    BOOL OnCellEditBegin(ROWCOL nRow, ROWCOL nCol) override {
        events.push_back("begin " + std::to_string(nRow) + "," + std::to_string(nCol));
        return CGXGridWnd::OnCellEditBegin(nRow, nCol);
    }
    BOOL ValidateCurrentCell(ROWCOL nRow, ROWCOL nCol) override {
        CString text;
        CGXControl* control = GetCurrentCellControl();
        if (control && control->IsActive()) control->GetCurrentText(text);
        if (!text.IsEmpty() && !grid::parseStoredNumber(text.view())) {
            events.push_back("refused " + text.str());
            return FALSE;
        }
        return CGXGridWnd::ValidateCurrentCell(nRow, nCol);
    }
    BOOL OnCellEditEnd(ROWCOL nRow, ROWCOL nCol) override {
        events.push_back("end " + std::to_string(nRow) + "," + std::to_string(nCol));
        return TRUE;
    }
};

class EditingTest : public GridHostOf<NumberGrid> {
protected:
    void SetUp() override {
        GridHostOf::SetUp();
        m_grid.SetRowCount(5);
        m_grid.SetColCount(3);
    }
    ROWCOL currentRow() {
        ROWCOL row = 0;
        ROWCOL col = 0;
        return m_grid.GetCurrentCell(row, col) ? row : GX_INVALID;
    }
};

}  // namespace

TEST_F(EditingTest, TypedTextIsStoredWhenTheCellIsLeft) {
    ASSERT_TRUE(ui::typeInCell(m_grid, 1, 1, "12.5"));
    EXPECT_TRUE(m_grid.IsActiveCurrentCell());
    EXPECT_EQ(m_grid.GetValueRowCol(1, 1), "");  // not stored while editing
    ASSERT_TRUE(ui::clickCell(m_grid, 2, 1));
    EXPECT_EQ(m_grid.GetValueRowCol(1, 1), "12.5");
    EXPECT_EQ(m_grid.events, (std::vector<std::string>{"begin 1,1", "end 1,1"}));
    EXPECT_EQ(currentRow(), 2u);
}

TEST_F(EditingTest, RefusedCellStaysCurrentUntilItsTextPasses) {
    ASSERT_TRUE(ui::typeInCell(m_grid, 1, 2, "1x"));
    ASSERT_TRUE(ui::clickCell(m_grid, 3, 3));
    EXPECT_EQ(currentRow(), 1u);
    EXPECT_TRUE(m_grid.IsActiveCurrentCell());
    ASSERT_TRUE(press(m_grid, VK_DOWN));
    EXPECT_EQ(currentRow(), 1u);
    EXPECT_EQ(m_grid.GetValueRowCol(1, 2), "");
    // Backspace takes the "x" away; now the cell may be left.
    m_grid.SendMessage(WM_CHAR, VK_BACK, 1);
    ASSERT_TRUE(press(m_grid, VK_DOWN));
    EXPECT_EQ(currentRow(), 2u);
    EXPECT_EQ(m_grid.GetValueRowCol(1, 2), "1");
    EXPECT_EQ(m_grid.events, (std::vector<std::string>{"begin 1,2", "refused 1x", "refused 1x", "end 1,2"}));
}

TEST_F(EditingTest, EscapeCancelsAndReadOnlyCellsRefuseTyping) {
    m_grid.SetValueRange(CGXRange(1, 1), "old");
    ASSERT_TRUE(ui::typeInCell(m_grid, 1, 1, "new"));
    ASSERT_TRUE(press(m_grid, VK_ESCAPE));
    EXPECT_FALSE(m_grid.IsActiveCurrentCell());
    ASSERT_TRUE(press(m_grid, VK_DOWN));
    EXPECT_EQ(m_grid.GetValueRowCol(1, 1), "old");

    m_grid.SetStyleRange(CGXRange(3, 1), CGXStyle().SetReadOnly(TRUE));
    const unsigned beeps = win32::beepCount();
    ASSERT_TRUE(ui::typeInCell(m_grid, 3, 1, "7"));
    EXPECT_EQ(win32::beepCount(), beeps + 1);
    EXPECT_FALSE(m_grid.IsActiveCurrentCell());
    // The whole grid locked: no cell takes a character; the program still writes.
    m_grid.SetReadOnly(TRUE);
    ASSERT_TRUE(ui::typeInCell(m_grid, 2, 2, "7"));
    EXPECT_FALSE(m_grid.IsActiveCurrentCell());
    EXPECT_TRUE(m_grid.SetValueRange(CGXRange(2, 2), "written"));
    EXPECT_EQ(m_grid.GetValueRowCol(2, 2), "written");
}

TEST_F(EditingTest, TabMovesToTheNextCellAndF2EditsTheText) {
    m_grid.SetValueRange(CGXRange(1, 2), "12");
    ASSERT_TRUE(ui::clickCell(m_grid, 1, 1));
    ASSERT_TRUE(press(m_grid, VK_TAB));
    ROWCOL row = 0;
    ROWCOL col = 0;
    ASSERT_TRUE(m_grid.GetCurrentCell(row, col));
    EXPECT_EQ(col, 2u);
    ASSERT_TRUE(press(m_grid, VK_F1 + 1));
    m_grid.SendMessage(WM_CHAR, '3', 1);
    ASSERT_TRUE(press(m_grid, VK_RETURN));
    EXPECT_EQ(m_grid.GetValueRowCol(1, 2), "123");
}

namespace {

class NotifyingCheckBox : public CGXCheckBox {
public:
    using CGXCheckBox::CGXCheckBox;
    std::vector<std::pair<ROWCOL, ROWCOL>> clicks;
    void OnCheckClicked(ROWCOL nRow, ROWCOL nCol) override {
        CGXCheckBox::OnCheckClicked(nRow, nCol);
        clicks.push_back({m_nRow, m_nCol});
    }
};

constexpr WORD kCheckBoxId = 52516;

}  // namespace

TEST_F(EditingTest, CheckBoxTogglesOnAClickUnlessLocked) {
    auto* box = new NotifyingCheckBox(&m_grid);
    m_grid.RegisterControl(kCheckBoxId, box);
    // A box over rows 1 and 2 of column 1, set; a locked one in row 3.
    m_grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetControl(kCheckBoxId).SetValue("1"));
    m_grid.SetCoveredCellsRowCol(1, 1, 2, 1);
    m_grid.SetStyleRange(CGXRange(3, 1), CGXStyle().SetControl(kCheckBoxId).SetValue("1").SetReadOnly(TRUE));

    ASSERT_TRUE(ui::clickCell(m_grid, 2, 1));  // inside the covered range
    EXPECT_EQ(m_grid.GetValueRowCol(1, 1), "0");
    ASSERT_TRUE(ui::clickCell(m_grid, 1, 1));
    EXPECT_EQ(m_grid.GetValueRowCol(1, 1), "1");
    ASSERT_TRUE(ui::clickCell(m_grid, 3, 1));
    EXPECT_EQ(m_grid.GetValueRowCol(3, 1), "1");
    EXPECT_EQ(box->clicks, (std::vector<std::pair<ROWCOL, ROWCOL>>{{1, 1}, {1, 1}}));
    EXPECT_EQ(m_grid.GetShownText(2, 1), "");  // hidden under the covered range
}
