#pragma once
// A cell control: what the grid uses to show a cell's value as text and to let the operator change it.
// The grid keeps one object per registered control id and hands it the current cell (Init); the operator's
// characters and keys reach it through the grid (OnGridChar, OnGridKeyDown), or through its own window for
// a control that has one. The editing cycle: a typed character or a click may start editing (SetActive);
// changes mark it modified and the grid reports the cell as changed; before the cell is left the control
// validates, then stores its value into the cell and becomes inactive.

#include "grid/CGXStyle.h"
#include "grid/GridTypes.h"
#include "mfc/CString.h"
#include "win32/Geometry.h"

class CGXGridWnd;
class CWnd;

class CGXControl {
public:
    explicit CGXControl(CGXGridWnd* pGrid);
    virtual ~CGXControl();
    CGXControl(const CGXControl&) = delete;
    CGXControl& operator=(const CGXControl&) = delete;

    CGXGridWnd* Grid() const { return m_pGrid; }
    // The cell the control was last initialised for.
    ROWCOL m_nRow = 0;
    ROWCOL m_nCol = 0;

    virtual void SetActive(BOOL bActive);
    virtual BOOL IsActive();
    virtual void SetModify(BOOL bModified);
    virtual BOOL GetModify();
    // The cell becomes the control's: its text is taken from the cell's value; editing is not active.
    virtual void Init(ROWCOL nRow, ROWCOL nCol);
    // Puts the edited value into the cell; TRUE when nothing was to be stored.
    virtual BOOL Store();
    // Whether the edited text may be stored.
    virtual BOOL Validate();
    // Back to the cell's value, editing ends.
    virtual void Reset();
    // The text being edited (or the cell's value when not editing).
    virtual BOOL GetCurrentText(CString& strResult);
    virtual void SetCurrentText(const CString& str);
    // The value from the cell's stored text, into the control.
    virtual void SetValue(LPCTSTR pszRawValue);
    // The value to store from what the control holds.
    virtual BOOL GetValue(CString& strResult);
    // The text a cell with this control shows for its value.
    virtual BOOL GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCTSTR pszRawValue, const CGXStyle& style);
    virtual void Hide();
    virtual BOOL LButtonDown(UINT nFlags, CPoint pt, UINT nHitState);
    virtual BOOL LButtonUp(UINT nFlags, CPoint pt, UINT nHitState);
    // A double click on the current cell; TRUE when the control took it.
    virtual BOOL LButtonDblClk(UINT nFlags, CPoint pt);
    // A key pressed on the current cell; TRUE when the control took it.
    virtual BOOL OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // A key message the control's own window received, for the grid's key processing.
    virtual BOOL KeyPressed(UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT nFlags = 0);
    // A character typed on the current cell; TRUE when the control took it.
    virtual BOOL OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Replaces the selected text (all of it when not editing) by the text.
    virtual BOOL ReplaceSel(LPCTSTR pszReplaceText);
    // Whether the operator may change the cell: neither the grid nor the cell is read-only.
    virtual BOOL IsReadOnly();
    // The window the control edits in: its own, or the grid's for a control without one.
    virtual CWnd* GetWndPtr();

protected:
    // Starts editing when the grid allows it (the editing-begin hook answers yes).
    BOOL BeginEditing();

    CGXGridWnd* m_pGrid;
    BOOL m_bActive = FALSE;
    BOOL m_bModified = FALSE;
};
