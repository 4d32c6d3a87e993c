#pragma once
// Types and constants shared by the grid windows, their styles and their cell controls.

#include "win32/WinTypes.h"

// Row and column numbers. Row 0 and column 0 are the header row and the header column.
using ROWCOL = DWORD;
constexpr ROWCOL GX_INVALID = 0xFFFFFFFF;
// Counts are bounded so that a row or column number never reaches GX_INVALID.
constexpr ROWCOL GX_MAXROWCOL = 0x00FFFFFF;

// How a change shows: at once, or only marked for the next redraw.
constexpr UINT GX_UPDATENOW = 0x0000;
constexpr UINT GX_INVALIDATE = 0x0001;
constexpr UINT GX_SMART = 0x0002;
// ResizeColWidthsToFit: a column keeps its width when it is wider than its contents need.
constexpr UINT GX_NOSHRINKSIZE = 0x0004;
// SetCurrentCell: bring the cell into view.
constexpr UINT GX_SCROLLINVIEW = 0x0100;
// SetCurrentCell: move without asking the old cell's control to validate and store.
constexpr UINT GX_NOVALIDATE = 0x0200;

// How SetStyleRange combines a style with the one a cell has.
enum GXModifyType {
    gxOverride = 0,  // the attributes the new style has replace the cell's
    gxApplyNew = 1,  // only attributes the cell does not have yet are taken
    gxCopy = 2,      // the new style replaces the cell's style as a whole
    gxExclude = 3,   // the attributes the new style has are removed from the cell's
};

// Value types of a cell.
constexpr int GX_VT_STRING = 0;
constexpr int GX_VT_NUMERIC = 1;

// Number formats; places are a separate attribute.
constexpr int GX_FMT_DEFAULT = 0;   // the value as it is stored
constexpr int GX_FMT_FIXED = 1;     // fixed-point, "%.<places>f"
constexpr int GX_FMT_EXPONENT = 2;  // exponent notation, "%.<places>e"
constexpr int GX_FMT_GENERAL = 3;   // "%.<places>g", 13 significant digits without places

// Alignments; the values of the DrawText flags, so either may be passed.
constexpr DWORD GX_LEFT = 0x0000;
constexpr DWORD GX_CENTER = 0x0001;
constexpr DWORD GX_RIGHT = 0x0002;
constexpr DWORD GX_TOP = 0x0000;
constexpr DWORD GX_VCENTER = 0x0004;
constexpr DWORD GX_BOTTOM = 0x0008;

// Merging of equal neighbours: the two low bits of a style's merge value.
constexpr int GX_MERGE_HORIZONTAL = 0x0001;  // along a row
constexpr int GX_MERGE_VERTICAL = 0x0002;    // along a column
constexpr int GX_MERGE_EMPTY = 0x0004;       // empty cells merge too (otherwise only cells with a text do)

// Borders of a cell.
enum GXBorderType { gxBorderTop = 0, gxBorderLeft = 1, gxBorderBottom = 2, gxBorderRight = 3, gxBorderCount = 4 };

// The cell controls every grid has; other ids are the caller's.
constexpr WORD GX_IDS_CTRL_EDIT = 30000;
constexpr WORD GX_IDS_CTRL_STATIC = 30001;
constexpr WORD GX_IDS_CTRL_CHECKBOX = 30002;

// States of a mouse hit: the button went down, moves with the button held, went up.
constexpr UINT GX_HITSTART = 0x0001;
constexpr UINT GX_HITMOVE = 0x0002;
constexpr UINT GX_HITEND = 0x0004;

// What a drag of the selection carries.
constexpr int GX_DRAG_CELLS = 0;
constexpr int GX_DRAG_ROWS = 1;
constexpr int GX_DRAG_COLS = 2;

// Selection of whole rows with the mouse, as a list box does.
constexpr int GX_SELECT_CELLS = 0;
constexpr int GX_SELECT_ROW = 1;   // one row at a time
constexpr int GX_SELECT_ROWS = 2;  // several rows, with Ctrl and Shift
