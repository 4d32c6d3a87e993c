/*
 * Computes a formula by handing its text to grid::evaluateArithmetic together with an operand
 * reader that knows one token form, bracketed codes or column letters. The reader moves the
 * position past its token, asks the caller's lookup for the value and hands back either the value
 * or a failure code. That code returns inside the arithmetic result, where it is translated into a
 * FormulaError. Both entry points leave through the same conversion, which also keeps FLT_MAX from
 * being returned as a computed value.
 */
#include "UserFormulaEvaluator.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "grid/ColumnLetters.h"
#include "grid/FormulaArithmetic.h"

namespace {

// The cast is needed because a plain char may be negative, and std::isdigit is undefined for
// negative values other than EOF.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Why an operand of a user formula has no value.
constexpr int kUnknownItem = 1;
constexpr int kMissingValue = 2;

FormulaResult Failure(FormulaError error) { return {FLT_MAX, error}; }

FormulaError ErrorOf(const grid::ArithmeticResult& result) {
    switch (result.error) {
    case grid::ArithmeticError::none: return FormulaError::none;
    case grid::ArithmeticError::syntax: return FormulaError::syntax;
    case grid::ArithmeticError::operand:
        // Only these two codes are set by the readers below; a code other than kMissingValue
        // counts as an unknown item.
        return result.operandFailure == kMissingValue ? FormulaError::missingValue : FormulaError::unknownItem;
    case grid::ArithmeticError::divisionByZero: return FormulaError::divisionByZero;
    case grid::ArithmeticError::outOfRange: return FormulaError::outOfRange;
    case grid::ArithmeticError::tooDeep: return FormulaError::tooDeep;
    }
    return FormulaError::syntax;
}

// A value of a user formula lies below FLT_MAX, the missing value.
FormulaResult ResultOf(const grid::ArithmeticResult& result) {
    if (!result.ok()) return Failure(ErrorOf(result));
    // Infinity and NaN fail the first test. A finite 1e39 or -1e39 fits a double but fails the
    // second, so a successful result can't be mistaken for the missing value.
    if (!(std::isfinite(result.value) && std::fabs(result.value) < FLT_MAX)) return Failure(FormulaError::outOfRange);
    return {result.value, FormulaError::none};
}

// Digits only, with an optional leading minus when allowed, held to the range of int.
std::optional<int> ParseInteger(std::string_view text, bool signAllowed) {
    std::size_t i = 0;
    bool negative = false;
    if (signAllowed && !text.empty() && text[0] == '-') {
        negative = true;
        i = 1;
    }
    // Nothing is left to read: the text is empty or a lone minus.
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Checking after each digit keeps the long long from overflowing on long input. The limit
        // applies before the sign: 2147483647 passes, 2147483648 is refused at its last digit.
        if (value > INT_MAX) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

using Read = grid::FormulaOperands::Read;

// Sorts a lookup's answer into three cases: no value is an unknown item, FLT_MAX a missing value,
// and the rest is passed on. The caller's value stays untouched on failure.
Read Found(std::optional<double> found, double& value, int& failure) {
    if (!found) {
        failure = kUnknownItem;
        return Read::failed;
    }
    if (*found == FLT_MAX) {
        failure = kMissingValue;
        return Read::failed;
    }
    value = *found;
    return Read::value;
}

// "[code$condition]"
class ItemTokens : public grid::FormulaOperands {
public:
    explicit ItemTokens(const FormulaItemLookup& lookup) : m_lookup(lookup) {}

    // With notHere the position stays where it was. Once a closed bracket pair is found the
    // position moves past it, even if the content then fails. "[11101$502]" asks the lookup for
    // code 11101 under condition 502.
    Read readValue(std::string_view text, std::size_t& pos, double& value, int& failure) override {
        if (pos >= text.size() || text[pos] != '[') return Read::notHere;
        const std::size_t close = text.find(']', pos + 1);
        if (close == std::string_view::npos) return Read::notHere;
        const std::string_view content = text.substr(pos + 1, close - pos - 1);
        if (content.find('[') != std::string_view::npos) return Read::notHere;
        pos = close + 1;
        const std::size_t dollar = content.find('$');
        const std::optional<int> code = dollar == std::string_view::npos ? std::nullopt : ParseInteger(content.substr(0, dollar), true);
        const std::optional<int> condition =
            dollar == std::string_view::npos ? std::nullopt : ParseInteger(content.substr(dollar + 1), false);
        // Brackets without a dollar sign or with a malformed number, such as an unresolved name,
        // end as an unknown item without calling the lookup.
        if (!code || !condition) return Found(std::nullopt, value, failure);
        return Found(m_lookup(*code, *condition), value, failure);
    }

private:
    // Held by reference, so the lookup must outlive the reader; each reader lives only for one
    // evaluation call.
    const FormulaItemLookup& m_lookup;
};

// Column letters "@" condition.
class CellReferences : public grid::FormulaOperands {
public:
    explicit CellReferences(const FormulaCellLookup& lookup) : m_lookup(lookup) {}

    Read readValue(std::string_view text, std::size_t& pos, double& value, int& failure) override {
        std::size_t p = pos;
        while (p < text.size() && std::isupper(static_cast<unsigned char>(text[p])) != 0) ++p;
        // Capitals without a following "@" are left unread, so a function name such as ABS in
        // "ABS(" isn't taken for a column.
        if (p == pos || p >= text.size() || text[p] != '@') return Read::notHere;
        const std::optional<ROWCOL> column = grid::columnFromLetters(text.substr(pos, p - pos));
        if (!column) return Read::notHere;
        const std::size_t digits = ++p;
        while (p < text.size() && IsDigit(text[p])) ++p;
        const std::optional<int> condition = ParseInteger(text.substr(digits, p - digits), false);
        if (!condition) return Read::notHere;
        // The position is committed only after letters, "@" and digits have all been accepted.
        pos = p;
        return Found(m_lookup(static_cast<int>(*column) - 1, *condition), value, failure);
    }

private:
    const FormulaCellLookup& m_lookup;
};

}  // namespace

FormulaResult EvaluateFormulaText(const CString& formulaText, const FormulaItemLookup& lookup) {
    ItemTokens tokens(lookup);
    return ResultOf(grid::evaluateArithmetic(formulaText.view(), tokens));
}

FormulaResult EvaluateGridFormula(const CString& gridFormula, const FormulaCellLookup& lookup) {
    std::string_view text = gridFormula.view();
    // The equals sign is checked and dropped here, so the arithmetic sees "A@0-A@502" for
    // "=A@0-A@502".
    if (text.empty() || text[0] != '=') return Failure(FormulaError::syntax);
    text.remove_prefix(1);
    CellReferences references(lookup);
    return ResultOf(grid::evaluateArithmetic(text, references));
}
