// The main frame's print and print preview of the active document: the layout sheet its print mode names,
// brought to the front for the job, and the sheet the person was on shown again once the job is done.

#include "CChildFrame.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CMainFrame.h"
#include "mfc/AfxRes.h"
#include "mfc/CWnd.h"
#include "win32/Focus.h"
#include "win32/Window.h"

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

CMainFrame::ShownSheet CMainFrame::TakeShownSheet() const {
    ShownSheet shown;
    auto* child = dynamic_cast<CChildFrame*>(MDIGetActive());
    if (child == nullptr || !child->GetTabWnd().GetActiveTab(shown.nSheet)) return shown;
    shown.hChild = child->m_hWnd;
    shown.hFocus = ::GetFocus();
    return shown;
}

void CMainFrame::GiveBackShownSheet(const ShownSheet& shown) {
    // The document window may have gone meanwhile.
    auto* child = dynamic_cast<CChildFrame*>(CWnd::FromHandlePermanent(shown.hChild));
    if (child == nullptr || !::IsWindow(shown.hChild)) return;
    child->GetTabWnd().ActivateTab(shown.nSheet);
    if (shown.hFocus && ::IsWindow(shown.hFocus) && ::IsWindowVisible(shown.hFocus)) ::SetFocus(shown.hFocus);
}

void CMainFrame::OnFilePrint() {
    const ShownSheet shown = TakeShownSheet();
    if (CLumetraView* view = PrintedView(*this)) view->DoFilePrint();
    GiveBackShownSheet(shown);
}

void CMainFrame::OnFilePrintPreview() {
    // One preview at a time: the sheet to go back to is the one from before the first.
    if (IsPreviewMode()) return;
    const ShownSheet shown = TakeShownSheet();
    CLumetraView* view = PrintedView(*this);
    if (view == nullptr) return;
    m_sheetBeforePreview = shown;
    view->DoFilePrintPreview();
    if (!IsPreviewMode()) {
        m_sheetBeforePreview = {};
        GiveBackShownSheet(shown);
        return;
    }
    // Opened fully zoomed in.
    SendMessage(WM_COMMAND, AFX_ID_PREVIEW_ZOOMIN);
    SendMessage(WM_COMMAND, AFX_ID_PREVIEW_ZOOMIN);
}

void CMainFrame::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
    if (bPreview) {
        SECMDIFrameWnd::OnSetPreviewMode(bPreview, pState);
        // The keys go back where they were before the printed sheet came to the front.
        if (pState != nullptr && m_sheetBeforePreview.hChild != nullptr) pState->hWndFocusOld = m_sheetBeforePreview.hFocus;
        return;
    }
    SECMDIFrameWnd::OnSetPreviewMode(bPreview, pState);
    const ShownSheet shown = m_sheetBeforePreview;
    m_sheetBeforePreview = {};
    if (shown.hChild != nullptr) GiveBackShownSheet(shown);
}
