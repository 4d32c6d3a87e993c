// Lists of entries in the data grids: a load writes entry 1 and the last 1000 entries and gives the others
// their rows only; those are written in blocks of up to 1000 going upwards when they scroll into view.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "CMyGridWnd.h"
#include "ItemComposite.h"
#include "mfc/CWaitCursor.h"
#include "ItemCodes.h"

namespace {

constexpr UINT kLoadingTextId = 11203;
constexpr int kJudgeItem = 1002;
// Columns fitted after entry 1 when the document does not fit them all.
constexpr int kFittedItems[] = {1000, 1001, 2005};

bool isFittedItem(int code) {
    return std::find(std::begin(kFittedItems), std::end(kFittedItems), code) != std::end(kFittedItems);
}

bool hasItem(const std::vector<ItemMap>& items, int code) {
    return std::any_of(items.begin(), items.end(), [code](const ItemMap& item) { return item.id == code; });
}

// The value a formula cell shows, with the cell's decimals. Read from the stored form rather than the
// shown text, which carries the user's decimal separator; a cell without a number gives 0.
double shownFormulaValue(const CString& stored, int decimals) {
    // from_chars reads with a point as the decimal sign whatever the locale, and stops at the
    // first character that does not belong to the number. Empty text fails the parse and gives 0,
    // as do infinities and NaN.
    const char* begin = stored.GetString();
    const char* end = begin + stored.GetLength();
    double value = 0.0;
    if (std::from_chars(begin, end, value).ec != std::errc() || !std::isfinite(value)) return 0.0;
    // The largest double has 309 digits before the point; with a sign, the point and at most 15
    // decimals it still fits in 400 characters.
    char rounded[400];
    // Rounding goes through text so that the result equals the digits on show: 0.126 with 2
    // decimals is written as "0.13" and read back as 0.13.
    const auto written = std::to_chars(rounded, rounded + sizeof rounded, value, std::chars_format::fixed,
                                       std::clamp(decimals, 0, 15));
    if (written.ec != std::errc()) return value;
    std::from_chars(rounded, written.ptr, value);
    return value;
}

}  // namespace

// Notes the earlier lock and program-change states so that the destructor can put back those, not
// plain FALSE. A scope opened inside another therefore leaves the outer one in force. The grid
// must outlive the scope.
CMyGridWnd::ChangeScope::ChangeScope(CMyGridWnd& grid)
    : m_grid(grid),
      m_wasLocked(grid.LockUpdate(TRUE)),
      m_wasChanging(grid.GetParam() ? grid.GetParam()->SetProgramChange(TRUE) : FALSE) {}

CMyGridWnd::ChangeScope::~ChangeScope() {
    if (m_grid.GetParam()) m_grid.GetParam()->SetProgramChange(m_wasChanging);
    m_grid.LockUpdate(m_wasLocked);
    m_grid.Redraw();
}

// Bundles what the writing methods need from the document, which must be set. The items are a
// pointer to the document's own list, not a copy, so the result must not outlive that list.
CMyGridWnd::ListWriting CMyGridWnd::Writing(bool targets) const {
    ListWriting writing;
    writing.items = &m_pDoc->GetItemList();
    writing.measurementType = m_pDoc->GetMeasurementType();
    writing.targets = targets;
    writing.listColor = m_pDoc->GetSerializeData().GetListColor1907();
    return writing;
}

// Brings the grid to an empty state before LoadEntries: selection off, old rows dropped, new
// headers, then only the empty rows that stay at the end.
void CMyGridWnd::StartLoad(const std::vector<ItemMap>& items) {
    DeselectAll(FALSE);
    // Rows of the last load go with their cells, heights, backgrounds and hidden flags.
    SetRowCount(0);
    // Runs before SetItemHeaders changes the column count, so it covers the columns of the
    // previous load.
    if (!m_pDoc->GetSerializeData().GetListCheck1908() && !IsTransposed())
        SetColWidth(0, GetColCount(), GetDefaultColWidth());
    SetItemHeaders(items);
    SetRowCount(kEmptyRows);
}

void CMyGridWnd::SelectLoadedEntry(ROWCOL first, ROWCOL last) {
    // Set before the SelectRange call it governs; CopyRange clears the same flag where the
    // document must not follow the grid's selection.
    m_bMirrorSelection = true;
    SelectRange(CGXRange().SetRows(first, last));
    // Ends with the entry's first row current and on show.
    for (ROWCOL row = last; row >= first && row >= 1; --row) MoveToCell(row, 0);
    m_bHasSelection = true;
}

