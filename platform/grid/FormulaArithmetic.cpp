/*
 * Evaluates a formula text in one pass by recursive descent, computing values while reading and
 * building no tree. Each precedence level is a method that calls the next tighter one: expression,
 * term, unary, power, primary. They share the position in the text and the first error; after an
 * error they return 0.0 and unwind, and run() turns the state into the result. What is neither a
 * number, a bracket nor a function call is handed to the caller's FormulaOperands, so cell
 * references and the like are resolved there.
 */
#include "grid/FormulaArithmetic.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "win32/Locale.h"

namespace grid {

// The default knows no lists and leaves the position alone, so listFunction reads the argument as
// an ordinary expression.
FormulaOperands::Read FormulaOperands::readList(std::string_view, std::size_t&, std::vector<double>&, int&) {
    return Read::notHere;
}

namespace {

// Formulas come from files and cells; a deeper nesting is refused rather than risking the stack.
constexpr int kMaxDepth = 64;

// The casts matter: the character functions are undefined for negative values, which a plain char
// may hold.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string upper(std::string_view name) {
    std::string result;
    for (char c : name) result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// Expects the name in capitals, as primary passes it through upper first.
bool isListFunction(const std::string& name) { return name == "SUM" || name == "AVG" || name == "MIN" || name == "MAX"; }

// Good for one run, since the position and error are not reset. It keeps a view of the text and
// references to the operands and syntax, which must outlive it.
class Parser {
public:
    Parser(std::string_view text, FormulaOperands& operands, const FormulaSyntax& syntax)
        : m_text(text), m_operands(operands), m_syntax(syntax) {}

    ArithmeticResult run() {
        const double value = expression(0);
        skipBlanks();
        // Text left over after a complete expression is an error: "1 2" stops after the 1.
        if (!failed() && m_pos != m_text.size()) fail(ArithmeticError::syntax);
        if (failed()) return {0.0, m_error, m_failure};
        return {value, ArithmeticError::none, 0};
    }

private:
    bool failed() const { return m_error != ArithmeticError::none; }
    double fail(ArithmeticError error, int failure = 0) {
        // The first error is kept; later ones, often mere results of the 0.0 returned here, do not
        // replace it.
        if (!failed()) {
            m_error = error;
            m_failure = failure;
        }
        return 0.0;
    }

