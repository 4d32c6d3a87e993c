#pragma once
// CGridCategoryWnd: the list panel's grid of one group (tree entries from 1). From the top: the records of
// the group's target, the statistics rows (maximum, minimum, average, standard deviation and, with several
// measuring points, non-uniformity of every item, one block per record position of the entries), both
// frozen, then the group's sample entries. The statistics come from the document's calculator, slot k + 1
// collecting the k-th record of every sample entry.

#include <set>
#include <utility>

#include "CListManager.h"
#include "CMyGridWnd.h"

class CLumetraDoc;

class CGridCategoryWnd : public CMyGridWnd {
public:
    CGridCategoryWnd();
    explicit CGridCategoryWnd(bool transposed);

    // The list grid's set-up, and the category grid's own parameter settings.
    void AttachDocument(CLumetraDoc* pDoc);
    // A group (entry from 1): loads its target and samples and remembers it as shown. Returns the number
    // of sample entries, 0 for other entries.
    int Reload(int treeEntry, int previousEntry = 0);
    // Appends the last sample entry when the entry is the shown group; returns the number of sample
    // entries, otherwise 0.
    int Refresh(int treeEntry);
    int GetShownGroup() const { return m_nShownGroup; }

    // Writes the target's records, the statistics header rows and the samples (entry 1 and the last 1000
    // at once, the others when they scroll into view); the statistics cover every sample record. Returns
    // the number of sample entries.
    int LoadGroup(CListManager::EntryList* targets, CListManager::EntryList* samples);
    // The list's last entry after the data rows; its values join the statistics of the last load.
    // Returns the number of entries, 0 without a list.
    int AppendLastEntry(CListManager::EntryList* samples);
    // Writes sample entries above the first filled one once they come into view (the top-row hook).
    void FillEarlierEntries(ROWCOL nNewTopRow);

    // The statistics rows of one item column and slot (from 1). User formulas show the default text until
    // computed, which waits until every entry has been written.
    void WriteStatisticsRows(int slot, const ItemMap& item, ROWCOL col, bool computed);
    // The grid row where the statistics block begins; 0 when none is shown.
    ROWCOL GetFirstStatisticsRow() const { return m_nFirstStatisticsRow; }
    int GetStatisticsSlotCount() const { return m_nStatisticsSlots; }

    // ---- Hooks ----
    void OnTopRowChanged(ROWCOL nNewTopRow) override { FillEarlierEntries(nNewTopRow); }
    // Only with the document's entries selected.
    BOOL OnStartDrag(int nDragKind, CGXRangeList& ranges, ROWCOL nRow, ROWCOL nCol) override;
    // The arrows move by entries only while rows are selected; other keys go to the main window.
    BOOL HandleGridKey(UINT nChar, UINT nRepCnt, UINT nFlags) override;

protected:
    ROWCOL TargetRowCount() const override { return m_nTargetRows; }
    // Sample rows only, numbered from 1 at the first sample row.
    void MirrorSelectedRows(const CRowColArray& rows) override;
    // Only when the document has entries selected.
    void ClearDocumentSelection() override;

    void OnEntryRecordLoaded(ItemComponent& record, int index, const std::vector<ItemMap>& items) override;
    void OnFormulaValueRead(ItemComponent& record, int index, const ItemMap& item, double value) override;
    void OnEarlierEntriesFilled() override;

private:
    // The target entry's records from row 1, frozen, hidden when the document hides targets; with
    // statistics shown their header rows follow. row ends on the last row written. False without target.
    bool WriteTargetRows(CListManager::EntryList* targets, ROWCOL& row);
    // Header rows of statistics blocks for slotCount record positions after row; row ends on the last of
    // them.
    void AddStatisticsHeaderRows(ROWCOL& row, int slotCount);
    // Every item's statistics rows of the slot; formulasOnly rewrites only the user formulas'.
    void WriteSlotStatistics(int slot, bool formulasOnly);
    // Statistics rows per slot: a fifth, non-uniformity, with more than one measuring point.
    int StatisticsRowsPerSlot() const;
    ListWriting SampleWriting() const;

    int m_nShownGroup = 0;
    // The rows of the group's target above its samples; 0 without a target.
    ROWCOL m_nTargetRows = 0;
    ROWCOL m_nFirstStatisticsRow = 0;
    int m_nStatisticsSlots = 0;
    // Formula values already in the statistics, so that an entry written again is not counted twice.
    std::set<std::pair<const ItemComponent*, int>> m_countedFormulas;
};
