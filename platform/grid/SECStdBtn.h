#pragma once
// Toolbar buttons. A toolbar holds one button object per place; the toolbar manager's button map says
// which class a command's button has and hands it the map's style and five data words:
//   SECStdBtn        a plain button (and the separator, command 0)
//   SECTBTextButton  a button that can show its text
//   SECComboBtn      a combo box on the toolbar: data words control id, window style, widths (low word
//                    default, high word minimum), drop-down height; the new combo box is announced to the
//                    frame with the registered message "WM_SECTOOLBARWNDNOTIFY", wParam (control id,
//                    notification 0x101), lParam the combo box window.

#include <memory>

#include "grid/ToolBarTypes.h"
#include "mfc/CComboBox.h"
#include "mfc/CObject.h"

class SECCustomToolBar;

// The registered message of toolbar windows' notifications, and the notification of a window made.
constexpr const char* SEC_TOOLBARWNDNOTIFY_NAME = "WM_SECTOOLBARWNDNOTIFY";
constexpr WORD SEC_WNDBTN_CREATED = 0x0101;
UINT SECToolBarWndNotifyMessage();

class SECStdBtn : public CObject {
    DECLARE_DYNCREATE(SECStdBtn)
public:
    // Called once the button has its place: the toolbar, its command, style and the map's data words.
    virtual void Init(SECCustomToolBar* pToolBar, UINT nID, UINT nStyle, const UINT* pData);
    // The window the button shows (a combo box), or null.
    virtual CWnd* GetWnd() { return nullptr; }

    UINT m_nID = 0;
    UINT m_nStyle = 0;
    UINT m_nData[5] = {};
    SECCustomToolBar* m_pToolBar = nullptr;
    // Enabled and checked (TBSTATE_...), as the command's update handler last said.
    BYTE m_nState = TBSTATE_ENABLED;
    // The text a button without a picture shows, taken once: the button keeps its size.
    CString m_strText;
};

class SECTBTextButton : public SECStdBtn {
    DECLARE_DYNCREATE(SECTBTextButton)
};

class SECComboBtn : public SECStdBtn {
    DECLARE_DYNCREATE(SECComboBtn)
public:
    void Init(SECCustomToolBar* pToolBar, UINT nID, UINT nStyle, const UINT* pData) override;
    CWnd* GetWnd() override { return m_combo.m_hWnd ? &m_combo : nullptr; }
    int GetDefaultWidth() const { return LOWORD(m_nData[2]); }
    int GetMinimumWidth() const { return HIWORD(m_nData[2]); }

private:
    CComboBox m_combo;
};

// One entry of a toolbar manager's button map; a map ends with an entry of all zeros.
struct SECBtnMapEntry {
    CRuntimeClass* m_pBtnClass;
    UINT m_nID;
    UINT m_nStyle;
    UINT m_nData[5];
};
