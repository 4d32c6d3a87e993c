/*
 * Computes the formula of one cell by leaving the arithmetic to evaluateArithmetic and supplying
 * only what a reference or a range means. evaluateCellFormula wraps the caller's CellValues in an
 * operand reader; the evaluator calls back into it with the text and a position, which the reader
 * moves past what it has read. The error of a referenced cell passes through the evaluator as a
 * plain int and becomes a CellError again at the end. Nothing is kept here between calls.
 */
#include "grid/GridFormula.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "grid/ColumnLetters.h"
#include "grid/FormulaArithmetic.h"

namespace grid {

const char* cellErrorText(CellError error) {
    switch (error) {
    case CellError::none: return "";
    case CellError::reference: return "#REF!";
    case CellError::cycle: return "#CYCLE!";
    case CellError::value: return "#VALUE!";
    case CellError::divisionByZero: return "#DIV/0!";
    case CellError::number: return "#NUM!";
    case CellError::syntax: return "#ERROR!";
    }
    // Reached only by a value outside the enumeration, since each named error returns above.
    return "#ERROR!";
}

namespace {

struct Reference {
    ROWCOL row = 0;
    ROWCOL col = 0;
};

// The cast is needed because isalpha and isdigit are undefined for negative values, which bytes
// above 127 are where char is signed.
bool isFormulaLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isFormulaDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// "$" letters "$" digits; false (position unchanged) when no reference stands there.
bool readReference(std::string_view text, std::size_t& pos, Reference& reference, bool& outside) {
    // Reading runs ahead on p, so letters without digits, such as "AB", return false with pos
    // untouched.
    std::size_t p = pos;
    if (p < text.size() && text[p] == '$') ++p;
    const std::size_t letters = p;
    while (p < text.size() && isFormulaLetter(text[p])) ++p;
    if (p == letters) return false;
    const std::string_view columnPart = text.substr(letters, p - letters);
    if (p < text.size() && text[p] == '$') ++p;
    const std::size_t digits = p;
    while (p < text.size() && isFormulaDigit(text[p])) ++p;
    if (p == digits) return false;
    outside = false;
    const std::optional<ROWCOL> col = columnFromLetters(columnPart);
    unsigned long long row = 0;
    for (std::size_t i = digits; i < p; ++i) {
        row = row * 10 + static_cast<unsigned long long>(text[i] - '0');
        // Holding row at the limit after each digit keeps a very long number from overflowing;
        // outside stays true once it is set.
        if (row > GX_MAXROWCOL) {
            outside = true;
            row = GX_MAXROWCOL;
        }
    }
    // Letters that name no column still count as a reference and are consumed, so the formula ends
    // in a reference error and not in a syntax error.
    if (!col) outside = true;
    reference.row = static_cast<ROWCOL>(row);
    reference.col = col.value_or(0);
    pos = p;
    return true;
}

class CellOperands : public FormulaOperands {
public:
    explicit CellOperands(CellValues& cells) : m_cells(cells) {}

    Read readValue(std::string_view text, std::size_t& pos, double& value, int& failure) override {
        Reference reference;
        bool outside = false;
        if (!readReference(text, pos, reference, outside)) return Read::notHere;
        if (outside || !inside(reference)) return failed(CellError::reference, failure);
        const CellValue cell = m_cells.valueAt(reference.row, reference.col);
        switch (cell.kind) {
        case CellValue::Kind::empty:
            value = 0.0;
            return Read::value;
        case CellValue::Kind::number:
            value = cell.number;
            return Read::value;
        case CellValue::Kind::text:
            return failed(CellError::value, failure);
        case CellValue::Kind::error:
            return failed(cell.error, failure);
        }
        return Read::notHere;
    }

    Read readList(std::string_view text, std::size_t& pos, std::vector<double>& values, int& failure) override {
        std::size_t p = pos;
        while (p < text.size() && text[p] == ' ') ++p;
        Reference first;
        Reference last;
        bool firstOutside = false;
        bool lastOutside = false;
        if (!readReference(text, p, first, firstOutside)) return Read::notHere;
        // p is at most text.size(), so at the end of the text substr gives an empty piece and does
        // not throw.
        if (text.substr(p, 2) != "..") return Read::notHere;
        p += 2;
        if (!readReference(text, p, last, lastOutside)) return Read::notHere;
        // The position moves only once both corners are read; a lone "A1" is therefore notHere and
        // can still be read as a single value.
        pos = p;
        if (firstOutside || lastOutside || !inside(first) || !inside(last)) return failed(CellError::reference, failure);
        // The corners may come in any order: "B3..A1" covers the same rows 1 to 3 and columns A to
        // B as "A1..B3".
        const ROWCOL top = std::min(first.row, last.row);
        const ROWCOL bottom = std::max(first.row, last.row);
        const ROWCOL left = std::min(first.col, last.col);
        const ROWCOL right = std::max(first.col, last.col);
        for (ROWCOL row = top; row <= bottom; ++row) {
            for (ROWCOL col = left; col <= right; ++col) {
                const CellValue cell = m_cells.valueAt(row, col);
                // The first error, row by row, decides the result; numbers appended before it stay
                // in values.
                if (cell.kind == CellValue::Kind::error) return failed(cell.error, failure);
                if (cell.kind == CellValue::Kind::number) values.push_back(cell.number);
            }
        }
        return Read::value;
    }

private:
    bool inside(const Reference& r) const { return r.row <= m_cells.rowCount() && r.col >= 1 && r.col <= m_cells.colCount(); }

    static Read failed(CellError error, int& failure) {
        // The code is the enumerator's own number, because evaluateCellFormula casts it straight
        // back to CellError.
        failure = static_cast<int>(error);
        return Read::failed;
    }

    CellValues& m_cells;
};

}  // namespace

FormulaValue evaluateCellFormula(std::string_view formula, CellValues& cells) {
    CellOperands operands(cells);
    const FormulaSyntax syntax{'@', true};
    const ArithmeticResult result = evaluateArithmetic(formula, operands, syntax);
    switch (result.error) {
    case ArithmeticError::none: return {result.value, CellError::none};
    case ArithmeticError::operand: return {0.0, static_cast<CellError>(result.operandFailure)};
    case ArithmeticError::divisionByZero: return {0.0, CellError::divisionByZero};
    case ArithmeticError::outOfRange: return {0.0, CellError::number};
    case ArithmeticError::syntax:
    case ArithmeticError::tooDeep: return {0.0, CellError::syntax};
    }
    return {0.0, CellError::syntax};
}

}  // namespace grid
