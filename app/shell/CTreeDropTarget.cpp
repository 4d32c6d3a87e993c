/*
 * Judges a drag over a tree and carries out the drop on it. OnDragOver runs for each mouse move
 * and leaves its verdict in the tree itself: an accepted item gets the drop highlight, a refusal
 * clears it. OnDrop reads that highlight instead of testing the point again, so only an item the
 * last OnDragOver accepted can receive the data. Source and target meet in the application's
 * transfer record.
 */
#include "CTreeDropTarget.h"

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CTreeListDlg.h"
#include "mfc/CTreeCtrl.h"
#include "win32/MouseKeys.h"

namespace {

// Ctrl alone (with the button that drags) copies; any other key state moves.
DROPEFFECT CopyOrMove(DWORD keyState) {
    return keyState == MK_CONTROL || keyState == (MK_CONTROL | MK_LBUTTON) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

int EntryOf(const CTreeCtrl& tree, HTREEITEM item) {
    return item != nullptr ? static_cast<int>(tree.GetItemData(item)) : 0;
}

}  // namespace

DROPEFFECT CTreeDropTarget::OnDragOver(CWnd* pWnd, COleDataObject*, DWORD dwKeyState, CPoint point) {
    auto* tree = dynamic_cast<CTreeCtrl*>(pWnd);
    CLumetraApp* app = GetLumetraApp();
    if (tree == nullptr || app == nullptr) return DROPEFFECT_NONE;
    const auto refuse = [tree] {
        tree->SelectDropTarget(nullptr);
        return DROPEFFECT_NONE;
    };
    UINT flags = 0;
    const HTREEITEM item = tree->HitTest(point, &flags);
    // TVHT_ONITEM covers the item's icon and label; the indent, the button and the space right of
    // the label refuse.
    if (item == nullptr || (flags & TVHT_ONITEM) == 0) return refuse();
    DataTransferInfo transfer;
    app->GetDragInfo(transfer);
    const int target = EntryOf(*tree, item);
    if (transfer.m_sourceKey.IsEmpty() || transfer.m_draggedEntries.empty() || transfer.m_pSourceDocument == nullptr ||
        transfer.m_pSourceDocument->GetMultiPoint() > 1 || target == 0 || target == CTreeListDlg::kDocumentRoot ||
        target == CTreeListDlg::kListRoot || target == CTreeListDlg::kGroupRoot)
        return refuse();

    DROPEFFECT effect = CopyOrMove(dwKeyState);
    if (app->IsSourceDocumentTree(tree)) {
        const int selected = EntryOf(*tree, tree->GetSelectedItem());
        // Both are numbered groups, so the key state is overridden: with entry 2 selected and 3
        // under the mouse, even Ctrl gives a move. With all targets (-6) selected, the key state
        // still decides.
        if (selected > 0 && target > 0 && selected != target)
            effect = DROPEFFECT_MOVE;
        else if ((selected > 0 && target == CTreeListDlg::kAllSamples) ||
                 (target > 0 && selected == CTreeListDlg::kAllSamples) || selected == target)
            return refuse();
    }
    tree->SelectDropTarget(item);
    return effect;
}

void CTreeDropTarget::OnDragLeave(CWnd* pWnd) {
    if (auto* tree = dynamic_cast<CTreeCtrl*>(pWnd)) tree->SelectDropTarget(nullptr);
    COleDropTarget::OnDragLeave(pWnd);
}

BOOL CTreeDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
    auto* tree = dynamic_cast<CTreeCtrl*>(pWnd);
    CLumetraApp* app = GetLumetraApp();
    const HTREEITEM item = tree != nullptr ? tree->GetDropHilightItem() : nullptr;
    if (item != nullptr && app != nullptr) {
        const auto* panel = dynamic_cast<const CTreeListDlg*>(tree->GetParent());
        const CString key = panel != nullptr ? panel->KeyOf(item) : CString();
        // The target has to be recorded before CompleteDataTransfer runs, since that call takes no
        // arguments. The key stays empty when the tree's parent is not a CTreeListDlg.
        app->SetTransferTarget(tree, key, EntryOf(*tree, item), true, dropEffect == DROPEFFECT_COPY);
        tree->SelectDropTarget(nullptr);
        app->CompleteDataTransfer();
    }
    return COleDropTarget::OnDrop(pWnd, pDataObject, dropEffect, point);
}