    void skipBlanks() {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos])) ++m_pos;
    }
    bool accept(char c) {
        // Blanks stay skipped even when the character does not match, so a refused accept can
        // still move the position.
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    double checked(double value) {
        // Catches overflow and NaN at the step that makes them, so no infinity travels on into
        // later steps.
        if (!std::isfinite(value)) return fail(ArithmeticError::outOfRange);
        return value;
    }

    double expression(int depth) {
        double value = term(depth);
        // Looping rather than recursing makes the operators left-associative: 10-3-2 is 7-2, which
        // is 5.
        while (!failed()) {
            if (accept('+')) {
                value = checked(value + term(depth));
            } else if (accept('-')) {
                value = checked(value - term(depth));
            } else {
                break;
            }
        }
        return value;
    }

    double term(int depth) {
        double value = unary(depth);
        while (!failed()) {
            if (accept('*')) {
                value = checked(value * unary(depth));
            } else if (accept('/')) {
                const double divisor = unary(depth);
                // A failed divisor comes back as 0.0, so the failure is tested before the test for
                // zero.
                if (failed()) break;
                if (divisor == 0.0) return fail(ArithmeticError::divisionByZero);
                value = checked(value / divisor);
            } else {
                break;
            }
        }
        return value;
    }

    double unary(int depth) {
        // Nested brackets, signs, exponents and arguments come through here with a higher depth,
        // so this test bounds the recursion of them all.
        if (depth > kMaxDepth) return fail(ArithmeticError::tooDeep);
        // The sign binds looser than ^, as its operand is read with the power included: -2^2 is
        // -(2^2), which is -4.
        if (accept('-')) return -unary(depth + 1);
        if (accept('+')) return unary(depth + 1);
        return power(depth);
    }

    // Right-associative: 2^3^2 is 2^9.
    double power(int depth) {
        const double base = primary(depth);
        if (failed() || !accept('^')) return base;
        // Reading the exponent through unary allows a sign, so 2^-1 is 0.5, and takes in a
        // following ^ first, which makes the operator right-associative.
        const double exponent = unary(depth + 1);
        if (failed()) return 0.0;
        // A negative base with a fractional exponent gives NaN, which becomes outOfRange.
        return checked(std::pow(base, exponent));
    }

    // The name of a function call at the position (after the prefix), with the position after "(".
    bool functionCall(std::string_view& name) {
        std::size_t start = m_pos;
        if (m_syntax.functionPrefix != '\0') {
            if (start >= m_text.size() || m_text[start] != m_syntax.functionPrefix) return false;
            ++start;
        }
        std::size_t end = start;
        while (end < m_text.size() && isLetter(m_text[end])) ++end;
        if (end == start) return false;
        std::size_t after = end;
        while (after < m_text.size() && isBlank(m_text[after])) ++after;
        // Without a bracket this is no call. m_pos has not moved yet, so primary can offer the
        // same text to the operands: in "A1" the letter is followed by a digit and the name is
        // left to them.
        if (after >= m_text.size() || m_text[after] != '(') return false;
        name = m_text.substr(start, end - start);
        m_pos = after + 1;
        return true;
    }

    double primary(int depth) {
        skipBlanks();
        if (m_pos >= m_text.size()) return fail(ArithmeticError::syntax);
        const char c = m_text[m_pos];
        if (c == '(') {
            ++m_pos;
            const double value = expression(depth + 1);
            if (!failed() && !accept(')')) return fail(ArithmeticError::syntax);
            return value;
        }
        if (isDigit(c) || c == '.') return number();
        std::string_view name;
        // Calls are tried before operands, so letters followed by a bracket are taken as a
        // function even if no such function exists.
        if (functionCall(name)) return function(upper(name), depth);
        double value = 0.0;
        int failure = 0;
        switch (m_operands.readValue(m_text, m_pos, value, failure)) {
        case FormulaOperands::Read::value:
            return checked(value);
        case FormulaOperands::Read::failed:
            return fail(ArithmeticError::operand, failure);
        case FormulaOperands::Read::notHere:
            break;
        }
        return fail(ArithmeticError::syntax);
    }

    double number() {
        // Takes digits and points without checking their order; "1.2.3" is collected whole and
        // refused below, where the conversion stops at the second point.
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && (isDigit(m_text[m_pos]) || m_text[m_pos] == '.')) ++m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
            std::size_t p = m_pos + 1;
            if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-')) ++p;
            // The exponent is taken only with a digit in it: "2e" reads as 2 and leaves the "e",
            // which then ends in a syntax error.
            if (p < m_text.size() && isDigit(m_text[p])) {
                while (p < m_text.size() && isDigit(m_text[p])) ++p;
                m_pos = p;
            }
        }
        const std::string digits(m_text.substr(start, m_pos - start));
        char* end = nullptr;
        const double value = parseDoubleInCLocale(digits.c_str(), &end);
        // Also refuses a lone ".", from which nothing converts.
        if (end != digits.c_str() + digits.size()) return fail(ArithmeticError::syntax);
        return checked(value);
    }

    double function(const std::string& name, int depth) {
        if (depth > kMaxDepth) return fail(ArithmeticError::tooDeep);
        // With list functions switched off, SUM and its like fall through to the unknown names
        // below and give a syntax error.
        if (m_syntax.listFunctions && isListFunction(name)) return listFunction(name, depth);
        // The argument is read before the name is checked, so an error inside it is reported ahead
        // of an unknown name.
        const double x = expression(depth + 1);
        if (failed()) return 0.0;
        if (!accept(')')) return fail(ArithmeticError::syntax);
        if (name == "ABS") return std::fabs(x);
        if (name == "SQRT") return x < 0.0 ? fail(ArithmeticError::outOfRange) : std::sqrt(x);
        if (name == "EXP") return checked(std::exp(x));
        // Zero is refused here and for LOG, as the logarithm has no finite value there, while SQRT
        // accepts it.
        if (name == "LN") return x <= 0.0 ? fail(ArithmeticError::outOfRange) : std::log(x);
        if (name == "LOG") return x <= 0.0 ? fail(ArithmeticError::outOfRange) : std::log10(x);
        return fail(ArithmeticError::syntax);
    }

    double listFunction(const std::string& name, int depth) {
        std::vector<double> values;
        // An empty argument list is allowed and leaves values empty; the ends of this method
        // decide what that yields.
        if (!accept(')')) {
            do {
                skipBlanks();
                int failure = 0;
                const std::size_t before = m_pos;
                const FormulaOperands::Read read = m_operands.readList(m_text, m_pos, values, failure);
                if (read == FormulaOperands::Read::failed) return fail(ArithmeticError::operand, failure);
                if (read == FormulaOperands::Read::value) {
                    skipBlanks();
                    // A list is a whole argument: "A1..A3*2" is not a formula.
                    if (m_pos < m_text.size() && m_text[m_pos] != ',' && m_text[m_pos] != ')') {
                        return fail(ArithmeticError::syntax);
                    }
                    // In a do-while this goes on to the accept(',') test, not to the top of the
                    // loop, so a comma is still needed before another argument.
                    continue;
                }
                // Puts the position back in case readList moved it before finding no list.
                m_pos = before;
                values.push_back(expression(depth + 1));
                if (failed()) return 0.0;
            } while (accept(','));
            if (!accept(')')) return fail(ArithmeticError::syntax);
        }
        if (name == "SUM" || name == "AVG") {
            double sum = 0.0;
            for (double v : values) sum += v;
            // Finite values can still add up to infinity, so the sum is checked too.
            if (name == "SUM") return checked(sum);
            // The mean of nothing would be 0/0, so it is reported as a division by zero, whereas
            // SUM, MIN and MAX of nothing give 0.
            if (values.empty()) return fail(ArithmeticError::divisionByZero);
            return checked(sum / static_cast<double>(values.size()));
        }
        if (values.empty()) return 0.0;
        return name == "MIN" ? *std::min_element(values.begin(), values.end()) : *std::max_element(values.begin(), values.end());
    }

    std::string_view m_text;
    FormulaOperands& m_operands;
    const FormulaSyntax& m_syntax;
    std::size_t m_pos = 0;
    ArithmeticError m_error = ArithmeticError::none;
    // The code the operands gave for their failure, passed through unread; it stays 0 for errors
    // found by the parser itself.
    int m_failure = 0;
};

}  // namespace

ArithmeticResult evaluateArithmetic(std::string_view text, FormulaOperands& operands, const FormulaSyntax& syntax) {
    Parser parser(text, operands, syntax);
    return parser.run();
}

}  // namespace grid
