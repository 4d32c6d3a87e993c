// The main frame's print and print preview of the active document's layout.

#include "CChildFrame.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CMainFrame.h"
#include "mfc/AfxRes.h"

namespace {

// The view of the layout sheet the document prints. The document window shows one layout view, so each
// print mode takes it.
CLumetraView* PrintedView(CMainFrame& frame) {
    if (frame.GetActiveLumetraDoc() == nullptr) return nullptr;
    CMDIChildWnd* child = frame.MDIGetActive();
    return child != nullptr ? dynamic_cast<CLumetraView*>(child->GetActiveView()) : nullptr;
}

}  // namespace

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The layout view answers these commands too; printing from the frame chooses the sheet first.
    if (nCode == CN_COMMAND && pHandlerInfo == nullptr && (nID == ID_FILE_PRINT || nID == ID_FILE_PRINT_PREVIEW)) {
        if (nID == ID_FILE_PRINT) {
            OnFilePrint();
        } else {
            OnFilePrintPreview();
        }
        return TRUE;
    }
    return SECMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMainFrame::OnFilePrint() {
    if (CLumetraView* view = PrintedView(*this)) view->DoFilePrint();
}

void CMainFrame::OnFilePrintPreview() {
    CLumetraView* view = PrintedView(*this);
    if (view == nullptr) return;
    view->DoFilePrintPreview();
    // Opened fully zoomed in.
    SendMessage(WM_COMMAND, AFX_ID_PREVIEW_ZOOMIN);
    SendMessage(WM_COMMAND, AFX_ID_PREVIEW_ZOOMIN);
}
