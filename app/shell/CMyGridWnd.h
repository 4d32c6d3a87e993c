#pragma once
// CMyGridWnd: what the data grids of the list panel share. One entry takes a row per record, each item of
// the document a column; column 0 carries the entry number and row 0 the item names. It writes the cells
// of every item kind, user formulas, row headers, keeps the row position state the main frame's
// next/previous-row commands read, marks rows of a pending transfer, and hands keys it does not use to the
// main window.

#include <map>
#include <vector>

#include "CListManager.h"
#include "CSidewayGridWnd.h"
#include "ItemMap.h"

class CFile;
class CLumetraDoc;
class ItemComponent;
class ItemComposite;

class CMyGridWnd : public CSidewayGridWnd {
public:
    // Row position states: the selected entry block has entries above and below, starts at the first
    // entry, ends at the last, or both (or the selection is unusable).
    enum RowPosition { kMiddle = 0, kAtFirst = 1, kAtLast = 2, kAtBoth = 3 };

    // Transposed as the application's "ViewSideways" read at start-up.
    CMyGridWnd();
    explicit CMyGridWnd(bool transposed);

    virtual void NotifyListFocus();

    CLumetraDoc* GetDocument() const { return m_pDoc; }
    // Rows were selected and passed to the document: the editing commands apply.
    bool HasSelection() const { return m_bHasSelection; }
    int GetRowPositionState() const { return m_nRowPosition; }
    void MarkRows(bool targets, bool keep);
    void ClearMarks() { m_markedRows.RemoveAll(); }
    // The marked rows and whose list they belong to, to be given back as they were.
    struct Marks {
        std::vector<DWORD> rows;
        bool targets = false;
    };
    Marks GetMarks() const;
    void SetMarks(const Marks& marks);
    // Whole-row multiple selection on clicks, or ordinary cell selection; only while not transposed.
    void SetRowSelectMode(bool on);
    // Selects the rows (logical, in ascending order) again as the document's selection after a load, the
    // first of them current and on show.
    void ReselectRows(const CRowColArray& rows);
    // The entries of the list the grid shows that the document has selected, in list order.
    std::vector<ItemComposite*> SelectedEntries();
    // True when the selection holds a row of the list's target shown above its entries.
    bool TargetRowsSelected() const;
    // Selects the rows of those of the entries that the list the grid shows still holds, and the target's rows
    // above them when asked and shown, as the person's selection after a load; false when none is there.
    bool SelectEntries(const std::vector<ItemComposite*>& entries, bool targetRows = false);

    // ---- Cell writing ----
    // Column i (1-based) shows item i-1.
    void SetItemHeaders(const std::vector<ItemMap>& items);
    // "%8d " (withBlank) or "%8d", merged with equal neighbours.
    void WriteRowHeader(ROWCOL row, int number, bool withBlank = true);
    // The cell of the item for the record; targets: the grid shows a target list.
    void WriteItemCell(ROWCOL row, ROWCOL col, ItemComponent& record, const ItemMap& item, bool targets);
    // The rows of the entry from firstRow: header (number, or the entry's own number when 0), item cells
    // and formula cells; returns the rows used.
    ROWCOL WriteEntryRows(ROWCOL firstRow, ItemComposite& entry, const std::vector<ItemMap>& items, int measurementType,
                          bool targets, bool withBlank = true, int number = 0);
    // Keeps 50 empty rows after lastUsedRow.
    void KeepEmptyRowsAfter(ROWCOL lastUsedRow);

    // ---- Fill state of a loaded list: entry 1 and the last 1000 entries are written at once, the others
    // when they scroll into view ----
    static constexpr int kEntryBlock = 1000;
    static constexpr ROWCOL kEmptyRows = 50;
    bool AllEntriesFilled() const { return m_bAllFilled; }
    int GetFirstFilledEntry() const { return m_nFirstFilled; }
    // The first grid row of the entry, 0 when the fill state does not record it.
    ROWCOL GetEntryRow(int entry) const;

    // ---- Copy and export ----
    void CopySelection() { CopyRange(GetRowCount()); }
    // The selected cells to the clipboard as text; with "OptionAddHeaderCK" 1 the header cells of each
    // selected range's rows and columns come along. The document's row selection stays as it is.
    void CopyRange(ROWCOL nRowCount);
    // Asks for a ".txt" or ".csv" file and writes the selected rows (or all rows, or the spectra of the
    // selected entries) to it.
    void ExportText(ROWCOL nRowCount, CListManager::EntryList& selected);
    // The export of the document's selected entries.
    void ExportText();

