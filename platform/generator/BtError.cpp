/*
 * Turns a fault into one log line and, where it ends an interface call, into an HRESULT. The
 * faults raised here travel as CBtError values: ThrowError throws one, HandleError takes the
 * caught one, and RepairError builds one just to format it. BtErrorReport makes the text for both,
 * and the error log receives it behind a time stamp.
 */
#include "generator/BtError.h"

#include <cstdio>

#include "generator/BtLogSink.h"
#include "generator/BtResults.h"
#include "generator/TraceCallStack.h"

CBtError::CBtError(std::string condition, std::string sourceFile, std::string buildDate, int line, bool bRepaired,
                   std::string extraText, HRESULT hResult)
    : m_condition(std::move(condition)),
      m_sourceFile(std::move(sourceFile)),
      m_buildDate(std::move(buildDate)),
      m_line(line),
      m_bRepaired(bRepaired),
      m_extraText(std::move(extraText)),
      m_hResult(hResult) {}

// The first virtual function defined outside the class anchors the vtable and type information in
// this library, which catching across library boundaries relies on.
CBtError::~CBtError() = default;

const char* CBtError::what() const noexcept {
    // The pointer stays valid only as long as this error object lives.
    return m_condition.c_str();
}

namespace {

// Building a std::string from a null pointer is undefined, so null becomes empty here.
std::string textOf(const char* text) {
    return text != nullptr ? text : "";
}

}  // namespace

void ThrowError(const char* condition, const char* sourceFile, const char* buildDate, int line, bool bRepaired,
                const char* extraText, HRESULT hResult) {
    throw CBtError(textOf(condition), textOf(sourceFile), textOf(buildDate), line, bRepaired, textOf(extraText),
                   hResult);
}

std::string BtErrorReport(const CBtError& error, const CTraceCallStackObject* callStackObject) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(error.GetHResult()));
    std::string report = "condition=\"" + error.GetCondition() + "\" hr=" + code + " source=" + error.GetSourceFile() +
                         " date=\"" + error.GetBuildDate() + "\" line=" + std::to_string(error.GetLine()) +
                         " repaired=" + (error.IsRepaired() ? "1" : "0");
    if (!error.GetExtraText().empty()) report += " extra=\"" + error.GetExtraText() + "\"";
    const std::string stack = CTraceCallStackObject::DescribeStack(callStackObject);
    if (!stack.empty()) report += " calls=" + stack;
    return report;
}

void RepairError(const char* condition, const char* sourceFile, const char* buildDate, int line, bool bRepaired,
                 const char* extraText, HRESULT hResult, const CTraceCallStackObject* callStackObject) {
    const CBtError error(textOf(condition), textOf(sourceFile), textOf(buildDate), line, bRepaired, textOf(extraText),
                         hResult);
    BtErrorLog().Write(BtLogTimeStamp() + " REPAIRED " + BtErrorReport(error, callStackObject));
}

HRESULT HandleError(const CBtError& errorObject, const CTraceCallStackObject* callStackObject) {
    BtErrorLog().Write(BtLogTimeStamp() + " ERROR " + BtErrorReport(errorObject, callStackObject));
    // Failure codes are negative as signed values: 0x80004005 passes unchanged, while S_FALSE (1)
    // becomes E_FAIL, though the log line still shows hr=0x00000001.
    return errorObject.GetHResult() < 0 ? errorObject.GetHResult() : E_FAIL;
}

// With no error object there is no condition or source to report, just the calls.
HRESULT BtReportUnexpectedException(const CTraceCallStackObject* callStackObject) {
    BtErrorLog().Write(BtLogTimeStamp() + " ERROR unexpected exception calls=" +
                       CTraceCallStackObject::DescribeStack(callStackObject));
    return BT_E_UNEXPECTED_EXCEPTION;
}