// Replaces the selection with the given rows. They should be ascending, because only a row
// directly following its predecessor joins its range. An empty array leaves the present selection
// as it is.
void CMyGridWnd::ReselectRows(const CRowColArray& rows) {
    const INT_PTR count = rows.GetSize();
    if (count == 0) return;
    DeselectAll(FALSE);
    // Each run of neighbouring rows is one range, as a drag over them makes it.
    for (INT_PTR i = 0; i < count;) {
        // Rows 3, 4, 5, 9 give two ranges: end runs from index 1 to 3 for rows 3 to 5, then the
        // next pass takes row 9 alone.
        INT_PTR end = i + 1;
        while (end < count && rows[end] == rows[end - 1] + 1) ++end;
        m_bMirrorSelection = true;
        SelectRange(CGXRange().SetRows(rows[i], rows[end - 1]));
        i = end;
    }
    // The last row is visited first so that the first one ends up as the current cell.
    MoveToCell(rows[count - 1], 0);
    MoveToCell(rows[0], 0);
    m_bHasSelection = true;
}

// Gives null without a document, so callers test the result before walking it.
CListManager::EntryList* CMyGridWnd::ShownList() {
    if (!m_pDoc) return nullptr;
    return ShowsTargets() ? m_pDoc->GetCurrentTargetList() : m_pDoc->GetCurrentSampleList();
}

std::vector<ItemComposite*> CMyGridWnd::SelectedEntries() {
    std::vector<ItemComposite*> selected;
    if (CListManager::EntryList* list = ShownList()) {
        for (ItemComposite* entry : *list)
            if (entry != nullptr && entry->IsFirstSelected()) selected.push_back(entry);
    }
    return selected;
}

// Row 0, the header, does not count even when it is part of the selection.
bool CMyGridWnd::TargetRowsSelected() const {
    CRowColArray rows;
    GetSelectedRows(rows, TRUE);
    const ROWCOL targetRows = TargetRowCount();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        if (rows[i] >= 1 && rows[i] <= targetRows) return true;
    return false;
}

// Works out the rows by counting records rather than from m_entryRows, which has no row for most
// entries of the last block. Returns false and leaves the selection alone when nothing matches.
bool CMyGridWnd::SelectEntries(const std::vector<ItemComposite*>& entries, bool targetRows) {
    CListManager::EntryList* list = ShownList();
    if (list == nullptr) return false;
    CRowColArray rows;
    // The target's rows come first, above the entries.
    if (targetRows)
        for (ROWCOL row = 1; row <= TargetRowCount(); ++row) rows.Add(row);
    const std::unordered_set<const ItemComposite*> wanted(entries.begin(), entries.end());
    // The rows as the load lays them: the first entry's first row, then a row for each record.
    ROWCOL row = wanted.empty() ? 0 : GetEntryRow(1);
    if (row != 0) {
        for (ItemComposite* entry : *list) {
            if (entry == nullptr) continue;
            const auto records = static_cast<ROWCOL>(entry->GetChildCount());
            if (wanted.count(entry) != 0)
                for (ROWCOL k = 0; k < records; ++k) rows.Add(row + k);
            // Entries that are not wanted advance the row too. With 3, 2 and 3 records from row 1,
            // the third entry starts at row 6. Null entries take no rows, as in LoadEntries.
            row += records;
        }
    }
    if (rows.GetSize() == 0) return false;
    ReselectRows(rows);
    return true;
}

// Only entry 1, the entries not written by the load and the first entry of the last block are
// recorded. For others the result is 0, which can't be mistaken for an entry because row 0 holds
// the column headers.
ROWCOL CMyGridWnd::GetEntryRow(int entry) const {
    const auto found = m_entryRows.find(entry);
    return found == m_entryRows.end() ? 0 : found->second;
}

void CMyGridWnd::ShowLoadStatus(int entry, int total) {
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!frame) return;
    char progress[40] = "";
    // A total of 0 shows the text without a count; FillEntriesAbove uses that before its first
    // entry.
    if (total > 0) std::snprintf(progress, sizeof progress, " %d/%d", entry, total);
    frame->SetStatusText(LoadAppString(kLoadingTextId) + progress);
}

void CMyGridWnd::ClearLoadStatus() {
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) frame->SetStatusText(CString());
}

