#pragma once
// The tolerance dialogs' grid: a cell being edited is left only when its owner's check takes what was typed
// (an upper limit may not fall below the lower limit of its row, nor the lower one rise above it); otherwise
// the cell stays current with the text as typed.

#include <functional>
#include <utility>

#include "CMeasureGrid.h"

class CToleranceGrid : public CMeasureGrid {
public:
    // Whether the cell's edit may be stored; a check that refuses says why itself.
    using CellCheck = std::function<bool(ROWCOL row, ROWCOL col)>;

    void SetCellCheck(CellCheck check) { m_check = std::move(check); }

    BOOL ValidateCurrentCell(ROWCOL nRow, ROWCOL nCol) override;

private:
    CellCheck m_check;
};
