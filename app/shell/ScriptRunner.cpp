/*
 * Runs a text script against an automation object and stops at the first line that fails. run
 * trims and counts the lines; runLine splits one into words, turns them into VARIANTs, invokes the
 * method through call, prints the outcome and checks it against the expected value and the
 * reported problems. Output variables live in m_variables as long as the runner, so their values
 * carry over from line to line. VARIANTs are plain structures here: whoever fills one must also
 * clear it.
 */
#include "ScriptRunner.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

#include "com/BstrCodePage.h"
#include "com/TypeInfo.h"

namespace {

// One argument as written, and what it stands for.
struct Argument {
    // runLine clears this after the call. That frees a string held here, but for a byref value it
    // leaves the storage pointed at alone.
    VARIANT value{};
    // The storage a byref argument points at.
    std::shared_ptr<VARIANT> referenced;
    // Empty unless the word was $name; runLine then points value at that variable.
    std::string outVariable;
};

// The whole text must be a number that fits: "12a", "+5" and "2147483648" all fail, since
// from_chars takes no plus sign and reports overflow.
bool parseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Independent of the locale, so the decimal separator is a point on any system.
bool parseReal(std::string_view text, double& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A typed value "type:text"; false when the type or the text is not understood.
bool typedValue(std::string_view type, std::string_view text, VARIANT& v) {
    int integer = 0;
    // An i2 value out of range, such as 40000, matches none of the later branches either and ends
    // in the final else as not understood. v is written only on success.
    if (type == "i2" && parseInt(text, integer) && integer >= -32768 && integer <= 32767) {
        v.vt = VT_I2;
        v.iVal = static_cast<SHORT>(integer);
    } else if (type == "i4" && parseInt(text, integer)) {
        v.vt = VT_I4;
        v.lVal = integer;
    } else if (type == "int" && parseInt(text, integer)) {
        v.vt = VT_INT;
        v.intVal = integer;
    } else if (type == "r8") {
        double real = 0;
        if (!parseReal(text, real)) return false;
        v.vt = VT_R8;
        v.dblVal = real;
    } else if (type == "bool" && (text == "true" || text == "false")) {
        v.vt = VT_BOOL;
        // VARIANT_TRUE is -1, not 1.
        v.boolVal = text == "true" ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
        return false;
    }
    return true;
}

// Splits a line into words; a quoted word keeps its blanks and is marked by its leading quote.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            // The kept quote tells the string "12" from the number 12 and makes "" a word of its
            // own. An unquoted word cannot start with a quote, so the mark is unambiguous; users
            // of the word strip it with substr(1).
            word.push_back('"');
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                // A backslash takes the next character literally, whatever it is. "C:\temp"
                // therefore reads as C:temp, and a path needs doubled backslashes.
                if (c == '\\' && i < line.size()) {
                    word.push_back(line[i++]);
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word.push_back(c);
                }
            }
            // A missing closing quote makes the line unreadable, though words already holds what
            // came before it.
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word.push_back(line[i++]);
        }
        words.push_back(std::move(word));
    }
    return true;
}

// The order of the tests matters: quoted words come first, so "empty" in quotes is a string, and
// plain integers come before the typed forms. A bare 1.5 is rejected, as it is no integer and has
// no colon; it must be written r8:1.5.
bool parseArgument(const std::string& word, Argument& a) {
    VariantInit(&a.value);
    if (!word.empty() && word[0] == '"') {
        a.value.vt = VT_BSTR;
        // Allocates a string that the caller frees by clearing the value.
        a.value.bstrVal = com::bstrFromAnsi(std::string_view(word).substr(1));
        return true;
    }
    if (word == "empty") return true;
    if (word.size() > 1 && word[0] == '$') {
        // The value stays VT_EMPTY here, because only the runner can supply the variable's
        // address.
        a.outVariable = word.substr(1);
        return true;
    }
    int integer = 0;
    if (parseInt(word, integer)) {
        a.value.vt = VT_I4;
        a.value.lVal = integer;
        return true;
    }
    // Only the first colon separates: byref:i4:5 gives the type byref and the rest i4:5, which is
    // split again below.
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) return false;
    const std::string_view type = std::string_view(word).substr(0, colon);
    const std::string_view rest = std::string_view(word).substr(colon + 1);
    if (type != "byref") return typedValue(type, rest, a.value);
    const std::size_t inner = rest.find(':');
    if (inner == std::string_view::npos) return false;
    // On the heap, so that the pointer stored in value stays valid if the Argument itself is
    // moved.
    a.referenced = std::make_shared<VARIANT>();
    VariantInit(a.referenced.get());
    if (!typedValue(rest.substr(0, inner), rest.substr(inner + 1), *a.referenced)) return false;
    switch (a.referenced->vt) {
    case VT_I2: a.value.piVal = &a.referenced->iVal; break;
    case VT_I4: a.value.plVal = &a.referenced->lVal; break;
    case VT_INT: a.value.pintVal = &a.referenced->intVal; break;
    // byref:r8 and byref:bool parse as values but have no reference form here, so they are
    // refused.
    default: return false;
    }
    // Set last, so a refused argument is still VT_EMPTY when the caller clears it. For i4 the type
    // becomes 0x4000 | 3 = 0x4003.
    a.value.vt = static_cast<VARTYPE>(VT_BYREF | a.referenced->vt);
    return true;
}

