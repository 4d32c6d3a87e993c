// The list grid's load, the filling of earlier entries while scrolling, and the appending of a new entry.

#include "CGridListWnd.h"
#include "CLumetraDoc.h"
#include "ItemComposite.h"

CMyGridWnd::ListWriting CGridListWnd::Writing(bool targets) const {
    ListWriting writing;
    writing.items = &m_pDoc->GetItemList();
    writing.measurementType = m_pDoc->GetMeasurementType();
    writing.targets = targets;
    writing.listColor = m_pDoc->GetSerializeData().GetListColor1907();
    return writing;
}

void CGridListWnd::LoadList(CListManager::EntryList* list, bool targets) {
    if (!m_pDoc) return;
    m_bAllFilled = false;
    ShowLoadStatus(0, 0);
    const BOOL wasLocked = LockUpdate(TRUE);
    const BOOL wasChanging = GetParam() ? GetParam()->SetProgramChange(TRUE) : FALSE;
    DeselectAll(FALSE);
    const ListWriting writing = Writing(targets);
    const bool fitAll = m_pDoc->GetSerializeData().GetListCheck1908();
    // Rows of the last load go with their cells, heights and backgrounds.
    SetRowCount(0);
    if (!fitAll && !IsTransposed()) SetColWidth(0, GetColCount(), GetDefaultColWidth());
    SetItemHeaders(*writing.items);
    SetRowCount(kEmptyRows);
    m_entryRows.clear();
    m_nFirstFilled = 1;
    m_entryRows[1] = 1;
    if (list && !list->empty()) {
        LoadEntries(*list, 1, writing, fitAll);
        // The last entry is selected as the document's selection, its first row current and on show.
        const ROWCOL last = LastUsedRow();
        const ROWCOL lastFirst = last - static_cast<ROWCOL>(list->back() ? list->back()->GetChildCount() : 1) + 1;
        m_bMirrorSelection = true;
        SelectRange(CGXRange().SetRows(lastFirst, last));
        for (ROWCOL row = last; row >= lastFirst && row >= 1; --row) MoveToCell(row, 0);
        m_bHasSelection = true;
        MarkRows(targets, true);
    }
    if (GetRowCount() >= 1) SetStyleRange(CGXRange().SetRows(1, GetRowCount()), CGXStyle().SetInterior(writing.listColor));
    if (GetParam()) GetParam()->SetProgramChange(wasChanging);
    LockUpdate(wasLocked);
    Redraw();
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
    const BOOL wasLocked = LockUpdate(TRUE);
    const BOOL wasChanging = GetParam() ? GetParam()->SetProgramChange(TRUE) : FALSE;
    AppendEntry(*list->back(), static_cast<int>(list->size()), Writing(IsTargetList()), false);
    if (GetParam()) GetParam()->SetProgramChange(wasChanging);
    LockUpdate(wasLocked);
    Redraw();
}

void CGridListWnd::ExportText() {
    if (!m_pDoc) return;
    CListManager::EntryList selected;
    m_pDoc->GetSelectedItems(selected);
    CMyGridWnd::ExportText(GetRowCount(), selected);
}
