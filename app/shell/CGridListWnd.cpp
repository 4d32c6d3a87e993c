// The list grid: the tree entry's list loaded and refreshed, the target side for the document's selection.

#include "CGridListWnd.h"

#include "CLumetraDoc.h"

namespace {

constexpr int kListDefaultZoom = 100;

}  // namespace

CGridListWnd::CGridListWnd() = default;

CGridListWnd::CGridListWnd(bool transposed) : CMyGridWnd(transposed) {}

// Only the index decides; the key is fetched because the call delivers both. Without a document
// the answer is false.
bool CGridListWnd::ShowsTargets() const {
    if (!m_pDoc) return false;
    CString key;
    int index = 0;
    m_pDoc->GetCurrentListKey(key, index);
    return index == kTargetsEntry;
}

void CGridListWnd::Reload(int treeEntry) {
    if (!m_pDoc) return;
    if (treeEntry == kTargetsEntry)
        LoadList(m_pDoc->GetCurrentTargetList(), true);
    else if (treeEntry == kSamplesEntry)
        LoadList(m_pDoc->GetCurrentSampleList(), false);
    // The zoom is applied and the focus notified for other tree entries too, although those load
    // nothing. A stored zoom of 0 or less becomes 100.
    const int zoom = m_pDoc->GetSerializeData().GetListZoom();
    SetZoom(zoom > 0 ? zoom : kListDefaultZoom);
    NotifyListFocus();
}

// Unlike Reload, an entry that is neither targets nor samples returns before the focus
// notification.
void CGridListWnd::Refresh(int treeEntry) {
    if (!m_pDoc) return;
    if (treeEntry == kTargetsEntry)
        AppendLastEntry(m_pDoc->GetCurrentTargetList());
    else if (treeEntry == kSamplesEntry)
        AppendLastEntry(m_pDoc->GetCurrentSampleList());
    else
        return;
    NotifyListFocus();
}