// Integers are stored as VT_INT whatever width the method returns, and sameResult relies on that.
// Strings and reals cannot be expected. Neither accepted type owns memory, so expected needs no
// clearing.
bool parseExpected(const std::string& word, VARIANT& expected) {
    VariantInit(&expected);
    int integer = 0;
    if (parseInt(word, integer)) {
        expected.vt = VT_INT;
        expected.intVal = integer;
        return true;
    }
    if (word == "true" || word == "false") {
        expected.vt = VT_BOOL;
        expected.boolVal = word == "true" ? VARIANT_TRUE : VARIANT_FALSE;
        return true;
    }
    return false;
}

// An expected integer matches a result of any of the three integer types, but not a boolean: "=>
// -1" fails against a VT_BOOL result, even though true is stored as -1. For an expected boolean,
// any nonzero boolVal counts as true.
bool sameResult(const VARIANT& result, const VARIANT& expected) {
    if (expected.vt == VT_BOOL) return result.vt == VT_BOOL && (result.boolVal != 0) == (expected.boolVal != 0);
    switch (result.vt) {
    case VT_I2: return result.iVal == expected.intVal;
    case VT_I4: return result.lVal == expected.intVal;
    case VT_INT: return result.intVal == expected.intVal;
    default: return false;
    }
}

// Quotes only where needed and doubles inner quotes: a"b,c becomes "a""b,c", while plain text
// passes unchanged.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    return quoted + '"';
}

}  // namespace

std::string ScriptValueText(const VARIANT& value) {
    switch (value.vt) {
    case VT_EMPTY: return "empty";
    case VT_I2: return std::to_string(value.iVal);
    case VT_I4: return std::to_string(value.lVal);
    case VT_INT: return std::to_string(value.intVal);
    case VT_BOOL: return value.boolVal != 0 ? "true" : "false";
    case VT_R8: {
        char text[64];
        // to_chars writes the shortest text that reads back as the same number, so 0.1 prints as
        // 0.1. It adds no terminator, hence the string is built from the range.
        const auto [end, error] = std::to_chars(text, text + sizeof text, value.dblVal);
        return error == std::errc() ? std::string(text, end) : std::string("?");
    }
    // Inner quotes are not escaped, so this text is for reading and not for feeding back into a
    // script.
    case VT_BSTR: return "\"" + com::ansiFromBstr(value.bstrVal) + "\"";
    default: return "<vt " + std::to_string(value.vt) + ">";
    }
}

// VARIANT has no destructor, so strings left in the variables are freed here.
ScriptRunner::~ScriptRunner() {
    for (auto& [name, value] : m_variables) VariantClear(&value);
}

// Creates the variable as VT_EMPTY on first use. Map entries keep their address when others are
// added, so runLine can hand out pointers to several variables of one line.
VARIANT& ScriptRunner::variable(const std::string& name) {
    auto [it, added] = m_variables.try_emplace(name);
    if (added) VariantInit(&it->second);
    return it->second;
}

std::string ScriptRunner::variableText(const std::string& name) const {
    const auto it = m_variables.find(name);
    if (it == m_variables.end()) return "";
    // Strings come without the quotes that ScriptValueText would add. A variable that was passed
    // to a call but left unset reads "empty".
    return it->second.vt == VT_BSTR ? com::ansiFromBstr(it->second.bstrVal) : ScriptValueText(it->second);
}

int ScriptRunner::run(IDispatch* target, std::istream& script) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Skipped lines count too, so the numbers in messages match the script as an editor shows
        // it.
        ++number;
        // Must go before the comment test, or a first line starting with '#' would be taken for a
        // call.
        if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        // getline leaves the carriage return of a CRLF line in place, where it would become part
        // of the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        if (!runLine(target, line.substr(first), number)) return 1;
    }
    // The loop ends both at the end of the script and at a read error; only bad() tells them
    // apart.
    if (script.bad()) {
        m_err << "the script cannot be read after line " << number << '\n';
        return 1;
    }
    return 0;
}

// Arguments are given in script order and stay the caller's. The result is initialised first, so
// the caller can clear it even after a failed call.
HRESULT ScriptRunner::call(IDispatch* target, const std::string& method, std::vector<VARIANT>& args, VARIANT& result) {
    VariantInit(&result);
    return com::invokeByName(target, method, DISPATCH_METHOD, args.data(), static_cast<UINT>(args.size()), &result);
}

