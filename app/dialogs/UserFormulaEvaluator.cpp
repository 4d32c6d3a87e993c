/*
 * Evaluates arithmetic formulas by recursive descent, computing the value while it reads the text.
 * One parser serves two notations: each entry point hands it a callback that reads an operand,
 * "[code$condition]" or a cell such as "B@2", and asks the caller's lookup for the value.
 * Precedence follows the call chain Expression, Term, Unary, Power, Primary. The parser's position
 * and first error are shared by these methods; once an error is set, the loops end and Run returns
 * FLT_MAX with it.
 */
#include "UserFormulaEvaluator.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "win32/Locale.h"

namespace {

// Formulas come from document files; a deeper nesting is refused rather than risking the stack.
constexpr int kMaxDepth = 64;

// The casts matter: the ctype functions are undefined for a negative char, which a non-ASCII byte
// can be.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Digits only, with an optional leading minus when allowed, held to the range of int.
std::optional<int> ParseInteger(std::string_view text, bool signAllowed) {
    std::size_t i = 0;
    bool negative = false;
    if (signAllowed && !text.empty() && text[0] == '-') {
        negative = true;
        i = 1;
    }
    // An empty text or a lone "-" is no number.
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Testing after each digit keeps the long long from overflowing however long the text is.
        // The limit applies before the sign, so the lowest value accepted is -2147483647.
        if (value > INT_MAX) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

// Single use: the position only moves forward and the error is not reset. The text is held as a
// view and must outlive the parser.
class Parser {
public:
    using Operand = std::function<std::optional<double>(std::string_view text, std::size_t& pos, FormulaError& error)>;

    Parser(std::string_view text, Operand operand) : m_text(text), m_operand(std::move(operand)) {}

    FormulaResult Run() {
        const double value = Expression(0);
        SkipBlanks();
        // Text left over after a complete expression is an error, as in "1 2".
        if (m_error == FormulaError::none && m_pos != m_text.size()) m_error = FormulaError::syntax;
        // FLT_MAX marks a missing value, so a result of that size or more cannot be handed out as
        // a number.
        if (m_error == FormulaError::none && !(std::isfinite(value) && std::fabs(value) < FLT_MAX)) {
            m_error = FormulaError::outOfRange;
        }
        if (m_error != FormulaError::none) return {FLT_MAX, m_error};
        return {value, FormulaError::none};
    }

private:
    bool Failed() const { return m_error != FormulaError::none; }
    // The first error wins, because later ones are mostly its consequences. The 0.0 only lets the
    // callers return; they test Failed before relying on it.
    double Fail(FormulaError error) {
        if (m_error == FormulaError::none) m_error = error;
        return 0.0;
    }

    void SkipBlanks() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])) != 0) ++m_pos;
    }
    // Blanks are skipped even when the character does not match, which does no harm as the next
    // reader skips them too.
    bool Accept(char c) {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    double Checked(double value) {
        if (!std::isfinite(value)) return Fail(FormulaError::outOfRange);
        return value;
    }

    // The loop makes sums left-associative: 8-3-2 is (8-3)-2 = 3. Operands on one level share the
    // depth, so a long sum does not use up the nesting limit.
    double Expression(int depth) {
        double value = Term(depth);
        while (!Failed()) {
            if (Accept('+')) {
                value = Checked(value + Term(depth));
            } else if (Accept('-')) {
                value = Checked(value - Term(depth));
            } else {
                break;
            }
        }
        return value;
    }

    double Term(int depth) {
        double value = Unary(depth);
        while (!Failed()) {
            if (Accept('*')) {
                value = Checked(value * Unary(depth));
            } else if (Accept('/')) {
                const double divisor = Unary(depth);
                // A failed divisor comes back as 0.0, so failure is tested before division by
                // zero.
                if (Failed()) break;
                if (divisor == 0.0) return Fail(FormulaError::divisionByZero);
                value = Checked(value / divisor);
            } else {
                break;
            }
        }
        return value;
    }

    // The sign is applied outside Power, so -2^2 is -4. Parentheses, functions, signs and
    // exponents each add one to the depth, and all of them pass through this check: 64 nested
    // parentheses are accepted, 65 are not.
    double Unary(int depth) {
        if (depth > kMaxDepth) return Fail(FormulaError::tooDeep);
        if (Accept('-')) return -Unary(depth + 1);
        if (Accept('+')) return Unary(depth + 1);
        return Power(depth);
    }

    // Right-associative: 2^3^2 is 2^9.
    double Power(int depth) {
        const double base = Primary(depth);
        if (Failed() || !Accept('^')) return base;
        // Reading the exponent through Unary allows 2^-1 and makes the operator right-associative.
        const double exponent = Unary(depth + 1);
        if (Failed()) return 0.0;
        return Checked(std::pow(base, exponent));
    }

    double Primary(int depth) {
        SkipBlanks();
        if (m_pos >= m_text.size()) return Fail(FormulaError::syntax);
        const char c = m_text[m_pos];
        if (c == '(') {
            ++m_pos;
            const double value = Expression(depth + 1);
            if (!Failed() && !Accept(')')) return Fail(FormulaError::syntax);
            return value;
        }
        if (IsDigit(c) || c == '.') return Number();
        if (IsLetter(c)) {
            // Looks ahead without moving the position: letters are a function name only when "("
            // follows. Otherwise the operand callback gets them from their first letter, as in
            // "AB@1".
            std::size_t end = m_pos;
            while (end < m_text.size() && IsLetter(m_text[end])) ++end;
            std::size_t after = end;
            while (after < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[after])) != 0) ++after;
            if (after < m_text.size() && m_text[after] == '(') {
                const std::string_view name = m_text.substr(m_pos, end - m_pos);
                m_pos = after + 1;
                return Function(name, depth);
            }
        }
        FormulaError error = FormulaError::none;
        // The callback moves the position past what it read. No value and no error means that it
        // did not recognise an operand, which becomes a syntax error.
        const std::optional<double> value = m_operand(m_text, m_pos, error);
        if (!value) return Fail(error == FormulaError::none ? FormulaError::syntax : error);
        if (*value == FLT_MAX) return Fail(FormulaError::missingValue);
        return *value;
    }

    double Number() {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && (IsDigit(m_text[m_pos]) || m_text[m_pos] == '.')) ++m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
            // An "e" belongs to the number only when digits follow, with or without a sign;
            // otherwise it stays unread and "2e" ends as a syntax error.
            std::size_t p = m_pos + 1;
            if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-')) ++p;
            if (p < m_text.size() && IsDigit(m_text[p])) {
                while (p < m_text.size() && IsDigit(m_text[p])) ++p;
                m_pos = p;
            }
        }
        const std::string digits(m_text.substr(start, m_pos - start));
        char* end = nullptr;
        const double value = parseDoubleInCLocale(digits.c_str(), &end);
        // The scan above takes digits and points freely, so "1.2.3" arrives whole and is refused
        // here because the conversion stops early.
        if (end != digits.c_str() + digits.size()) return Fail(FormulaError::syntax);
        return Checked(value);
    }

    // Primary has already consumed the "(". The name is compared in upper case, after the argument
    // is evaluated, so an error in the argument is reported before an unknown name.
    double Function(std::string_view name, int depth) {
        std::string upper;
        for (char c : name) upper += Upper(c);
        const double x = Expression(depth + 1);
        if (Failed()) return 0.0;
        if (!Accept(')')) return Fail(FormulaError::syntax);
        if (upper == "ABS") return std::fabs(x);
        if (upper == "SQRT") return x < 0.0 ? Fail(FormulaError::outOfRange) : std::sqrt(x);
        if (upper == "EXP") return Checked(std::exp(x));
        if (upper == "LN") return x <= 0.0 ? Fail(FormulaError::outOfRange) : std::log(x);
        if (upper == "LOG") return x <= 0.0 ? Fail(FormulaError::outOfRange) : std::log10(x);
        return Fail(FormulaError::syntax);
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    Operand m_operand;
    FormulaError m_error = FormulaError::none;
};

