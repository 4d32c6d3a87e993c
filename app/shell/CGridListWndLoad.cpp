// The list grid's load, the filling of earlier entries while scrolling, and the appending of a new entry.

#include "CGridListWnd.h"
#include "CLumetraDoc.h"
#include "ItemComposite.h"

void CGridListWnd::LoadList(CListManager::EntryList* list, bool targets) {
    if (!m_pDoc) return;
    m_bAllFilled = false;
    ShowLoadStatus(0, 0);
    {
        ChangeScope change(*this);
        const ListWriting writing = Writing(targets);
        StartLoad(*writing.items);
        m_entryRows.clear();
        m_nFirstFilled = 1;
        m_entryRows[1] = 1;
        if (list && !list->empty()) {
            LoadEntries(*list, 1, writing, m_pDoc->GetSerializeData().GetListCheck1908());
            const ROWCOL last = LastUsedRow();
            SelectLoadedEntry(last - static_cast<ROWCOL>(list->back() ? list->back()->GetChildCount() : 1) + 1, last);
            MarkRows(targets, true);
        }
        if (GetRowCount() >= 1) SetStyleRange(CGXRange().SetRows(1, GetRowCount()), CGXStyle().SetInterior(writing.listColor));
    }
    ClearLoadStatus();
    m_bAllFilled = m_nFirstFilled == 1;
}

void CGridListWnd::FillEarlierEntries(ROWCOL nNewTopRow) {
    if (!m_pDoc || m_bAllFilled) return;
    CListManager::EntryList* list = m_pDoc->GetCurrentSampleList();
    const bool targets = list == nullptr;
    if (targets) list = m_pDoc->GetCurrentTargetList();
    FillEntriesAbove(nNewTopRow, list, Writing(targets), false);
}

void CGridListWnd::AppendLastEntry(CListManager::EntryList* list) {
    if (!m_pDoc || !list || list->empty() || !list->back()) return;
    ChangeScope change(*this);
    AppendEntry(*list->back(), static_cast<int>(list->size()), Writing(ShowsTargets()), false);
}