    // ---- Helpers with no grid ----
    // Single-byte backslashes doubled; bytes of double-byte characters of the user's code page untouched.
    static CString EscapeBackslashes(const CString& text);
    // The entry's groups of a measurement type (record property 2010 names a record's group).
    static std::vector<int> GroupsOfMeasurementType(int measurementType);
    // References "@<group>" to the row of that group's record in the entry (the record's own row is row,
    // its index among groups is index) and "@0" to row; a reference left to a row that does not exist
    // gives defaultText.
    static CString SubstituteFormulaRows(int row, int index, const std::vector<int>& groups, const CString& formula,
                                         const CString& defaultText);

    // ---- Hooks shared by the list panel's grids ----
    // A click keeps the zoom as the document's list zoom and applies the row-select option.
    BOOL OnLeftHit(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point, UINT flags,
                   WORD nHitState) override;
    // Selections are mirrored into the document's row selection and set the row position state.
    void OnSelectionChanged(const CGXRange* pChangedRect, BOOL bIsDragging, BOOL bKey) override;
    // The editing menu, its commands greyed without a selection, owned by the main window.
    BOOL OnRightClick(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint point) override;
    // The person drags the document's selected entries away, as the application's transfer (the tree's drop
    // target completes it); the call returns when the mouse is let go.
    BOOL OnStartDrag(int nDragKind, CGXRangeList& ranges, ROWCOL nRow, ROWCOL nCol) override;
    // The arrows move from entry to entry; other keys go to the main window.
    BOOL HandleGridKey(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnRightHit(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point, UINT flags,
                    WORD nHitState) override;
    BOOL OnSelectionStart(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;
    BOOL OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void InitialUpdate() override;

protected:
    // Holds back redrawing and raises the programmatic-change flag for a load, fill or append; both are
    // released and the grid redrawn when it ends.
    class ChangeScope {
    public:
        explicit ChangeScope(CMyGridWnd& grid);
        ~ChangeScope();
        ChangeScope(const ChangeScope&) = delete;
        ChangeScope& operator=(const ChangeScope&) = delete;

    private:
        CMyGridWnd& m_grid;
        BOOL m_wasLocked;
        BOOL m_wasChanging;
    };

    // The set-up both grids share: document, font, settings, item headers, 100 rows, fitted widths, focus.
    void SetUpForDocument(CLumetraDoc* pDoc);
    // Empties the grid for a load: cells, rows and their looks go; the document's item headers and 50
    // empty rows stay.
    void StartLoad(const std::vector<ItemMap>& items);
    // Selects the rows of the last entry as the document's selection and makes them current from the
    // last to the first.
    void SelectLoadedEntry(ROWCOL first, ROWCOL last);

    // Whether the grid shows a target list; the document's selection is passed for that side.
    virtual bool ShowsTargets() const { return false; }
    // How many rows, from the first, show the list's target above its entries (a group's target).
    virtual ROWCOL TargetRowCount() const { return 0; }
    // The document's list whose entries the grid's data rows show.
    CListManager::EntryList* ShownList();
    // The selected rows to the document as 1-based rows of its list; sets the has-selection flag.
    virtual void MirrorSelectedRows(const CRowColArray& rows);
    // The removed selection empties the document's.
    virtual void ClearDocumentSelection();
    // Selects rows first to last unless they are the selection already, with row current in column 0.
    void SelectBlock(ROWCOL first, ROWCOL last, ROWCOL current);

    // A grid window made by any route (a dialog control, a plain window of the grid class) is initialised
    // when created.
    int OnCreate(CREATESTRUCT* lpCreateStruct);

    // The formula cell of a user-formula item (42501 to 42503), fixed-point with the item's decimals.
    void WriteFormulaCell(ROWCOL row, ROWCOL col, ItemComponent& record, const ItemMap& item, int index,
                          const std::vector<int>& groups);
    void ColorFormulaCell(ROWCOL row, ROWCOL col, ItemComponent& record, int code, int decimals);
    // The default text of cells without a value.
    static CString DefaultText();

    // ---- Writing lists of entries ----
    struct ListWriting {
        const std::vector<ItemMap>* items = nullptr;
        int measurementType = 0;
        // Cells of a target list show no judge colours.
        bool targets = false;
        // Judge each written entry's children together and write its judge cells again.
        bool judgeAtLoad = false;
        COLORREF listColor = RGB(255, 255, 255);
    };
    // A load of the list's entries from row firstRow: entry 1 and the last 1000 are written, the others
    // get their rows; the columns are fitted after entry 1 as the document says. Returns the row after the
    // last entry.
    ROWCOL LoadEntries(CListManager::EntryList& list, ROWCOL firstRow, const ListWriting& writing, bool fitAllWidths);
    // Widens the columns to what the cells hold: every column, or only the entry numbers and the columns
    // of name, comment and time. A column never narrows, so a width the person dragged stays.
    void FitColumns(const CGXRange& cells, bool fitAllWidths);
    // Writes entries that came into view above the first filled one, in blocks of at most 1000 going up.
    void FillEntriesAbove(ROWCOL newTopRow, CListManager::EntryList* list, const ListWriting& writing,
                          bool withBlank);
    // Writes the list's last entry after the data rows; returns its first row.
    ROWCOL AppendEntry(ItemComposite& entry, int number, const ListWriting& writing, bool withBlank);
    // The document's way of writing its lists.
    ListWriting Writing(bool targets) const;
    // Reads the formula values the grid computed for the entry's rows back into its records; judged
    // rows also colour them and report them through OnFormulaValueRead.
    void ReadBackFormulaValues(ROWCOL firstRow, ItemComposite& entry, const std::vector<ItemMap>& items,
                               bool judged = true);
    // Judges the entry's children together and writes its judge cells again.
    void RewriteJudgeCells(ROWCOL firstRow, ItemComposite& entry, const std::vector<ItemMap>& items, bool targets);
    // Every record a load passes, written or not, with its index in the entry.
    virtual void OnEntryRecordLoaded(ItemComponent&, int, const std::vector<ItemMap>&) {}
    // A computed formula value read back from the grid for the record with that index in its entry.
    virtual void OnFormulaValueRead(ItemComponent&, int, const ItemMap&, double) {}
    // After a block of earlier entries was written.
    virtual void OnEarlierEntriesFilled() {}
    // A statistic: the default text, merged vertically, for FLT_MAX; otherwise a number cell, exponent
    // notation or fixed-point, with the decimals.
    void WriteStatisticValue(ROWCOL row, ROWCOL col, double value, int decimals, bool exponent);

    // ---- Export helpers ----
    static BOOL PutTextOnClipboard(const CString& text);
    bool IsLogicalRowHidden(ROWCOL row) const;
    bool IsLogicalColHidden(ROWCOL col) const;
    // The shown text (an entry number with the blanks that line it up); in a CSV file quoted where it
    // holds the separator, a quote or a line break.
    CString ExportCell(ROWCOL row, ROWCOL col, bool csv);
    // Columns 0 to the last as one line ended by CR LF; a hidden row writes nothing.
    void WriteRowLine(CFile& file, ROWCOL row, bool csv);
    // The spectra of the selected entries, one line per record or, exchanged, one per wavelength.
    void WriteSpectra(CFile& file, const CRowColArray& rows, CListManager::EntryList& selected, bool exchange);

    // Status pane 0 of the main window.
    static void ShowLoadStatus(int entry, int total);
    static void ClearLoadStatus();
    // The rows after the fixed rows and before the empty rows at the end.
    ROWCOL LastUsedRow() const { return GetRowCount() >= kEmptyRows ? GetRowCount() - kEmptyRows : 0; }

    // ---- Entry blocks: runs of rows with the same non-empty column-0 text ----
    bool IsColumn0Empty(ROWCOL row);
    // The first and last row of the block that holds row (which must not be empty in column 0).
    ROWCOL BlockFirst(ROWCOL row);
    ROWCOL BlockLast(ROWCOL row);
    // A header or fixed row, which no entry occupies.
    bool IsTopRow(ROWCOL row) const;

    CLumetraDoc* m_pDoc = nullptr;
    bool m_bHasSelection = false;

    bool m_bAllFilled = false;
    int m_nFirstFilled = 1;
    std::map<int, ROWCOL> m_entryRows;

    CDWordArray m_markedRows;
    bool m_bMarkTargets = false;
    bool m_bMirrorSelection = true;
    int m_nRowPosition = kMiddle;

    DECLARE_MESSAGE_MAP()
};
