#pragma once
// The automation client of `lumetra --script`: it reads lines of calls, makes them on an automation
// object through GetIDsOfNames and Invoke, and writes each call and its result.
//
// A line is a method name and its arguments, blank-separated:
//   12  -3             a 32-bit integer (VT_I4)
//   "text"             a string (VT_BSTR); \" and \\ inside
//   i2:5 int:5 r8:1.5 bool:true empty
//                      a variant of that type
//   byref:i4:5         a reference to a value of that type (i2, i4, int)
//   $name              an output: a reference to the variable's variant, written after the call
// and may end with "=> value" (an integer, true or false), which the result must equal. "csv FILE"
// writes the current list (rows by GetListCount, columns by GetItemCount, cells by GetItem of bank 0)
// as RFC 4180 text. "layout FILE" writes the first layout page of the active document as a 96-dpi PNG
// picture. Lines starting with '#' and blank lines are skipped; a UTF-8 byte-order mark before the first
// line is no part of it.
//
// A call during which the program reported a failure (an error message, a dialog that had to be given up)
// fails, whatever it returned: a batch job can trust the script's exit status.

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "com/Dispatch.h"

class ScriptRunner {
public:
    ScriptRunner(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // 0 when every line ran and every assertion held; 1 at the first failed assertion, failed call or
    // line that cannot be read, which ends the script, and when the script itself cannot be read.
    int run(IDispatch* target, std::istream& script);

    // Where the failures the program reported during a call come from (BatchOperator::takeProblems): each
    // text completes a sentence whose subject is the call. Without a source only results count.
    using ProblemSource = std::function<std::vector<std::string>()>;
    void setProblemSource(ProblemSource source) { m_problems = std::move(source); }

    // The variable's value as a text ("" for a variable never written).
    std::string variableText(const std::string& name) const;

private:
    bool runLine(IDispatch* target, const std::string& line, int number);
    bool writeCsv(IDispatch* target, const std::string& path, int number);
    bool writeLayout(const std::string& path, int number);
    HRESULT call(IDispatch* target, const std::string& method, std::vector<VARIANT>& args, VARIANT& result);
    // Why a call could not be made, in words.
    std::string callFailure(IDispatch* target, const std::string& method, std::size_t given, HRESULT hr) const;
    VARIANT& variable(const std::string& name);

    std::ostream& m_out;
    std::ostream& m_err;
    std::map<std::string, VARIANT> m_variables;
    ProblemSource m_problems;
};

// A variant as the runner prints it: integers and reals as numbers, booleans as true or false, strings
// quoted, anything else as "<vt N>".
std::string ScriptValueText(const VARIANT& value);
