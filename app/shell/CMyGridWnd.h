#pragma once
// CMyGridWnd: what the data grids of the list panel share. One entry takes a row per record, each item of
// the document a column; column 0 carries the entry number and row 0 the item names. It writes the cells
// of every item kind, user formulas, row headers, keeps the row position state the main frame's
// next/previous-row commands read, marks rows of a pending transfer, and hands keys it does not use to the
// main window.

#include <vector>

#include "CSidewayGridWnd.h"
#include "ItemMap.h"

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

    int GetRowPositionState() const { return m_nRowPosition; }
    void MarkRows(bool targets, bool keep);
    void ClearMarks() { m_markedRows.RemoveAll(); }
    // Whole-row multiple selection on clicks, or ordinary cell selection; only while not transposed.
    void SetRowSelectMode(bool on);

    // ---- Cell writing ----
    // Column i (1-based) shows item i-1.
    void SetItemHeaders(const std::vector<ItemMap>& items);
    // "%8d " (withBlank) or "%8d", merged with equal neighbours.
    void WriteRowHeader(ROWCOL row, int number, bool withBlank = true);
    // The cell of the item for the record; targets: the grid shows a target list.
    void WriteItemCell(ROWCOL row, ROWCOL col, ItemComponent& record, const ItemMap& item, bool targets);
    // The rows of the entry from firstRow: header, item cells and formula cells; returns the rows used.
    ROWCOL WriteEntryRows(ROWCOL firstRow, ItemComposite& entry, const std::vector<ItemMap>& items, int measurementType,
                          bool targets, bool withBlank = true);
    // Keeps 50 empty rows after lastUsedRow.
    void KeepEmptyRowsAfter(ROWCOL lastUsedRow);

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
    BOOL OnRightHit(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point, UINT flags,
                    WORD nHitState) override;
    BOOL OnSelectionStart(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;
    BOOL OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void InitialUpdate() override;

protected:
    // A grid window made by any route (a dialog control, a plain window of the grid class) is initialised
    // when created.
    int OnCreate(CREATESTRUCT* lpCreateStruct);

    // The formula cell of a user-formula item (42501 to 42503), fixed-point with the item's decimals.
    void WriteFormulaCell(ROWCOL row, ROWCOL col, ItemComponent& record, const ItemMap& item, int index,
                          const std::vector<int>& groups);
    void ColorFormulaCell(ROWCOL row, ROWCOL col, ItemComponent& record, int code, int decimals);
    // The default text of cells without a value.
    static CString DefaultText();

    // ---- Entry blocks: runs of rows with the same non-empty column-0 text ----
    bool IsColumn0Empty(ROWCOL row);
    // The first and last row of the block that holds row (which must not be empty in column 0).
    ROWCOL BlockFirst(ROWCOL row);
    ROWCOL BlockLast(ROWCOL row);
    // A header or fixed row, which no entry occupies.
    bool IsTopRow(ROWCOL row) const;

    CDWordArray m_markedRows;
    bool m_bMarkTargets = false;
    bool m_bMirrorSelection = true;
    int m_nRowPosition = kMiddle;

    DECLARE_MESSAGE_MAP()
};
