#pragma once
// Formulas of grid cells: a value that starts with "=" is computed. Besides the arithmetic of
// FormulaArithmetic it holds cell references in A1 form (column letters, then the row number; "$" before
// either is allowed and changes nothing here), ranges "A1..B3" as arguments of @SUM, @AVG, @MIN and
// @MAX, and the functions @ABS, @SQRT, @EXP, @LN and @LOG.
//
// An empty cell counts as 0; a text cannot be computed with; in a range both are left out.

#include <string_view>

#include "grid/GridTypes.h"

namespace grid {

enum class CellError {
    none,
    reference,       // a cell outside the grid
    cycle,           // the formula depends on its own value
    value,           // a text where a number is needed
    divisionByZero,  // also the average of no values
    number,          // an infinite result or a function outside its domain
    syntax,          // not a formula
};

// The text a cell shows for the error.
const char* cellErrorText(CellError error);

struct CellValue {
    enum class Kind { empty, number, text, error };
    Kind kind = Kind::empty;
    double number = 0.0;
    CellError error = CellError::none;
};

class CellValues {
public:
    virtual ~CellValues() = default;
    // The grid's row and column counts; references beyond them are outside.
    virtual ROWCOL rowCount() const = 0;
    virtual ROWCOL colCount() const = 0;
    // The value of a cell inside the grid, formulas computed (a cycle reports CellError::cycle).
    virtual CellValue valueAt(ROWCOL row, ROWCOL col) = 0;
};

struct FormulaValue {
    double value = 0.0;
    CellError error = CellError::none;
};

// The formula without its leading "=".
FormulaValue evaluateCellFormula(std::string_view formula, CellValues& cells);

}  // namespace grid
