#pragma once
// The platform's error path. ThrowError raises the one platform error class, CBtError; an interface
// method catches it and returns HandleError's HRESULT, so no exception leaves a component. RepairError
// reports a fault the caller has dealt with and returns. Reports go to the error log (BtLogSink.h).
//
// CBtError is thrown across library boundaries, so it has default visibility and its type information
// lives in this library only.

#include <exception>
#include <string>

#include "com/HResults.h"

class CTraceCallStackObject;

class __attribute__((visibility("default"))) CBtError : public std::exception {
public:
    CBtError(std::string condition, std::string sourceFile, std::string buildDate, int line, bool bRepaired,
             std::string extraText, HRESULT hResult);
    ~CBtError() override;
    CBtError(const CBtError&) = default;
    CBtError& operator=(const CBtError&) = default;

    const char* what() const noexcept override;

    const std::string& GetCondition() const { return m_condition; }
    const std::string& GetSourceFile() const { return m_sourceFile; }
    const std::string& GetBuildDate() const { return m_buildDate; }
    int GetLine() const { return m_line; }
    bool IsRepaired() const { return m_bRepaired; }
    const std::string& GetExtraText() const { return m_extraText; }
    HRESULT GetHResult() const { return m_hResult; }

private:
    std::string m_condition;
    std::string m_sourceFile;
    std::string m_buildDate;
    int m_line;
    bool m_bRepaired;
    std::string m_extraText;
    HRESULT m_hResult;
};

// Throws a CBtError with these values. Null texts count as empty.
[[noreturn]] void ThrowError(const char* condition, const char* sourceFile, const char* buildDate, int line,
                             bool bRepaired, const char* extraText, HRESULT hResult);

// Writes the report of a fault that the caller repairs, with the calls open on this thread (the call
// stack object names the innermost one; null: the thread's own stack alone), and returns.
void RepairError(const char* condition, const char* sourceFile, const char* buildDate, int line, bool bRepaired,
                 const char* extraText, HRESULT hResult, const CTraceCallStackObject* callStackObject = nullptr);

// Reports the caught error and gives the HRESULT that the interface method returns: the error's own
// HRESULT when it is a failure. An error raised with a success code (a method that answered S_FALSE where
// S_OK was due) becomes E_FAIL, so that a caller never reads success from a failed call.
HRESULT HandleError(const CBtError& errorObject, const CTraceCallStackObject* callStackObject);

// The report line of an error, as the log receives it (without the time stamp).
std::string BtErrorReport(const CBtError& errorObject, const CTraceCallStackObject* callStackObject);

// Reports an exception that is not a platform error and gives BT_E_UNEXPECTED_EXCEPTION (BtResults.h).
HRESULT BtReportUnexpectedException(const CTraceCallStackObject* callStackObject);
