// A toolbar passes its button windows' notifications on to its frame.

#include "grid/SECCustomToolBar.h"
#include "grid/SECToolBarManager.h"

BOOL SECCustomToolBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The manager's frame, also while the toolbar floats.
    CWnd* frame = m_pManager != nullptr ? m_pManager->GetFrame() : GetParent();
    if (lParam == 0 || frame == nullptr || frame->m_hWnd == nullptr) return SECControlBar::OnCommand(wParam, lParam);
    frame->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}
