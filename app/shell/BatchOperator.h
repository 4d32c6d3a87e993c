#pragma once
// The operator of `lumetra` runs without a person: the batch operator's answers, with the text of every
// message box and every dialog it had to give up on written to the error stream. The error messages and
// the given-up dialogs are also kept until the script runner takes them, so that a call during which the
// program reported a failure counts as a failed call.

#include <iosfwd>
#include <string>
#include <vector>

#include "ui/DefaultOperator.h"

class BatchOperator : public ui::DefaultOperator {
public:
    explicit BatchOperator(std::ostream& err) : m_err(err) {}

    int messageBox(const AfxMessageBoxRequest& request) override;

    // What went wrong since the last take, oldest first, each as the end of a sentence whose subject is the
    // call ("showed the message \"...\""); afterwards nothing is kept.
    std::vector<std::string> takeProblems();

protected:
    void dialogRefused(HWND dialog, UINT dialogId) override;

private:
    std::ostream& m_err;
    std::vector<std::string> m_problems;
};

// A box that reports a failure: one with only an OK button that is neither information nor a question, or
// one with the stop sign. Questions and information are not failures.
bool IsErrorMessageBox(UINT type);