// "[code$condition]"
std::optional<double> ItemToken(std::string_view text, std::size_t& pos, FormulaError& error,
                                const FormulaItemLookup& lookup) {
    // Returning without setting the error means "not an item token", and the position is then
    // unchanged.
    if (pos >= text.size() || text[pos] != '[') return std::nullopt;
    const std::size_t close = text.find(']', pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view content = text.substr(pos + 1, close - pos - 1);
    if (content.find('[') != std::string_view::npos) return std::nullopt;
    // From here on the brackets count as a token, so bad content is an unknown item rather than a
    // syntax error. "[-11301$2]" gives code -11301 and condition 2; only the code may be negative.
    pos = close + 1;
    const std::size_t dollar = content.find('$');
    const std::optional<int> code = dollar == std::string_view::npos ? std::nullopt : ParseInteger(content.substr(0, dollar), true);
    const std::optional<int> condition =
        dollar == std::string_view::npos ? std::nullopt : ParseInteger(content.substr(dollar + 1), false);
    if (!code || !condition) {
        error = FormulaError::unknownItem;
        return std::nullopt;
    }
    std::optional<double> value = lookup(*code, *condition);
    if (!value) error = FormulaError::unknownItem;
    return value;
}

// Column letters "@" condition.
std::optional<double> CellReference(std::string_view text, std::size_t& pos, FormulaError& error,
                                    const FormulaCellLookup& lookup) {
    std::size_t p = pos;
    long long column = 0;
    while (p < text.size() && std::isupper(static_cast<unsigned char>(text[p])) != 0) {
        // Letters count in base 26 with A as 1: "AB" is 1*26 + 2 = 28, which the lookup gets as
        // zero-based column 27.
        column = column * 26 + (text[p] - 'A' + 1);
        // Checked at each letter so that neither the sum nor the later cast to int can overflow.
        if (column > INT_MAX) return std::nullopt;
        ++p;
    }
    if (p == pos || p >= text.size() || text[p] != '@') return std::nullopt;
    const std::size_t digits = ++p;
    while (p < text.size() && IsDigit(text[p])) ++p;
    // At least one digit must follow the "@", since ParseInteger refuses an empty text.
    const std::optional<int> condition = ParseInteger(text.substr(digits, p - digits), false);
    if (!condition) return std::nullopt;
    pos = p;
    std::optional<double> value = lookup(static_cast<int>(column - 1), *condition);
    if (!value) error = FormulaError::unknownItem;
    return value;
}

}  // namespace

FormulaResult EvaluateFormulaText(const CString& formulaText, const FormulaItemLookup& lookup) {
    // Capturing the lookup by reference is enough, as the parser does not outlive this call.
    Parser parser(formulaText.view(), [&lookup](std::string_view text, std::size_t& pos, FormulaError& error) {
        return ItemToken(text, pos, error, lookup);
    });
    return parser.Run();
}

FormulaResult EvaluateGridFormula(const CString& gridFormula, const FormulaCellLookup& lookup) {
    std::string_view text = gridFormula.view();
    // The "=" must be the very first character; a blank before it is a syntax error.
    if (text.empty() || text[0] != '=') return {FLT_MAX, FormulaError::syntax};
    text.remove_prefix(1);
    Parser parser(text, [&lookup](std::string_view t, std::size_t& pos, FormulaError& error) {
        return CellReference(t, pos, error, lookup);
    });
    return parser.Run();
}
