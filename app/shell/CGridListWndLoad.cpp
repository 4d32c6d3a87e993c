// The list grid's load, the filling of earlier entries while scrolling, and the appending of a new entry.

#include "CGridListWnd.h"

#include <algorithm>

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
            // What the later entries hold is on show too, not only what the first one held.
            FitColumns(CGXRange().SetTable(), m_pDoc->GetSerializeData().GetListCheck1908());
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

// The new entry becomes the selected and current one, as the last entry of a loaded list does, so that the
// document's selection and with it the layout's graphs follow each measurement.
void CGridListWnd::AppendLastEntry(CListManager::EntryList* list) {
    if (!m_pDoc || !list || list->empty() || !list->back()) return;
    ChangeScope change(*this);
    m_bMirrorSelection = false;
    DeselectAll(FALSE);
    ItemComposite& entry = *list->back();
    const ROWCOL first = AppendEntry(entry, static_cast<int>(list->size()), Writing(ShowsTargets()), false);
    const ROWCOL last = first + static_cast<ROWCOL>(std::max(entry.GetChildCount(), 1)) - 1;
    FitColumns(CGXRange().SetRows(first, last), m_pDoc->GetSerializeData().GetListCheck1908());
    SelectLoadedEntry(first, last);
}
