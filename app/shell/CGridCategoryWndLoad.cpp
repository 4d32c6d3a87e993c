// The category grid's load of a group, the appending of a new sample entry and the filling of earlier
// entries while scrolling; every sample record feeds the statistics slot of its position in the entry.

#include <algorithm>

#include "CGridCategoryWnd.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CalculateColorControl.h"
#include "ItemComposite.h"
#include "ItemCodes.h"

namespace {

constexpr UINT kTargetHeaderId = 11500;
// Maximum, minimum, average, standard deviation, non-uniformity.
constexpr UINT kStatisticsHeaderIds[] = {11502, 11501, 11503, 11504, 11516};
constexpr int kJudgeItem = 1002;
// Slots 1 to 5 of the calculator hold measured data; the later ones belong to averaging.
constexpr int kDataSlots = 5;
// A computed formula value has no pass or fail verdict.
constexpr int kFormulaJudgement = 3;

int recordCount(const ItemComposite* entry) { return entry ? entry->GetChildCount() : 0; }

}  // namespace

CMyGridWnd::ListWriting CGridCategoryWnd::SampleWriting() const {
    ListWriting writing = Writing(false);
    writing.judgeAtLoad = true;
    return writing;
}

int CGridCategoryWnd::StatisticsRowsPerSlot() const {
    return m_pDoc && m_pDoc->GetMultiPoint() > 1 ? 5 : 4;
}

// Order matters: the target and the statistics headers take the top rows, the calculator is
// emptied, and loading the samples fills it before the statistics rows are written. Returns the
// number of sample entries, 0 without samples even if a target was written.
int CGridCategoryWnd::LoadGroup(CListManager::EntryList* targets, CListManager::EntryList* samples) {
    if (!m_pDoc) return 0;
    m_bAllFilled = false;
    ShowLoadStatus(0, 0);
    int count = 0;
    {
        ChangeScope change(*this);
        // Releases the rows frozen for the previous group before the new layout is built.
        SetFrozenRows(0, 0);
        const ListWriting writing = SampleWriting();
        StartLoad(*writing.items);
        m_entryRows.clear();
        m_nTargetRows = 0;
        m_nFirstFilled = 1;
        m_nFirstStatisticsRow = 0;
        m_nStatisticsSlots = 0;
        // The keys hold record addresses, so entries left from an earlier load could make a new
        // record at the same address look already counted.
        m_countedFormulas.clear();
        const CSerializeData& settings = m_pDoc->GetSerializeData();
        const bool statistics = settings.GetListCheck1903();

        ROWCOL row = 0;
        const bool hasTarget = WriteTargetRows(targets, row);
        if (samples && !samples->empty()) {
            // With a target, WriteTargetRows has already added the header rows, as many blocks as
            // the target has records; otherwise the first sample decides.
            if (!hasTarget && statistics) AddStatisticsHeaderRows(row, recordCount(samples->front()));
            // Must come before LoadEntries, whose records are collected through
            // OnEntryRecordLoaded; otherwise the previous group's values would remain in the
            // statistics.
            if (CalculateColorControl* calculator = m_pDoc->GetCalculator()) calculator->clearData(0);
            LoadEntries(*samples, row + 1, writing, settings.GetListCheck1908());
            // When the load has reached back to entry 1, scrolling has nothing left to fill and
            // FillEarlierEntries returns at once.
            m_bAllFilled = m_nFirstFilled == 1;
            if (statistics) {
                // Limits the writing to blocks that have header rows: a last entry of 3 records
                // with 2 blocks gives 2 slots.
                const int slots = std::min(recordCount(samples->back()), m_nStatisticsSlots);
                for (int slot = 1; slot <= slots; ++slot) WriteSlotStatistics(slot, false);
            }
            const ROWCOL last = LastUsedRow();
            // Selects the last entry's rows: with last row 20 and 3 records, rows 18 to 20. An
            // entry without records counts as one row.
            SelectLoadedEntry(last - static_cast<ROWCOL>(std::max(recordCount(samples->back()), 1)) + 1, last);
            count = static_cast<int>(samples->size());
        }
        // The target rows, the statistics and every loaded sample on show.
        FitColumns(CGXRange().SetTable(), settings.GetListCheck1908());
        MarkRows(false, true);
        const ROWCOL frozen = GetFixedRowCount();
        if (GetRowCount() > frozen)
            SetStyleRange(CGXRange().SetRows(frozen + 1, GetRowCount()), CGXStyle().SetInterior(writing.listColor));
    }
    ClearLoadStatus();
    return count;
}

