#pragma once
// CNumericalEdit: the number cell control of the drivers' grids. Each cell has its own range and decimals
// (without settings 0 to 100 and 0 decimals); a value outside the range is stored as the nearer bound and,
// when the cell is left, the range and bound texts are shown and 47200 (row, column) is posted to the
// notification window; a cell left otherwise posts 47250.

#include <map>
#include <string>
#include <utility>

#include "grid/CGXEditControl.h"

class CNumericalEdit : public CGXEditControl {
public:
    static constexpr UINT WM_CELL_CLAMPED = 47200;
    static constexpr UINT WM_CELL_LEFT = 47250;

    // notifyWindow: where the address of the dialog's window handle is kept (null: nothing is posted).
    CNumericalEdit(CGXGridWnd* pGrid, HWND* notifyWindow, int editId);

    void SetCellRange(const int& row, const int& column, const float& minimum, const float& maximum);
    void SetCellDecimals(const int& row, const int& column, const int& decimals);
    // Texts of the using module's table: the range ("%1" minimum, "%2" maximum), a caption (kept, not
    // shown), below the minimum and above the maximum ("%1" the bound).
    void SetMessageIds(UINT rangeId, UINT captionId, UINT belowId, UINT aboveId);
    void SetExponentMode(bool exponent) { m_bExponentMode = exponent; }

    BOOL GetValue(CString& strResult) override;
    BOOL Store() override;
    BOOL OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;

    // Whether the character may stand in a number of this control (digits, signs, the user's separator once,
    // the exponent letter in exponent mode).
    bool IsValidChar(char ch) const;

private:
    struct CellEntry {
        bool messagePending = false;
        bool noRange = true;
        bool noDecimals = true;
        int decimals = 0;
        float minimum = 0;
        float maximum = 0;
    };
    // Keyed by row and column, so that columns of 50 and more stay apart.
    CellEntry& entry(ROWCOL row, ROWCOL col) { return m_cells[{row, col}]; }
    std::string format(double value, bool fixed) const;

    HWND* m_pNotifyWindow;
    int m_nEditId;
    UINT m_rangeId = 0;
    UINT m_captionId = 0;
    UINT m_belowId = 0;
    UINT m_aboveId = 0;
    bool m_bExponentMode = false;
    std::map<std::pair<ROWCOL, ROWCOL>, CellEntry> m_cells;
    CString m_pendingMessage;
};
