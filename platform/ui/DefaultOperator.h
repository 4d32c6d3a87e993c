#pragma once
// The operator of batch runs: it accepts every modal dialog with what the dialog shows (its default button,
// else OK), cancels one that refuses to be accepted or whose OK button is disabled, leaves dialogs without
// such buttons (progress dialogs) to end themselves, answers every message box with its default button and cancels file dialogs unless
// they propose a file name. It writes down everything it answered.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "mfc/AfxOperator.h"

namespace ui {

class DefaultOperator : public AfxOperator {
public:
    bool dialogIdle(HWND dialog, UINT dialogId, bool modal) override;
    void dialogClosed(HWND dialog, UINT dialogId, INT_PTR result) override;
    int messageBox(const AfxMessageBoxRequest& request) override;
    bool fileDialog(const AfxFileDialogRequest& request, CString& path) override;
    UINT popupMenu(const AfxPopupMenuRequest& request) override;
    bool printDialog(const AfxPrintDialogRequest& request, CString& outputPath) override;

    // One line per answer: "dialog 1001: IDOK", "message box \"Save?\": IDYES", "file dialog: cancelled".
    std::vector<std::string> log() const;
    // The texts of all message boxes shown, in order.
    std::vector<std::string> messageBoxTexts() const;

protected:
    // The default behaviour for a modal dialog: accept once, then cancel once, then wait.
    bool acceptOrCancel(HWND dialog, UINT dialogId);
    void write(std::string line);
    void recordMessageBox(const AfxMessageBoxRequest& request);
    // The operator cancelled a modal dialog whose accept button stays disabled: nothing it does would
    // enable it, and the dialog would wait for ever.
    virtual void dialogRefused(HWND dialog, UINT dialogId);

    mutable std::mutex m_mutex;

private:
    std::map<HWND, int> m_attempts;
    std::vector<std::string> m_log;
    std::vector<std::string> m_messageBoxTexts;
};

// The name of a button's answer ("IDOK", "IDYES", ...).
std::string answerName(int answer);

// Installs an operator for its lifetime and puts the previous one back afterwards.
class ScopedOperator {
public:
    explicit ScopedOperator(AfxOperator& op);
    ~ScopedOperator();
    ScopedOperator(const ScopedOperator&) = delete;
    ScopedOperator& operator=(const ScopedOperator&) = delete;

private:
    AfxOperator* m_previous;
};

}  // namespace ui