bool CGridCategoryWnd::WriteTargetRows(CListManager::EntryList* targets, ROWCOL& row) {
    // Done before the test for a target, so that rows hidden for an earlier group show again even
    // when this one has none.
    HideLogicalRows(1, GetRowCount(), FALSE);
    if (!targets || targets->empty() || !targets->front() || recordCount(targets->front()) == 0) return false;
    const CSerializeData& settings = m_pDoc->GetSerializeData();
    ItemComposite& target = *targets->front();
    const std::vector<ItemMap>& items = m_pDoc->GetItemList();
    const ROWCOL first = row + 1;
    const ROWCOL last = row + static_cast<ROWCOL>(target.GetChildCount());
    KeepEmptyRowsAfter(last);
    WriteEntryRows(first, target, items, m_pDoc->GetMeasurementType(), true);
    const CString header = LoadAppString(kTargetHeaderId);
    for (ROWCOL r = first; r <= last; ++r)
        SetStyleRange(CGXRange(r, 0), CGXStyle().SetValue(header).SetMergeCell(GX_MERGE_VERTICAL));
    // The target's rows show its own colour; its formula cells carry no judge colours either.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (isFormulaItem(items[i].id))
            SetStyleRange(CGXRange(first, static_cast<ROWCOL>(i + 1), last, static_cast<ROWCOL>(i + 1)),
                          CGXStyle().SetTextColor(0).SetInterior(0), gxExclude);
    SetStyleRange(CGXRange().SetRows(first, last), CGXStyle().SetInterior(settings.GetListColor1906()));
    ReadBackFormulaValues(first, target, items, false);
    m_nTargetRows = last;
    row = last;
    // Freezes the target rows alone; AddStatisticsHeaderRows extends the frozen area when
    // statistics are shown.
    SetFrozenRows(row, row);
    if (!settings.GetListCheck1905()) HideLogicalRows(first, last);
    if (settings.GetListCheck1903()) AddStatisticsHeaderRows(row, target.GetChildCount());
    return true;
}

// Adds one block per record position below row. With row at 2, 2 slots and 5 rows per slot, the
// headers fill rows 3 to 12, and row becomes 12.
void CGridCategoryWnd::AddStatisticsHeaderRows(ROWCOL& row, int slotCount) {
    // Records beyond the fifth get no block, matching the limit in the two hooks that feed the
    // calculator.
    const int slots = std::clamp(slotCount, 0, kDataSlots);
    if (slots == 0) return;
    const int perSlot = StatisticsRowsPerSlot();
    const ROWCOL first = row + 1;
    const ROWCOL last = row + static_cast<ROWCOL>(slots * perSlot);
    KeepEmptyRowsAfter(last);
    ROWCOL r = first;
    for (int slot = 0; slot < slots; ++slot)
        for (int i = 0; i < perSlot; ++i, ++r)
            SetStyleRange(CGXRange(r, 0), CGXStyle().SetValue(LoadAppString(kStatisticsHeaderIds[i])));
    SetStyleRange(CGXRange().SetRows(first, last), CGXStyle().SetInterior(m_pDoc->GetSerializeData().GetListColor1904()));
    SetFrozenRows(last, last);
    m_nFirstStatisticsRow = first;
    m_nStatisticsSlots = slots;
    row = last;
}