// Turns the failure code into the end of a sentence that runLine starts. Only a wrong argument
// count is looked up in the type information, giving for example "it takes 2 arguments (row,
// column), 3 given".
std::string ScriptRunner::callFailure(IDispatch* target, const std::string& method, std::size_t given,
                                      HRESULT hr) const {
    if (hr == DISP_E_UNKNOWNNAME || hr == DISP_E_MEMBERNOTFOUND) return "the automation object has no such method";
    if (hr == DISP_E_TYPEMISMATCH || hr == DISP_E_OVERFLOW) return "an argument is of a type it does not take";
    if (hr != DISP_E_BADPARAMCOUNT) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
        return std::string("the call failed with ") + code;
    }
    // The method's parameters, named as its type information names them.
    std::vector<std::string> parameters;
    bool known = false;
    ITypeInfo* info = nullptr;
    if (SUCCEEDED(target->GetTypeInfo(0, 0, &info)) && info != nullptr) {
        std::u16string name(method.begin(), method.end());
        LPOLESTR names[] = {name.data()};
        MEMBERID id = MEMBERID_NIL;
        BSTR found[16] = {};
        UINT count = 0;
        if (SUCCEEDED(info->GetIDsOfNames(names, 1, &id)) && SUCCEEDED(info->GetNames(id, found, 16, &count))) {
            known = true;
            for (UINT i = 0; i < count; ++i) {
                // GetNames puts the method's own name at index 0 and the parameters after it. The
                // caller owns all the returned strings, so the first is freed too.
                if (i > 0) parameters.push_back(com::ansiFromBstr(found[i]));
                SysFreeString(found[i]);
            }
        }
        info->Release();
    }
    // Without usable type information only the number given can be stated.
    if (!known) return "it does not take " + std::to_string(given) + (given == 1 ? " argument" : " arguments");
    std::string text = "it takes ";
    if (parameters.empty()) {
        text += "no arguments";
    } else {
        text += std::to_string(parameters.size()) + (parameters.size() == 1 ? " argument (" : " arguments (");
        for (std::size_t i = 0; i < parameters.size(); ++i) text += (i > 0 ? ", " : "") + parameters[i];
        text += ")";
    }
    return text + ", " + std::to_string(given) + " given";
}

bool ScriptRunner::runLine(IDispatch* target, const std::string& line, int number) {
    std::vector<std::string> words;
    if (!splitWords(line, words) || words.empty()) {
        m_err << "line " << number << ": cannot read \"" << line << "\"\n";
        return false;
    }
    // "csv" and "layout" are taken as the runner's own commands before any method lookup, so
    // methods of exactly these names cannot be called from a script.
    if (words[0] == "csv") {
        if (words.size() != 2 || words[1].empty() || words[1][0] != '"') {
            m_err << "line " << number << ": csv takes one quoted file name\n";
            return false;
        }
        return writeCsv(target, words[1].substr(1), number);
    }
    if (words[0] == "layout") {
        if (words.size() != 2 || words[1].empty() || words[1][0] != '"') {
            m_err << "line " << number << ": layout takes one quoted file name\n";
            return false;
        }
        return writeLayout(words[1].substr(1), number);
    }
    std::vector<std::string> argumentWords(words.begin() + 1, words.end());
    VARIANT expected;
    VariantInit(&expected);
    bool assert = false;
    // Only an arrow in the second-to-last place starts an assertion: in "Foo 1 => 0" the words 1,
    // => and 0 shrink to 1. A quoted "=>" still carries its leading quote and is not mistaken for
    // one.
    if (argumentWords.size() >= 2 && argumentWords[argumentWords.size() - 2] == "=>") {
        if (!parseExpected(argumentWords.back(), expected)) {
            m_err << "line " << number << ": cannot read the expected result \"" << argumentWords.back() << "\"\n";
            return false;
        }
        assert = true;
        argumentWords.resize(argumentWords.size() - 2);
    }
    std::vector<Argument> arguments(argumentWords.size());
    std::vector<VARIANT> values;
    for (std::size_t i = 0; i < argumentWords.size(); ++i) {
        if (!parseArgument(argumentWords[i], arguments[i])) {
            // Arguments not yet parsed are zeroed, which is VT_EMPTY, so clearing the whole vector
            // is valid at any position.
            for (Argument& a : arguments) VariantClear(&a.value);
            m_err << "line " << number << ": cannot read the argument \"" << argumentWords[i] << "\"\n";
            return false;
        }
        if (!arguments[i].outVariable.empty()) {
            arguments[i].value.vt = VT_BYREF | VT_VARIANT;
            // The callee writes straight into m_variables, and the result is read back from there
            // after the call.
            arguments[i].value.pvarVal = &variable(arguments[i].outVariable);
        }
        // A shallow copy: values and arguments share the same strings. Only arguments is cleared,
        // since clearing both would free them twice.
        values.push_back(arguments[i].value);
    }
    // Reports from before this call belong to no line of the script.
    if (m_problems) m_problems();
    VARIANT result;
    const HRESULT hr = call(target, words[0], values, result);
    const bool called = SUCCEEDED(hr);
    // The output variables survive this, as clearing a byref value does not touch its target.
    for (Argument& a : arguments) VariantClear(&a.value);

    m_out << line;
    if (called) {
        m_out << " -> " << ScriptValueText(result);
        for (const Argument& a : arguments) {
            if (!a.outVariable.empty()) m_out << "; $" << a.outVariable << " = " << ScriptValueText(variable(a.outVariable));
        }
    } else {
        m_out << " -> call failed";
    }
    // Flushed so that the call's line is out before any message about it goes to m_err.
    m_out << '\n' << std::flush;
    bool ok = called;
    if (!called) {
        m_err << "line " << number << ": " << words[0] << " could not be called: "
              << callFailure(target, words[0], values.size(), hr) << '\n';
    }
    if (called && assert && !sameResult(result, expected)) {
        m_err << "line " << number << ": expected " << ScriptValueText(expected)
              << ", got " << ScriptValueText(result) << '\n';
        ok = false;
    }
    // Problems fail the line even when the call succeeded and its assertion held, and all of them
    // are written, not just the first.
    if (m_problems) {
        for (const std::string& problem : m_problems()) {
            m_err << "line " << number << ": " << words[0] << ' ' << problem << '\n';
            ok = false;
        }
    }
    VariantClear(&result);
    return ok;
}

