#pragma once
// The grid window of the measurement dialogs. Before a cell right of the check column is validated, the
// owner hears of it (38000, row, column), so that it can follow what the cell holds.

#include "grid/CGXGridWnd.h"

class CMeasureGrid : public CGXGridWnd {
public:
    CMeasureGrid() = default;

    BOOL ValidateCurrentCell(ROWCOL nRow, ROWCOL nCol) override;

protected:
    // Straight on the window: the grid kit's own handling of the request must not run.
    BOOL ShowGridScrollBar(int nBar, BOOL bShow) override;
};
