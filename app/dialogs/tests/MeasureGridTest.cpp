// The grid of the measurement dialogs and its check-box cell: both tell the window they report to which
// cell changed (38000, row, column).

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CGridCheckBox.h"
#include "CMeasureGrid.h"
#include "MeasureIds.h"
#include "mfc/MessageMap.h"
#include "ui/GridInput.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace measure_grid_test_file {

namespace {

using namespace MeasureIds;
using Cell = std::pair<ROWCOL, ROWCOL>;

class ReportHost : public CWnd {
public:
    std::vector<Cell> reports;

protected:
    LRESULT OnCellChanged(WPARAM row, LPARAM col) {
        reports.emplace_back(static_cast<ROWCOL>(row), static_cast<ROWCOL>(col));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReportHost, CWnd)
    ON_MESSAGE(kCellChanged, OnCellChanged)
END_MESSAGE_MAP()

class MeasureGridTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, 1203));
        grid.SetRowCount(6);
        grid.SetColCount(5);
    }
    void TearDown() override {
        grid.DestroyWindow();
        host.DestroyWindow();
    }

    ReportHost host;
    CMeasureGrid grid;
};

}  // namespace

TEST_F(MeasureGridTest, LeavingACellRightOfTheCheckColumnIsReportedToTheParent) {
    struct Case {
        Cell left;
        std::vector<Cell> reports;
    };
    const Case cases[] = {
        {{4, 3}, {{4, 3}}},
        {{2, 5}, {{2, 5}}},
        {{4, 2}, {{4, 2}}},
        {{3, 1}, {}},  // the check column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left.first << "," << c.left.second);
        ASSERT_TRUE(grid.SetCurrentCell(c.left.first, c.left.second));
        host.reports.clear();
        EXPECT_TRUE(grid.SetCurrentCell(6, c.left.second == 1 ? 2 : 1));
        EXPECT_EQ(host.reports, c.reports);
    }
}

TEST_F(MeasureGridTest, ACheckBoxToggledByTheOperatorReportsItsCellAndALockedOneStays) {
    grid.RegisterControl(kCheckBoxControl, new CGridCheckBox(&grid, host.m_hWnd));
    // One box covering rows 3 and 4, as a measurement of two banks has it, and a locked one.
    grid.SetCoveredCellsRowCol(3, 1, 4, 1);
    grid.SetStyleRange(CGXRange(3, 1), CGXStyle().SetControl(kCheckBoxControl).SetValue("1"));
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetControl(kCheckBoxControl).SetValue("1").SetReadOnly(TRUE));

    struct Case {
        const char* what;
        Cell clicked;
        CString value;
        std::vector<Cell> reports;
    };
    const Case cases[] = {
        {"cleared", {3, 1}, "0", {{3, 1}}},
        {"set again through the covered row", {4, 1}, "1", {{3, 1}}},
        {"locked", {1, 1}, "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.reports.clear();
        // Another cell first, so that the click lands on a cell that is not current yet.
        grid.SetCurrentCell(6, 1);
        host.reports.clear();
        ASSERT_TRUE(ui::clickCell(grid.m_hWnd, c.clicked.first, c.clicked.second));
        EXPECT_EQ(grid.GetValueRowCol(c.clicked.first == 1 ? 1 : 3, 1), c.value);
        EXPECT_EQ(host.reports, c.reports);
    }
}

}  // namespace measure_grid_test_file