// Collects the whole table in memory and opens the file only after the last cell was read, so a
// failing GetItem leaves an existing file as it was. An empty list still gives a file with the
// heading line.
bool ScriptRunner::writeCsv(IDispatch* target, const std::string& path, int number) {
    auto count = [&](const char* method, int& value) {
        VARIANT out;
        VariantInit(&out);
        VARIANT arg;
        arg.vt = VT_BYREF | VT_VARIANT;
        arg.pvarVal = &out;
        std::vector<VARIANT> args{arg};
        VARIANT result;
        // A count is accepted only if the method returns the integer -1 and has put a VT_INT into
        // the output; a successful Invoke alone is not enough.
        const bool ok = SUCCEEDED(call(target, method, args, result)) && result.vt == VT_INT && result.intVal == -1 &&
                        out.vt == VT_INT;
        value = ok ? out.intVal : 0;
        VariantClear(&out);
        VariantClear(&result);
        return ok;
    };
    int rows = 0;
    int columns = 0;
    if (!count("GetListCount", rows) || !count("GetItemCount", columns)) {
        m_err << "line " << number << ": the current list cannot be counted\n";
        return false;
    }
    std::ostringstream text;
    text << "Row";
    // The heading numbers the columns from 1: three columns give "Row,1,2,3".
    for (int column = 1; column <= columns; ++column) text << ',' << column;
    text << "\r\n";
    for (int row = 1; row <= rows; ++row) {
        text << row;
        for (int column = 1; column <= columns; ++column) {
            VARIANT out;
            VariantInit(&out);
            std::vector<VARIANT> args(4);
            for (VARIANT& a : args) VariantInit(&a);
            args[0].vt = VT_I4;
            // GetItem takes row, bank and column in this order; the row and column count from 1,
            // while the bank is fixed at 0.
            args[0].lVal = row;
            args[1].vt = VT_I4;
            args[1].lVal = 0;
            args[2].vt = VT_I4;
            args[2].lVal = column;
            args[3].vt = VT_BYREF | VT_VARIANT;
            args[3].pvarVal = &out;
            VARIANT result;
            if (FAILED(call(target, "GetItem", args, result)) || result.vt != VT_INT || result.intVal != -1 || out.vt != VT_BSTR) {
                m_err << "line " << number << ": GetItem " << row << " 0 " << column << " gave no text\n";
                VariantClear(&out);
                return false;
            }
            text << ',' << csvField(com::ansiFromBstr(out.bstrVal));
            VariantClear(&out);
        }
        text << "\r\n";
    }
    // Binary mode keeps the line ends written above as they are; text mode on Windows would turn
    // each \r\n into \r\r\n.
    std::ofstream file(path, std::ios::binary);
    file << text.str();
    // A file that could not be opened is caught here too, because writing to a failed stream does
    // nothing and leaves it failed.
    if (!file) {
        m_err << "line " << number << ": cannot write " << path << '\n';
        return false;
    }
    m_out << "csv \"" << path << "\" -> " << rows << " rows, " << columns << " columns\n" << std::flush;
    return true;
}
