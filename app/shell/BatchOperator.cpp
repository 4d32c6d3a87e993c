/*
 * Writes message boxes and refused dialogs to the error stream at once, and gathers those that
 * count as failures in m_problems, guarded by m_mutex, until takeProblems empties it.
 */
#include "BatchOperator.h"

#include <ostream>

#include "mfc/AfxMessageBox.h"

bool IsErrorMessageBox(UINT type) {
    const UINT icon = type & MB_ICONMASK;
    if (icon == MB_ICONHAND) return true;
    // A warning icon with only an OK button counts as an error; the same icon with Yes and No does
    // not.
    return (type & MB_TYPEMASK) == MB_OK && icon != MB_ICONASTERISK && icon != MB_ICONQUESTION;
}

int BatchOperator::messageBox(const AfxMessageBoxRequest& request) {
    m_err << "message: " << request.text.str() << '\n' << std::flush;
    if (IsErrorMessageBox(request.type)) {
        // The lock ends with this block, so it is not held while the base class answers.
        std::lock_guard lock(m_mutex);
        m_problems.push_back("showed the message \"" + request.text.str() + "\"");
    }
    return DefaultOperator::messageBox(request);
}

void BatchOperator::dialogRefused(HWND, UINT dialogId) {
    const std::string what = "dialog " + std::to_string(dialogId) + " cancelled: its OK button stays disabled";
    m_err << what << '\n' << std::flush;
    std::lock_guard lock(m_mutex);
    m_problems.push_back("had " + what);
}

std::vector<std::string> BatchOperator::takeProblems() {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> taken;
    taken.swap(m_problems);
    return taken;
}
