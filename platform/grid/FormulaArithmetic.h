#pragma once
// The arithmetic of formulas: numbers in the "C" form, + - * / ^ (right-associative), unary signs,
// parentheses and the functions ABS, SQRT, EXP, LN and LOG, optionally behind a prefix ("@ABS"), and with
// list functions SUM, AVG, MIN and MAX over their arguments. What an operand is (a cell reference, an item
// token) is the caller's: it reads operands and lists through FormulaOperands.

#include <cstddef>
#include <string_view>
#include <vector>

namespace grid {

enum class ArithmeticError {
    none,
    syntax,          // a stray character, a missing operand or parenthesis, an unknown function, an empty text
    operand,         // the caller's operand reader failed; its code is in operandFailure
    divisionByZero,  // also the average of no values
    outOfRange,      // an infinite or undefined result, a function outside its domain
    tooDeep,         // parentheses, signs or calls nested beyond what is computed
};

struct ArithmeticResult {
    double value = 0.0;
    ArithmeticError error = ArithmeticError::none;
    int operandFailure = 0;  // the code the operand reader gave, with ArithmeticError::operand

    bool ok() const { return error == ArithmeticError::none; }
};

class FormulaOperands {
public:
    enum class Read {
        notHere,  // no operand of the reader's kind stands at the position
        value,    // read; the position is after it
        failed,   // an operand of the reader's kind that has no value; failure says why
    };

    virtual ~FormulaOperands() = default;
    // An operand that is not a number, a parenthesis or a function call.
    virtual Read readValue(std::string_view text, std::size_t& pos, double& value, int& failure) = 0;
    // A list as an argument of a list function (a range of cells); its values are appended.
    virtual Read readList(std::string_view text, std::size_t& pos, std::vector<double>& values, int& failure);
};

struct FormulaSyntax {
    char functionPrefix = '\0';  // '\0': functions are called by their bare names
    bool listFunctions = false;  // SUM, AVG, MIN and MAX with any number of arguments
};

// The value of the whole text; with an error the value is 0.
ArithmeticResult evaluateArithmetic(std::string_view text, FormulaOperands& operands, const FormulaSyntax& syntax = {});

}  // namespace grid
