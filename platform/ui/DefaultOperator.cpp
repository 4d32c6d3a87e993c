/*
 * This operator answers the program's dialogs and prompts in place of a person and logs what it
 * answered. Idle modal dialogs go through acceptOrCancel, which keeps a count per window so that
 * repeated calls move from accepting to cancelling to leaving the window alone; closing the dialog
 * drops the count. Message boxes, file and print dialogs and menus are answered at once from the
 * request or a default. One mutex guards the counts, the log and the recorded texts.
 */
#include "ui/DefaultOperator.h"

#include "mfc/CPrintDialog.h"

#include "mfc/AfxMessageBox.h"
#include "ui/PersonInput.h"
#include "win32/Dialogs.h"

namespace ui {

namespace {

// The button a person accepting the dialog presses: the default push button, else OK.
HWND acceptButton(HWND dialog) {
    // The high word of the result tells whether a default button is set, and the low word holds
    // its ID. If no control has that ID, the search falls through to OK.
    const LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(static_cast<DWORD_PTR>(def)) == DC_HASDEFID) {
        if (HWND button = findControl(dialog, LOWORD(static_cast<DWORD_PTR>(def)))) return button;
    }
    return findControl(dialog, IDOK);
}

}  // namespace

// The table is indexed by the button ID itself, so 6 gives "IDYES". A negative value or one above
// 11 comes back as its decimal number.
std::string answerName(int answer) {
    static const char* const names[] = {"0", "IDOK", "IDCANCEL", "IDABORT", "IDRETRY", "IDIGNORE",
                                        "IDYES", "IDNO", "IDCLOSE", "IDHELP", "IDTRYAGAIN", "IDCONTINUE"};
    if (answer >= 0 && answer < static_cast<int>(std::size(names))) return names[answer];
    return std::to_string(answer);
}

// Returns true when it clicked or closed something, false when it left the dialog as it was.
bool DefaultOperator::acceptOrCancel(HWND dialog, UINT dialogId) {
    int attempt = 0;
    {
        std::lock_guard lock(m_mutex);
        // A window seen for the first time starts at 0. The lock is released before anything is
        // clicked, because write takes the same mutex and a click can lead to further prompts.
        attempt = m_attempts[dialog]++;
    }
    const std::string name = "dialog " + std::to_string(dialogId);
    if (attempt == 0) {
        const HWND accept = acceptButton(dialog);
        if (accept && IsWindowEnabled(accept) && IsWindowVisible(accept)) {
            // Written first: what the click sets off (a prompt) comes after it.
            write(name + ": " + answerName(GetDlgCtrlID(accept)));
            click(accept);
            return true;
        }
        if (accept) {
            // The dialog waits for something this operator never does (a measurement of its own).
            {
                std::lock_guard lock(m_mutex);
                // The count stands at 1 here; raising it to 2 keeps the next idle call from
                // cancelling a second time.
                m_attempts[dialog] = 2;
            }
            write(name + ": IDCANCEL, its OK button stays disabled");
            dialogRefused(dialog, dialogId);
            const HWND cancel = findControl(dialog, IDCANCEL);
            if (!(cancel && click(cancel))) close(dialog);
            return true;
        }
        // Nothing to accept with: the dialog ends by itself (a progress dialog).
        std::lock_guard lock(m_mutex);
        // Without this the next idle call would find 1 and cancel a dialog that is still working.
        m_attempts[dialog] = 2;
        return false;
    }
    // The dialog is still open after its accept button was clicked, so it is cancelled, or closed
    // if it has no usable cancel button.
    if (attempt == 1) {
        write(name + ": IDCANCEL");
        const HWND cancel = findControl(dialog, IDCANCEL);
        if (!(cancel && click(cancel))) close(dialog);
        return true;
    }
    return false;
}

// Does nothing here. The call comes without the lock held and before the cancel click, while the
// dialog still exists.
void DefaultOperator::dialogRefused(HWND, UINT) {}

bool DefaultOperator::dialogIdle(HWND dialog, UINT dialogId, bool modal) {
    // Modeless windows are the program's to close.
    return modal && acceptOrCancel(dialog, dialogId);
}

// Windows can give a new window an old handle value, and a leftover count would make that new
// dialog start at cancel or be ignored.
void DefaultOperator::dialogClosed(HWND dialog, UINT, INT_PTR) {
    std::lock_guard lock(m_mutex);
    m_attempts.erase(dialog);
}

void DefaultOperator::recordMessageBox(const AfxMessageBoxRequest& request) {
    std::lock_guard lock(m_mutex);
    m_messageBoxTexts.push_back(request.text.str());
}

int DefaultOperator::messageBox(const AfxMessageBoxRequest& request) {
    recordMessageBox(request);
    const int answer = AfxDefaultMessageBoxAnswer(request.type);
    write("message box \"" + request.text.str() + "\": " + answerName(answer));
    return answer;
}

// The name suggested in the request counts as the choice; without one the dialog is cancelled and
// path stays unchanged.
bool DefaultOperator::fileDialog(const AfxFileDialogRequest& request, CString& path) {
    if (request.fileName.IsEmpty()) {
        write("file dialog: cancelled");
        return false;
    }
    path = request.fileName;
    write("file dialog: " + path.str());
    return true;
}

UINT DefaultOperator::popupMenu(const AfxPopupMenuRequest&) {
    write("popup menu: none");
    return 0;
}

// outputPath is overwritten even on cancel, when it ends up empty.
bool DefaultOperator::printDialog(const AfxPrintDialogRequest&, CString& outputPath) {
    outputPath = CPrintDialog::GetDefaultOutputPath();
    if (outputPath.IsEmpty()) {
        write("print dialog: cancelled");
        return false;
    }
    write("print dialog: " + outputPath.str());
    return true;
}

void DefaultOperator::write(std::string line) {
    std::lock_guard lock(m_mutex);
    m_log.push_back(std::move(line));
}

std::vector<std::string> DefaultOperator::log() const {
    std::lock_guard lock(m_mutex);
    return m_log;
}

std::vector<std::string> DefaultOperator::messageBoxTexts() const {
    std::lock_guard lock(m_mutex);
    return m_messageBoxTexts;
}

// The former operator is saved before the new one is installed, so nested scopes unwind correctly.
// Only the address is passed on, so op must outlive this object.
ScopedOperator::ScopedOperator(AfxOperator& op) : m_previous(AfxGetOperator()) { AfxSetOperator(&op); }

ScopedOperator::~ScopedOperator() { AfxSetOperator(m_previous); }

}  // namespace ui
