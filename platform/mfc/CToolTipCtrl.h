#pragma once
// CToolTipCtrl: the tips a dialog gives its controls. The dialog relays its mouse messages; when the mouse
// rests on a control with a tool for kDelay milliseconds, the tip window shows the tool's text below the
// mouse, until the mouse leaves the control, a button is pressed or the tips are switched off. What was
// relayed is counted too, so that tests can read what a person would be shown.

#include <vector>

#include "mfc/CString.h"
#include "mfc/CWnd.h"
#include "win32/Messages.h"

class CToolTipCtrl : public CWnd {
public:
    // How long the mouse rests on a tool before its tip shows, in milliseconds.
    static constexpr UINT kDelay = 500;

    ~CToolTipCtrl() override;
    // Makes the tip window, hidden, owned by the parent's top-level window, with the style's TTS_ bits
    // (TTS_NOPREFIX: an "&" shows as it is).
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    // A tool for the control; adding one for a control that has one replaces its text.
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    int GetToolCount() const { return static_cast<int>(m_tools.size()); }
    // Switched off, no tip shows.
    void Activate(BOOL bActivate);
    BOOL IsActive() const { return m_bActive ? TRUE : FALSE; }
    // Mouse messages (WM_MOUSEMOVE, button presses and releases) are taken; the others are not looked at.
    void RelayEvent(LPMSG lpMsg);
    // Whether the tip shows now.
    BOOL IsTipShown() const;

    // What the model saw: the mouse messages relayed, and the window of the last one.
    int m_nRelayedEvents = 0;
    HWND m_hLastRelayed = nullptr;
    CWnd* m_pToolParent = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Tool {
        HWND window;
        UINT_PTR id;
        CString text;
    };
    Tool* find(CWnd* pWnd, UINT_PTR nIDTool);
    const Tool* find(CWnd* pWnd, UINT_PTR nIDTool) const;
    // The mouse moved onto this control (null: onto none): the tip shown goes, a new rest begins.
    void Track(HWND control);
    void Hide();
    // The rest ended: shows the control's tip below the mouse, or ends the rest once the mouse has left.
    void OnRestTimer();

    std::vector<Tool> m_tools;
    bool m_bActive = true;
    // The control the mouse rests on.
    HWND m_hResting = nullptr;
};