// The record's index from 0 selects the slot from 1, so the third record of every entry feeds slot
// 3.
void CGridCategoryWnd::OnEntryRecordLoaded(ItemComponent& record, int index, const std::vector<ItemMap>& items) {
    CalculateColorControl* calculator = m_pDoc ? m_pDoc->GetCalculator() : nullptr;
    if (!calculator || index < 0 || index >= kDataSlots) return;
    const int slot = index + 1;
    for (const ItemMap& item : items) {
        // Formula values arrive separately through OnFormulaValueRead, once they have been read
        // back.
        if (isFormulaItem(item.id)) continue;
        double value = 0.0;
        int judgement = 0;
        record.JudgeItemValue(item.id, value, judgement);
        calculator->addData(slot, item.id, value, judgement);
    }
}

void CGridCategoryWnd::OnFormulaValueRead(ItemComponent& record, int index, const ItemMap& item, double value) {
    CalculateColorControl* calculator = m_pDoc ? m_pDoc->GetCalculator() : nullptr;
    // A zero result is left out of the statistics, and a later nonzero reading of the same cell
    // can still count.
    if (!calculator || value == 0.0 || index < 0 || index >= kDataSlots) return;
    // Entry 1 is written by the load and again with the last block; its values count once.
    if (!m_countedFormulas.emplace(&record, item.id).second) return;
    calculator->addData(index + 1, item.id, value, kFormulaJudgement);
}

void CGridCategoryWnd::OnEarlierEntriesFilled() {
    if (!m_pDoc || !m_pDoc->GetSerializeData().GetListCheck1903()) return;
    // Only the formula rows are rewritten; the other items' statistics were written by the load.
    for (int slot = 1; slot <= m_nStatisticsSlots; ++slot) WriteSlotStatistics(slot, true);
}

void CGridCategoryWnd::FillEarlierEntries(ROWCOL nNewTopRow) {
    if (!m_pDoc || m_bAllFilled) return;
    FillEntriesAbove(nNewTopRow, m_pDoc->GetCurrentSampleList(), SampleWriting(), true);
}

// Writes the entry, feeds its values to the calculator, then rewrites the statistics, so that the
// rows above include the new entry. Earlier data stays in the calculator, as nothing is cleared
// here.
int CGridCategoryWnd::AppendLastEntry(CListManager::EntryList* samples) {
    if (!m_pDoc || !samples || samples->empty() || !samples->back()) return 0;
    const int number = static_cast<int>(samples->size());
    {
        ChangeScope change(*this);
        // Mirroring stays off while the old selection is dropped and the rows are written, and is
        // on again before the new rows are selected.
        m_bMirrorSelection = false;
        DeselectAll(FALSE);
        const ListWriting writing = SampleWriting();
        const std::vector<ItemMap>& items = *writing.items;
        ItemComposite& entry = *samples->back();
        const ROWCOL first = AppendEntry(entry, number, writing, true);
        int index = 0;
        for (entry.First(); !entry.IsDone(); entry.Next(), ++index) OnEntryRecordLoaded(*entry.CurrentItem(), index, items);
        // Comes before the statistics are written, because the formula values join them through
        // OnFormulaValueRead.
        ReadBackFormulaValues(first, entry, items);
        if (std::any_of(items.begin(), items.end(), [](const ItemMap& item) { return item.id == kJudgeItem; }))
            RewriteJudgeCells(first, entry, items, false);
        if (m_pDoc->GetSerializeData().GetListCheck1903())
            for (int slot = 1; slot <= entry.GetChildCount(); ++slot) WriteSlotStatistics(slot, false);
        // A first row of 14 with 3 records ends at 16; an entry without records still takes one
        // row.
        const ROWCOL last = first + static_cast<ROWCOL>(std::max(entry.GetChildCount(), 1)) - 1;
        // The new rows and the statistics above them, whose values changed with them.
        const bool fitAll = m_pDoc->GetSerializeData().GetListCheck1908();
        if (GetFixedRowCount() > 0) FitColumns(CGXRange().SetRows(1, GetFixedRowCount()), fitAll);
        FitColumns(CGXRange().SetRows(first, last), fitAll);
        m_bMirrorSelection = true;
        SelectRange(CGXRange().SetRows(first, last));
        MoveToCell(last, 0);
        m_bHasSelection = true;
    }
    return number;
}
