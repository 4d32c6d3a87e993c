// The main frame's print and print preview of the active document: the layout sheet its print mode names.

#include "CChildFrame.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CMainFrame.h"
#include "mfc/AfxRes.h"

namespace {

// The layout sheet the document prints: print modes 0 and 1 bring their sheet's tab to the front and take
// its view; any other mode (the list panel prints instead) takes the first sheet's view as it is.
CLumetraView* PrintedView(CMainFrame& frame) {
    CLumetraDoc* doc = frame.GetActiveLumetraDoc();
    auto* child = dynamic_cast<CChildFrame*>(frame.MDIGetActive());
    if (doc == nullptr || child == nullptr) return nullptr;
    const int mode = doc->GetSerializeData().GetPrintMode();
    if (mode == 0 || mode == 1) {
        child->GetTabWnd().ActivateTab(mode);
        return child->GetSheetView(mode);
    }
    return child->GetSheetView(0);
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
