// User formulas as a person types them: the first byte chooses the form (even: a formula text over item
// codes, odd: a grid formula over column letters), the rest is the formula. Items answer a value made from
// their code, none for some codes and the missing value for others, so that every error path is reached.

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "DocumentFuzz.h"
#include "DocumentClasses.h"
#include "UserFormulaEvaluator.h"

namespace {

std::optional<double> itemValue(int code, int condition) {
    if (code < 0 || condition < 0) return std::nullopt;
    if (code % 7 == 0) return FLT_MAX;
    return 0.5 * code - condition;
}

}  // namespace

int fuzzUserFormula(const std::uint8_t* data, std::size_t size) {
    RegisterDocumentClasses();
    if (size == 0) return 0;
    const CString text(std::string(reinterpret_cast<const char*>(data) + 1, size - 1).c_str());
    const FormulaResult result =
        data[0] % 2 == 0 ? EvaluateFormulaText(text, itemValue) : EvaluateGridFormula(text, itemValue);
    // A computed value is finite and never the missing value; a failed one is the missing value.
    if (result.ok() ? !std::isfinite(result.value) || result.value == FLT_MAX : result.value != FLT_MAX)
        std::abort();
    return 0;
}
