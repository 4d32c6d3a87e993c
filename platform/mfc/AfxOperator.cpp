/*
 * Keeps the installed operator and the list of open modeless dialogs, and offers those dialogs to
 * the operator in the order they were registered. The list has no lock, so it relies on being used
 * from one thread.
 */
#include "mfc/AfxOperator.h"

#include <atomic>
#include <vector>

#include "win32/Window.h"

namespace {

std::atomic<AfxOperator*> g_operator{nullptr};

struct Modeless {
    HWND dialog;
    UINT id;
};

// Modeless dialogs live on the user-interface thread.
std::vector<Modeless>& modeless() {
    // Deliberately not freed, so a dialog unregistering during program exit still finds the list.
    static auto* open = new std::vector<Modeless>;
    return *open;
}

}  // namespace

void AfxOperator::dialogOpened(HWND, UINT, bool) {}
void AfxOperator::dialogClosed(HWND, UINT, INT_PTR) {}
UINT AfxOperator::popupMenu(const AfxPopupMenuRequest&) { return 0; }
bool AfxOperator::printDialog(const AfxPrintDialogRequest&, CString&) { return false; }
bool AfxOperator::worksFileDialog(const AfxFileDialogRequest&) { return false; }

void AfxSetOperator(AfxOperator* op) { g_operator = op; }

AfxOperator* AfxGetOperator() { return g_operator; }

void AfxRegisterModeless(HWND dialog, UINT dialogId) { modeless().push_back({dialog, dialogId}); }

void AfxUnregisterModeless(HWND dialog) {
    std::erase_if(modeless(), [dialog](const Modeless& m) { return m.dialog == dialog; });
}

bool AfxOperatorIdleModeless() {
    AfxOperator* op = AfxGetOperator();
    if (!op) return false;
    // Works on a copy, since the operator's action may open or close dialogs and so change the
    // list during the loop.
    const std::vector<Modeless> open = modeless();
    for (const Modeless& m : open) {
        // The copy can name a window destroyed meanwhile, and a disabled one takes no input; both
        // are passed over. The first action ends the round.
        if (IsWindow(m.dialog) && IsWindowEnabled(m.dialog) && op->dialogIdle(m.dialog, m.id, false)) return true;
    }
    return false;
}
