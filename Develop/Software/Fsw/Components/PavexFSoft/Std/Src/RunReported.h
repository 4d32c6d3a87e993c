#pragma once
// Runs a handler of a component thread (a task's timer, a worker's command) so that an error escaping it
// is reported with RepairError and the thread's loop goes on; nothing it throws ends the process.

#include <exception>
#include <memory>
#include <string>

#include "generator/BtError.h"
#include "generator/BtResults.h"
#include "generator/database/DbAccessResult.h"

template <class Handler>
void RunReported(const char* pszSource, const char* pszHandler, Handler&& handler) {
    const std::string extra = std::string("escaped ") + pszHandler;
    try {
        handler();
    } catch (const CBtError& error) {
        RepairError(error.GetCondition().c_str(), error.GetSourceFile().c_str(), error.GetBuildDate().c_str(),
                    error.GetLine(), true, extra.c_str(), error.GetHResult());
    } catch (CDbAccessResult* refusal) {
        // A refused database access is thrown as a new object that the catcher owns.
        const std::unique_ptr<CDbAccessResult> owned(refusal);
        const std::string text =
            extra + ": " + refusal->GetPath() + " " + CAcceptance::ReasonName(refusal->GetAcceptance().GetErrorReason());
        RepairError("database access refused", pszSource, __DATE__, __LINE__, true, text.c_str(), E_FAIL);
    } catch (const std::exception& error) {
        RepairError(error.what(), pszSource, __DATE__, __LINE__, true, extra.c_str(), BT_E_UNEXPECTED_EXCEPTION);
    } catch (...) {
        RepairError("unknown exception", pszSource, __DATE__, __LINE__, true, extra.c_str(), BT_E_UNEXPECTED_EXCEPTION);
    }
}
