// The toolkit frame's accelerators.

#include "grid/SECMDIFrameWnd.h"

BOOL SECMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg == nullptr || m_hWnd == nullptr) return FALSE;
    // A print preview takes the frame's place: the document's keys do not reach the documents behind it.
    if (IsPreviewMode()) return CMDIFrameWnd::PreTranslateMessage(pMsg);
    const UINT command = m_accelTable.TranslateKey(pMsg->message, pMsg->wParam);
    if (command == 0) return CMDIFrameWnd::PreTranslateMessage(pMsg);
    SendMessage(WM_COMMAND, MAKEWPARAM(command, 1), 0);
    return TRUE;
}
