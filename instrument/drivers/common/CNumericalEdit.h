#pragma once
// CNumericalEdit: the number cell control of the dialogs' grids. Each cell has its own range and decimals
// (without settings 0 to 100 and 0 decimals); only characters that can still form a decimal number (with an
// exponent in exponent mode) go in where they stand; a value outside the range is stored as the nearer
// bound and, when the cell is left, the range and bound texts are shown once and 47200 (row, column) is
// posted to the owner window; a cell left otherwise posts 47250. Each cell the grid takes clears one notice of
// 47249 to 47251 still waiting away: a cell left for another one tells the owner nothing.

#include <map>
#include <string>
#include <utility>

#include "ControlForm.h"
#include "grid/CGXEditControl.h"

class CNumericalEdit : public CGXEditControl {
public:
    static constexpr UINT WM_CELL_CLAMPED = 47200;
    static constexpr UINT WM_CELL_LEFT = 47250;
    // The owner notifications a cell taken clears away, one of them, when it is still waiting.
    static constexpr UINT WM_FIRST_CELL_NOTICE = 47249;
    static constexpr UINT WM_LAST_CELL_NOTICE = 47251;

    // owner: where the address of the dialog's window handle is kept (null: nothing is posted).
    CNumericalEdit(CGXGridWnd* pGrid, HWND* owner, int editId, ControlForm form = ControlForm::Driver);

    void SetCellRange(const int& row, const int& column, const float& minimum, const float& maximum);
    void SetCellDecimals(const int& row, const int& column, const int& decimals);
    // Texts of the using module's table: the range ("%1" minimum, "%2" maximum), a second one (kept, not
    // shown), below the minimum and above the maximum ("%1" the bound).
    void SetMessageIds(UINT rangeId, UINT secondId, UINT belowId, UINT aboveId);
    // Texts of their own for the cells of one column below the minimum and above the maximum, so that the
    // message can name what the column holds.
    void SetColumnMessageIds(int column, UINT belowId, UINT aboveId);
    void SetExponentMode(bool exponent) { m_bExponentMode = exponent; }
    // With a text, the edit text becomes it (unchecked); the edit text is then the current cell's text.
    void SetCellText(const char* text);

    // Whether text (one character) may go in at position of the edit text, the characters from position
    // to selectionEnd being replaced. classOnly asks only whether it is a character numbers are made of.
    BOOL IsValidChar(int position, const CString& text, BOOL classOnly, int selectionEnd) const;
    // A digit, a sign, the exponent letter or the user's decimal separator.
    BOOL IsAcceptableChar(const CString& text) const { return IsValidChar(0, text, TRUE, 0); }

    // The number the cell being edited would store: its text read, shown with the cell's decimals and
    // brought into the cell's range.
    double ValueToStore();

    void Init(ROWCOL nRow, ROWCOL nCol) override;
    BOOL GetValue(CString& strResult) override;
    BOOL Store() override;
    BOOL Validate() override;
    BOOL GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCTSTR pszRawValue,
                        const CGXStyle& style) override;
    BOOL OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL ReplaceSel(LPCTSTR pszReplaceText) override;

private:
    struct CellEntry {
        CString text;
        bool messagePending = false;
        bool modified = false;
        bool noRange = true;
        bool noDecimals = true;
        int decimals = 0;
        float minimum = 0;
        float maximum = 0;
    };
    // Keyed by row and column, so that columns of 50 and more stay apart.
    CellEntry& entry(ROWCOL row, ROWCOL col) { return m_cells[{row, col}]; }
    void takeCellSettings(ROWCOL row, ROWCOL col);
    // The value rounded to the current decimals (or significant digits in exponent mode), as the cell
    // shows it.
    double asShown(double value) const;
    // The number in the value format ("%.Nlf", or "%.Ne" in exponent mode) of the current decimals.
    std::string valueText(double value) const;
    // The accepted characters of text from its start, read as a number and written in the value format.
    std::string formattedInput(const std::string& text) const;
    CString loadText(UINT id, const std::string& first, const std::string* second) const;
    BOOL typeWhileEditing(char ch);
    BOOL startWithCharacter(char ch);
    void removeRange(int start, int end);
    void edited();

    HWND* m_pOwner;
    int m_nEditId;
    ControlForm m_form;
    UINT m_rangeId = 0;
    UINT m_secondId = 0;
    UINT m_belowId = 0;
    UINT m_aboveId = 0;
    bool m_bExponentMode = false;
    // A separator typed as the first key of a cell is not compared with one already there.
    bool m_bSeparatorFree = true;
    bool m_bStoring = false;
    int m_nPendingLead = 0;
    std::map<std::pair<ROWCOL, ROWCOL>, CellEntry> m_cells;
    // Column: its below-minimum and above-maximum text ids.
    std::map<ROWCOL, std::pair<UINT, UINT>> m_columnIds;
    CString m_pendingMessage;
    int m_nDecimals = 0;
    float m_fMinimum = 0;
    float m_fMaximum = 0;
};
