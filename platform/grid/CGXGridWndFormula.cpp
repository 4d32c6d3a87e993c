// Formula cells: a stored text that starts with "=" shows its computed value.

#include <utility>

#include "grid/CGXGridWnd.h"
#include "grid/CellText.h"
#include "grid/GridFormula.h"

namespace {

// The error of the formula computed last on this thread, so that a referring formula reports the same.
thread_local grid::CellError t_lastError = grid::CellError::none;

}  // namespace

// Lets the formula evaluator read the grid's cells. ComputeFormula hands an instance to
// evaluateCellFormula; when valueAt then meets another formula, it calls ComputeFormula again, so
// references are followed by recursion. The grid's m_computing holds the cells whose formulas are
// still being worked out.
class CGXGridWnd::FormulaCells : public grid::CellValues {
public:
    explicit FormulaCells(CGXGridWnd& grid) : m_grid(grid) {}

    ROWCOL rowCount() const override { return m_grid.GetRowCount(); }
    ROWCOL colCount() const override { return m_grid.GetColCount(); }

    grid::CellValue valueAt(ROWCOL row, ROWCOL col) override {
        grid::CellValue result;
        const CString stored = m_grid.GetExpressionRowCol(row, col);
        if (stored.IsEmpty()) return result;
        if (stored[0] == '=') {
            double value = 0.0;
            CString error;
            // A cell still being computed has been reached through its own references. With A1
            // "=B1" and B1 "=A1", computing A1 reads B1, which reads A1 again and gets the cycle
            // error here instead of recursing without end.
            if (m_grid.m_computing.count({row, col}) != 0) {
                result.kind = grid::CellValue::Kind::error;
                result.error = grid::CellError::cycle;
            } else if (m_grid.ComputeFormula(row, col, stored, value, error)) {
                result.kind = grid::CellValue::Kind::number;
                result.number = value;
            } else {
                result.kind = grid::CellValue::Kind::error;
                result.error = t_lastError;
            }
            return result;
        }
        // A number typed into a text cell is a number all the same.
        if (const std::optional<double> number = grid::parseStoredNumber(stored.view())) {
            result.kind = grid::CellValue::Kind::number;
            result.number = *number;
            return result;
        }
        result.kind = grid::CellValue::Kind::text;
        return result;
    }

private:
    CGXGridWnd& m_grid;
};

BOOL CGXGridWnd::IsFormulaCell(ROWCOL nRow, ROWCOL nCol) const {
    const CString stored = GetExpressionRowCol(nRow, nCol);
    return !stored.IsEmpty() && stored[0] == '=';
}

// Expects formula to start with "=", which is cut off before evaluation. Writes value only on
// success and error only on failure; the other argument keeps what it held.
BOOL CGXGridWnd::ComputeFormula(ROWCOL nRow, ROWCOL nCol, const CString& formula, double& value, CString& error) {
    m_computing.insert({nRow, nCol});
    FormulaCells cells(*this);
    const grid::FormulaValue result = grid::evaluateCellFormula(formula.view().substr(1), cells);
    m_computing.erase({nRow, nCol});
    // Set after evaluation, since nested formulas overwrite it on the way; valueAt reads it
    // straight after a failed call.
    t_lastError = result.error;
    if (result.error == grid::CellError::none) {
        value = result.value;
        return TRUE;
    }
    error = grid::cellErrorText(result.error);
    return FALSE;
}
