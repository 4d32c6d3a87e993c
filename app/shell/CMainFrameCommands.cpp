// The main frame's commands that act on the active document window: next and previous row of the grid
// on show, and which commands are enabled.

#include "CChildFrame.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "CTreeListDlg.h"
#include "mfc/CCmdUI.h"

namespace {

// The values of GetGridMode that disable a row command. With any other value both commands stay
// enabled.
constexpr int kAtFirst = 1;
constexpr int kAtLast = 2;
constexpr int kAtBoth = 3;

}  // namespace

CTreeListDlg* CMainFrame::GetActiveTreeList() {
    // Both steps can give null: there may be no active document, or the active child may not be a
    // CChildFrame. Callers look the panel up anew on each call and test it.
    if (GetActiveLumetraDoc() == nullptr) return nullptr;
    auto* child = dynamic_cast<CChildFrame*>(MDIGetActive());
    return child != nullptr ? &child->GetTreeList() : nullptr;
}

void CMainFrame::OnNextRow() {
    if (CTreeListDlg* panel = GetActiveTreeList()) panel->SelectNextRow();
}

void CMainFrame::OnPreviousRow() {
    if (CTreeListDlg* panel = GetActiveTreeList()) panel->SelectPreviousRow();
}

void CMainFrame::OnUpdateNextRow(CCmdUI* pCmdUI) {
    CTreeListDlg* panel = GetActiveTreeList();
    // A missing panel counts as kAtBoth, so neither direction is offered. With a panel in state 1
    // the next-row command is enabled and the previous-row command is not; state 2 gives the
    // reverse.
    const int state = panel != nullptr ? panel->GetGridMode() : kAtBoth;
    pCmdUI->Enable(panel != nullptr && state != kAtLast && state != kAtBoth);
}

void CMainFrame::OnUpdatePreviousRow(CCmdUI* pCmdUI) {
    CTreeListDlg* panel = GetActiveTreeList();
    const int state = panel != nullptr ? panel->GetGridMode() : kAtBoth;
    pCmdUI->Enable(panel != nullptr && state != kAtFirst && state != kAtBoth);
}

void CMainFrame::OnUpdateFilePrint(CCmdUI* pCmdUI) { pCmdUI->Enable(GetActiveLumetraDoc() != nullptr); }

void CMainFrame::OnUpdateShortcutKeys(CCmdUI* pCmdUI) { pCmdUI->Enable(GetActiveLumetraDoc() != nullptr); }

void CMainFrame::OnUpdateCustomizeToolbars(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CMainFrame::OnUpdateTargetSelection(CCmdUI* pCmdUI) {
    if (CLumetraDoc* doc = GetActiveLumetraDoc()) {
        // The document receives the command object itself and sets its state; only the case
        // without a document is settled here.
        doc->IsGroupListWithEntries(pCmdUI);
    } else {
        pCmdUI->Enable(FALSE);
    }
}

void CMainFrame::SetListFocus(int focus) {
    // Stored before the document is looked up, so GetListFocus is right even when no document is
    // active.
    m_listFocus = focus;
    CLumetraDoc* doc = GetActiveLumetraDoc();
    if (doc == nullptr) return;
    if (CTreeListDlg* panel = GetActiveTreeList()) panel->SetActiveLook(focus != 0);
    // A document without a bank shows mode 0, the same mode OnCreate starts with.
    ShowModeStatus(doc->HasBank() ? doc->GetMeasurementType() : 0);
}
