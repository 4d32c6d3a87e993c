#pragma once
// Computes a user formula: arithmetic (+ - * / ^, unary signs, parentheses, numbers in the "C" form,
// and ABS, SQRT, EXP, LN, LOG) over the items its tokens name. Two forms are computed:
//
//   formula text   [11101$0]-[11101$502]   an item code and a condition: 0 the record itself, any
//                                          other number the record of that measurement group
//   grid formula   =A@0-A@502              column letters of the item's chosen-list position instead
//
// A formula that cannot be computed gives FLT_MAX, the missing value, with the reason.

#include <functional>
#include <optional>

#include "mfc/CString.h"

enum class FormulaError {
    none,
    syntax,          // not a formula: a stray character, a missing operand or parenthesis, an empty text
    unknownItem,     // a token that names no item (an unresolved name) or a record that does not exist
    missingValue,    // an item whose value is missing (FLT_MAX)
    divisionByZero,
    outOfRange,      // a result that is not a finite value below FLT_MAX, a function outside its domain
    tooDeep,         // parentheses or signs nested beyond what is computed
};

struct FormulaResult {
    double value = 0.0;  // FLT_MAX unless error is none
    FormulaError error = FormulaError::none;

    bool ok() const { return error == FormulaError::none; }
};

// The value of an item under a condition; none when the formula names something that does not exist.
using FormulaItemLookup = std::function<std::optional<double>(int code, int condition)>;
// The same for the item at a chosen-list position.
using FormulaCellLookup = std::function<std::optional<double>(int listIndex, int condition)>;

FormulaResult EvaluateFormulaText(const CString& formulaText, const FormulaItemLookup& lookup);
// The leading "=" of the grid formula is required.
FormulaResult EvaluateGridFormula(const CString& gridFormula, const FormulaCellLookup& lookup);
