#pragma once
// CCmdUI: what an update handler sets for one command: enabled, checked (0, 1, or 2 for indeterminate),
// radio mark and text. The state is kept here for whoever asked (a menu, a toolbar, the command check
// before a command runs); with m_pOther it is also put on that window (enable it, check it, set its text).

#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CCmdTarget;
class CWnd;

// Sent by the idle loop to the main window and its descendants: update the command states you show
// (wParam TRUE: disable commands nobody handles).
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    // The handler leaves the decision to the next command target.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Routes the update request to pTarget; with bDisableIfNoHndler a command that nobody handles (no
    // update handler and no command handler) is disabled. TRUE when an update handler ran.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    CWnd* m_pOther = nullptr;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    // What the handlers set.
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    BOOL m_bRadio = FALSE;
    BOOL m_bTextSet = FALSE;
    CString m_strText;
};
