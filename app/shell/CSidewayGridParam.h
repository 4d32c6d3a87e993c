#pragma once
// The settings of a grid's parameter object that the list grids change, in the grid's logical
// dimensions: a setting that exists for rows and for columns reaches the column one when the grid is shown
// sideways.

class CSidewayGridParam {
public:
    virtual ~CSidewayGridParam() = default;

    // The number of undo steps the parameter object keeps.
    virtual int GetParamUndoLimit() const = 0;
    // The list-box selection mode (GX_SELECT_...).
    virtual int GetParamListBoxMode() const = 0;
    // Header cells of logical rows show their row number when they hold no value.
    virtual void SetParamNumberedRowHeaders(int numbered) = 0;
    // The operator may move logical rows, or logical columns, by dragging their headers.
    virtual void SetParamMoveRows(int enable) = 0;
    virtual void SetParamMoveCols(int enable) = 0;
    // The operator may change the height of logical rows with the mouse.
    virtual void SetParamTrackRowHeight(int enable) = 0;
    // Clicks select whole rows (GX_SELECT_ROW, GX_SELECT_ROWS) or cells; a sideways grid keeps cells.
    virtual void SetParamListBoxMode(int mode) = 0;
    // A click on the current cell starts editing it.
    virtual void SetParamActivateCellOnClick(int activate) = 0;
    virtual void SetParamUndoLimit(int limit) = 0;
};
