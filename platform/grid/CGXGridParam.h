#pragma once
// The parameter object of a grid: its data, its selection and the settings that say how the operator may
// work with it. Several grid windows may share one (the grid that made it deletes it).

#include <memory>

#include "grid/CGXData.h"
#include "grid/CGXProperties.h"
#include "grid/CGXRange.h"
#include "mfc/CString.h"

class CGXGridParam {
public:
    CGXGridParam();
    virtual ~CGXGridParam();

    CGXData& GetData() { return *m_pData; }
    const CGXData& GetData() const { return *m_pData; }

    // The selected ranges, in the order they were selected.
    CGXRangeList& GetRangeList() { return m_selection; }
    const CGXRangeList& GetRangeList() const { return m_selection; }

    // Raised while the program changes the grid (loads, appends, fills): the grid then tells no one
    // that its top row or left column moved. Returns the previous value.
    BOOL SetProgramChange(BOOL bChanging);
    BOOL IsProgramChange() const { return m_bProgramChange; }

    // Clicks select cells (GX_SELECT_CELLS) or whole rows as a list box does (GX_SELECT_ROW, GX_SELECT_ROWS).
    void SetListBoxMode(int mode) { m_listBoxMode = mode; }
    int GetListBoxMode() const { return m_listBoxMode; }
    void EnableSelection(BOOL bEnable) { m_bSelection = bEnable; }
    BOOL IsSelectionEnabled() const { return m_bSelection; }
    // Header cells show the row or column number when they hold no value of their own.
    void SetNumberedRowHeaders(BOOL bNumbered) { m_bNumberedRowHeaders = bNumbered; }
    BOOL GetNumberedRowHeaders() const { return m_bNumberedRowHeaders; }
    void SetNumberedColHeaders(BOOL bNumbered) { m_bNumberedColHeaders = bNumbered; }
    BOOL GetNumberedColHeaders() const { return m_bNumberedColHeaders; }
    // The operator may change row heights and column widths with the mouse.
    void EnableTrackRowHeight(BOOL bEnable) { m_bTrackRowHeight = bEnable; }
    BOOL IsTrackRowHeight() const { return m_bTrackRowHeight; }
    void EnableTrackColWidth(BOOL bEnable) { m_bTrackColWidth = bEnable; }
    BOOL IsTrackColWidth() const { return m_bTrackColWidth; }
    // The operator may move rows or columns by dragging their headers.
    void EnableMoveRows(BOOL bEnable) { m_bMoveRows = bEnable; }
    BOOL IsMoveRows() const { return m_bMoveRows; }
    void EnableMoveCols(BOOL bEnable) { m_bMoveCols = bEnable; }
    BOOL IsMoveCols() const { return m_bMoveCols; }
    // A click on the current cell starts editing it at once.
    void SetActivateCellOnClick(BOOL bActivate) { m_bActivateOnClick = bActivate; }
    BOOL GetActivateCellOnClick() const { return m_bActivateOnClick; }
    // Margins, page header and footer of printing.
    CGXProperties* GetProperties() { return &m_properties; }
    const CGXProperties* GetProperties() const { return &m_properties; }

    // How many undo steps the grid keeps (kept as a setting; the model has no undo).
    void SetUndoLimit(int limit) { m_undoLimit = limit; }
    int GetUndoLimit() const { return m_undoLimit; }

private:
    std::unique_ptr<CGXData> m_pData;
    CGXRangeList m_selection;
    BOOL m_bProgramChange = FALSE;
    int m_listBoxMode = GX_SELECT_CELLS;
    BOOL m_bSelection = TRUE;
    BOOL m_bNumberedRowHeaders = TRUE;
    BOOL m_bNumberedColHeaders = TRUE;
    BOOL m_bTrackRowHeight = TRUE;
    BOOL m_bTrackColWidth = TRUE;
    BOOL m_bMoveRows = FALSE;
    BOOL m_bMoveCols = FALSE;
    BOOL m_bActivateOnClick = FALSE;
    int m_undoLimit = 0;
    CGXProperties m_properties;
};