// Stores the rounded results of the formula cells in the records, so that later judging works with
// the numbers on show. The rows must already be written with the same item list, since item i is
// read from column i + 1.
void CMyGridWnd::ReadBackFormulaValues(ROWCOL firstRow, ItemComposite& entry, const std::vector<ItemMap>& items,
                                       bool judged) {
    int k = 0;
    for (entry.First(); !entry.IsDone(); entry.Next(), ++k) {
        ItemComponent& record = *entry.CurrentItem();
        const ROWCOL row = firstRow + static_cast<ROWCOL>(k);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!isFormulaItem(items[i].id)) continue;
            const ROWCOL col = static_cast<ROWCOL>(i + 1);
            CString stored;
            GetValue(row, col, stored);
            const double value = shownFormulaValue(stored, items[i].data1);
            record.SetFormulaItemValue(items[i].id, value);
            if (!judged) continue;
            // The colouring in WriteFormulaCell ran before this value was stored in the record, so
            // a judged caller has the cell coloured again.
            ColorFormulaCell(row, col, record, items[i].id, items[i].data1);
            OnFormulaValueRead(record, k, items[i], value);
        }
    }
}

void CMyGridWnd::RewriteJudgeCells(ROWCOL firstRow, ItemComposite& entry, const std::vector<ItemMap>& items,
                                   bool targets) {
    // Judges the whole entry before any cell is written. Callers run ReadBackFormulaValues first,
    // so the formula values are in the records by now.
    entry.JudgeChildren();
    ROWCOL row = firstRow;
    for (entry.First(); !entry.IsDone(); entry.Next(), ++row) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].id == kJudgeItem) WriteItemCell(row, static_cast<ROWCOL>(i + 1), *entry.CurrentItem(), items[i], targets);
    }
}

// Lays out the rows of all entries from firstRow on and returns the row after the last one. The
// entries left unwritten have their rows in m_entryRows, from which FillEntriesAbove writes them
// later.
ROWCOL CMyGridWnd::LoadEntries(CListManager::EntryList& list, ROWCOL firstRow, const ListWriting& writing,
                               bool fitAllWidths) {
    const std::vector<ItemMap>& items = *writing.items;
    const bool judge = writing.judgeAtLoad && hasItem(items, kJudgeItem);
    m_entryRows.clear();
    // Stays 1 for a list shorter than a block, where every entry is written at once.
    m_nFirstFilled = 1;
    m_entryRows[1] = firstRow;
    const int total = static_cast<int>(list.size());
    ROWCOL row = firstRow;
    int number = 0;
    for (ItemComposite* entry : list) {
        ++number;
        const int remaining = total - number + 1;
        const bool filled = number == 1 || remaining <= kEntryBlock;
        if (!filled) m_entryRows[number] = row;
        // With 2500 entries, number 1501 leaves 1000 remaining and becomes the first filled entry;
        // 2 to 1500 only get their rows recorded. This precedes the null test, so the boundary is
        // set even if that entry is null.
        if (remaining == kEntryBlock) {
            m_nFirstFilled = number;
            m_entryRows[number] = row;
        }
        if (!entry) continue;
        const ROWCOL records = static_cast<ROWCOL>(entry->GetChildCount());
        // Every row that receives data keeps one more empty row at the end.
        KeepEmptyRowsAfter(LastUsedRow() + records);
        int k = 0;
        // Runs for the unwritten entries as well, so the hook sees each record of the list during
        // the load.
        for (entry->First(); !entry->IsDone(); entry->Next(), ++k) OnEntryRecordLoaded(*entry->CurrentItem(), k, items);
        if (filled) {
            WriteEntryRows(row, *entry, items, writing.measurementType, writing.targets, true, number);
            // The order matters: formulas are written, their results go into the records, and only
            // then are the records judged.
            ReadBackFormulaValues(row, *entry, items);
            if (judge) RewriteJudgeCells(row, *entry, items, writing.targets);
        }
        row += records;
        ShowLoadStatus(number, total);
        if (number == 1) FitColumns(CGXRange().SetTable(), fitAllWidths);
    }
    return row;
}

// Widens columns to their content and never narrows them, because of GX_NOSHRINKSIZE. Without a
// document there is no item list to pick columns from, so all are fitted.
void CMyGridWnd::FitColumns(const CGXRange& cells, bool fitAllWidths) {
    constexpr UINT kWiden = GX_UPDATENOW | GX_NOSHRINKSIZE;
    // Turns whole-row or whole-table ranges into real cell bounds, which the per-column ranges
    // below need.
    const CGXRange range = cells.Expanded(GetRowCount(), GetColCount());
    if (!range.IsValid()) return;
    if (fitAllWidths || !m_pDoc) {
        FitColumnsToContent(range, kWiden);
        return;
    }
    const std::vector<ItemMap>& items = m_pDoc->GetItemList();
    FitColumnsToContent(CGXRange(range.top, 0, range.bottom, 0), kWiden);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!isFittedItem(items[i].id)) continue;
        const auto col = static_cast<ROWCOL>(i + 1);
        FitColumnsToContent(CGXRange(range.top, col, range.bottom, col), kWiden);
    }
}

