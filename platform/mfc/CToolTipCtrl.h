#pragma once
// CToolTipCtrl: the tips a dialog gives its controls. There is no pointer to hover with, so the control is a
// model: it keeps each control's tool with its text, and counts the mouse messages a dialog relays to it
// together with the control each was meant for, so that tests can read what a person would be shown.

#include <vector>

#include "mfc/CString.h"
#include "mfc/CWnd.h"
#include "win32/Messages.h"

class CToolTipCtrl : public CWnd {
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    // A tool for the control; adding one for a control that has one replaces its text.
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    int GetToolCount() const { return static_cast<int>(m_tools.size()); }
    void Activate(BOOL bActivate) { m_bActive = bActivate != FALSE; }
    BOOL IsActive() const { return m_bActive ? TRUE : FALSE; }
    // Mouse messages (WM_MOUSEMOVE, button presses and releases) are taken; the others are not looked at.
    void RelayEvent(LPMSG lpMsg);

    // What the model saw: the mouse messages relayed, and the window of the last one.
    int m_nRelayedEvents = 0;
    HWND m_hLastRelayed = nullptr;
    CWnd* m_pToolParent = nullptr;

private:
    struct Tool {
        HWND window;
        UINT_PTR id;
        CString text;
    };
    Tool* find(CWnd* pWnd, UINT_PTR nIDTool);
    const Tool* find(CWnd* pWnd, UINT_PTR nIDTool) const;

    std::vector<Tool> m_tools;
    bool m_bActive = true;
};