void CMyGridWnd::FillEntriesAbove(ROWCOL newTopRow, CListManager::EntryList* list, const ListWriting& writing,
                                  bool withBlank) {
    if (m_bAllFilled) return;
    // Unfilled rows are in view once the first filled entry starts at or below the new top row.
    const ROWCOL firstFilledRow = GetEntryRow(m_nFirstFilled);
    if (firstFilledRow == 0 || firstFilledRow < newTopRow) return;
    {
        ChangeScope change(*this);
        CWaitCursor wait;
        ShowLoadStatus(0, 0);
        if (list && !list->empty()) {
            // Copied to a vector so that an entry can be reached by its number; entry n sits at
            // index n - 1.
            const std::vector<ItemComposite*> entries(list->begin(), list->end());
            const int total = static_cast<int>(entries.size());
            const std::vector<ItemMap>& items = *writing.items;
            const bool judge = hasItem(items, kJudgeItem);
            // If the list now has fewer entries than the load saw, filling starts from its end,
            // and the indexes below stay inside the vector.
            const int first = std::min(m_nFirstFilled, total + 1);
            int blocks = 1;
            if (first > kEntryBlock) {
                // The entry at the top of the view: the blocks reach down to it.
                int top = kEntryBlock;
                // Relies on the map being in ascending order: the last match is the highest entry
                // that starts at or above the new top row.
                for (const auto& [entry, row] : m_entryRows) {
                    if (entry > first) break;
                    if (row <= newTopRow) top = entry;
                }
                // With 3501 as first filled and entry 1200 at the top, 2301 / 1000 + 1 gives 3
                // blocks, starting at 2501, 1501 and 501, so 1200 is covered.
                blocks = first >= top ? (first - top) / kEntryBlock + 1 : 1;
            }
            m_nFirstFilled = first;
            for (int b = 0; b < blocks && m_nFirstFilled > 1; ++b) {
                const int end = m_nFirstFilled - 1;
                const int start = std::max(1, m_nFirstFilled - kEntryBlock);
                m_nFirstFilled = start;
                // Nothing is left above, so later calls return at once. This last block includes
                // entry 1, which is written a second time.
                if (start == 1) m_bAllFilled = true;
                for (int number = start; number <= end; ++number) {
                    ItemComposite* entry = entries[static_cast<std::size_t>(number - 1)];
                    const ROWCOL row = GetEntryRow(number);
                    if (!entry || row == 0) continue;
                    WriteEntryRows(row, *entry, items, writing.measurementType, writing.targets, withBlank, number);
                    ReadBackFormulaValues(row, *entry, items);
                    if (judge) RewriteJudgeCells(row, *entry, items, writing.targets);
                    ShowLoadStatus(number, end);
                }
            }
            // The entries written now are on show whole, as those of the load are.
            const ROWCOL top = GetEntryRow(m_nFirstFilled);
            // The entry that was first filled before marks the end of the new rows. If first is
            // total + 1 no such entry exists, and the used rows end there.
            const ROWCOL below = first <= total ? GetEntryRow(first) : LastUsedRow() + 1;
            const bool fitAll = !m_pDoc || m_pDoc->GetSerializeData().GetListCheck1908();
            if (top != 0 && below > top) FitColumns(CGXRange().SetRows(top, below - 1), fitAll);
            OnEarlierEntriesFilled();
        }
    }
    ClearLoadStatus();
}

// Writes one entry below the used rows and returns its first row. It doesn't record the row in
// m_entryRows.
ROWCOL CMyGridWnd::AppendEntry(ItemComposite& entry, int number, const ListWriting& writing, bool withBlank) {
    // Both values are taken before KeepEmptyRowsAfter changes the row count; the second tells
    // below which rows are new.
    const ROWCOL row = LastUsedRow() + 1;
    const ROWCOL before = GetRowCount();
    const ROWCOL records = static_cast<ROWCOL>(entry.GetChildCount());
    KeepEmptyRowsAfter(LastUsedRow() + records);
    WriteEntryRows(row, entry, *writing.items, writing.measurementType, writing.targets, withBlank, number);
    // The rows added at the end take the list's background as the rows loaded before them.
    if (writing.listColor != RGB(255, 255, 255) && GetRowCount() > before)
        SetStyleRange(CGXRange().SetRows(before + 1, GetRowCount()), CGXStyle().SetInterior(writing.listColor));
    return row;
}
