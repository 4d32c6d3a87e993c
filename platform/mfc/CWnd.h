#pragma once
// CWnd: the C++ object of a window. A window created through CWnd (or subclassed, or bound with
// DDX_Control) sends its messages to the object: WindowProc -> OnWndMsg (the message map, command and
// notification routing) -> DefWindowProc (the window's class procedure). FromHandle gives an object for any
// window: its own, or a temporary one of the class that fits the window (a CButton for a button, ...),
// deleted when the thread is idle.

#include <functional>
#include <memory>

#include "mfc/CCmdTarget.h"
#include "mfc/CString.h"
#include "win32/Geometry.h"
#include "win32/Paint.h"
#include "win32/Timers.h"
#include "win32/Window.h"

class CDataExchange;
class CDC;
class CFile;
class CFont;
class CFrameWnd;
class CMenu;
struct CCreateContext;
struct IUnknown;

// What a window object keeps of the ActiveX control it hosts (platform/com/ui's COleControlSite, made by
// CreateControl). Destroying it destroys the control.
class AfxControlSite {
public:
    virtual ~AfxControlSite() = default;
};

// Scroll-bar notifications name their sender as a plain window.
using CScrollBar = class CWnd;

// RunModalLoop flags.
constexpr DWORD MLF_NOIDLEMSG = 0x0001;
constexpr DWORD MLF_NOKICKIDLE = 0x0002;
constexpr DWORD MLF_SHOWONIDLE = 0x0004;

// m_nFlags.
constexpr UINT WF_MODALLOOP = 0x0008;
constexpr UINT WF_CONTINUEMODAL = 0x0010;

// The class behind windows made by CWnd::Create without a class name.
constexpr const char* kAfxWndClass = "AfxWnd";
// The class of frames (but the MDI frame) and views made without a class name: as kAfxWndClass, with the
// window colour for its background, so that what a frame's children leave of its client area is painted.
constexpr const char* kAfxFrameOrViewClass = "AfxFrameOrView";

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    bool operator==(const CWnd& other) const { return m_hWnd == other.m_hWnd; }

    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd);
    BOOL Attach(HWND hwnd);
    HWND Detach();
    // Routes the window's messages through this object.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                          int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    // A window hosting an ActiveX control destroys the control with it.
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called once the window is gone; views and frames delete themselves here.
    virtual void PostNcDestroy();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled.
    LRESULT Default();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification this control sent its parent, offered back to it first; TRUE when handled here.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Offers a WM_CTLCOLOR... or WM_DRAWITEM to the object of the control it concerns; TRUE when handled.
    BOOL ReflectToControl(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Relations.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr; }
    CWnd* GetTopLevelParent() const;
    CFrameWnd* GetParentFrame() const;
    CWnd* GetWindow(UINT nCmd) const;
    BOOL IsChild(const CWnd* pWnd) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    CWnd* GetDlgItem(int nID) const;
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);

    // Text.
    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    // The checked button's id in the range; 0 when none is checked.
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);

    // State and geometry.
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    // Centres the window on its owner (or pAlternateOwner, or the main window), else on the screen.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    // Invalid areas and painting (win32/Paint.h); the requests are also counted (see m_nInvalidations).
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow();
    // A region given here counts as the whole window.
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, void* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    // Device contexts and fonts: platform/gdi defines these, so code that calls them links platform_gdi.
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    CDC* BeginPaint(LPPAINTSTRUCT lpPaint);
    void EndPaint(LPPAINTSTRUCT lpPaint);
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    // Messages, timers, focus.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    CWnd* SetFocus();
    static CWnd* GetFocus();
    // Mouse capture (win32/Capture.h): the previous holder.
    CWnd* SetCapture();
    static CWnd* GetCapture();
    // The menu bar (win32/Menus.h); SetMenu leaves the previous menu alone.
    BOOL SetMenu(CMenu* pMenu);
    CMenu* GetMenu() const;

    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = 0);

    // ActiveX controls: platform/com/ui defines these, so code that calls them links platform_com_ui.
    // CreateControl makes a control of a class registered in the process (by class id, or by ProgID) as a
    // child of pParentWnd, and this object stands for its window; the parent's event sink map receives
    // its events. pPersist, when given, holds the control's saved binary stream.
    BOOL CreateControl(const GUID& clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       UINT nID, CFile* pPersist = nullptr, BOOL bStorage = FALSE, char16_t* bstrLicKey = nullptr);
    BOOL CreateControl(LPCTSTR pszClass, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       UINT nID, CFile* pPersist = nullptr, BOOL bStorage = FALSE, char16_t* bstrLicKey = nullptr);
    // The hosted control's IUnknown (no reference added); null when this window hosts none.
    IUnknown* GetControlUnknown();
    // Calls the hosted control by member id; the arguments follow pbParamInfo (VTS_ strings) and the
    // result goes to pvRet as vtRet says (com/ui/InvokeHelper.h). Failures throw COleException or
    // COleDispatchException.
    void InvokeHelper(LONG dwDispID, WORD wFlags, WORD vtRet, void* pvRet, const BYTE* pbParamInfo, ...);
    void GetProperty(LONG dwDispID, WORD vtProp, void* pvProp) const;
    void SetProperty(LONG dwDispID, WORD vtProp, ...);
    std::unique_ptr<AfxControlSite> m_pCtrlSite;

    // Dialog data.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Modal loops: runs until EndModalLoop; MLF_SHOWONIDLE shows the window once the queue is empty.
    virtual int RunModalLoop(DWORD dwFlags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int nResult);

    // Message handlers with their default processing.
    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnDestroy();
    void OnNcDestroy();
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnTimer(UINT_PTR nIDEvent);
    void OnPaint();
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnEnable(BOOL bEnable);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    UINT OnGetDlgCode();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnCaptureChanged(CWnd* pWnd);
    BOOL OnEraseBkgnd(CDC* pDC);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    BOOL OnQueryEndSession();
    void OnEndSession(BOOL bEnding);
    BOOL OnDeviceChange(UINT nEventType, DWORD_PTR dwData);
    // Offer the message to the control it concerns (its reflected handler) before the default processing.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);

    // How often Invalidate, InvalidateRect or RedrawWindow were asked for.
    int m_nInvalidations = 0;

protected:
    // The id by which the operator knows this window when it runs modally: 0 for a plain window.
    virtual UINT GetOperatorId() const { return 0; }

    WNDPROC m_pfnSuper = nullptr;
    HWND m_hWndOwner = nullptr;
    UINT m_nFlags = 0;
    int m_nModalResult = 0;

    friend LRESULT AfxCallWndProc(CWnd* pWnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    friend INT_PTR AfxRunModalWindow(CWnd& wnd, HWND owner, UINT operatorId, const std::function<BOOL()>& create);
};

// The window procedure of every window made or subclassed through CWnd.
LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The dialog procedure through which CDialog windows reach their objects.
INT_PTR AfxDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Gives the window created next on this thread to pWnd (its first message attaches it).
void AfxHookWindowCreate(CWnd* pWnd);
// Ends the hook; FALSE when no window took it.
BOOL AfxUnhookWindowCreate();
// Registers (once) a window class whose procedure is AfxWndProc and returns its name.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HANDLE hCursor = nullptr, HANDLE hbrBackground = nullptr,
                            HANDLE hIcon = nullptr);
// Registers (once) kAfxFrameOrViewClass and returns its name.
LPCTSTR AfxRegisterFrameOrViewClass();
// Deletes the calling thread's temporary window objects.
void AfxDeleteTempMap();
// Makes FromHandle give a temporary object of the class for windows of windowClass.
void AfxRegisterTempWindowClass(LPCTSTR windowClass, CWnd* (*create)());
// Offers the message to the PreTranslateMessage of its window and of every parent up to the top.
BOOL AfxPreTranslateWindowMessage(MSG* pMsg);
CWnd* AfxGetMainWnd();
// Pumps one message (waiting for one): FALSE on WM_QUIT, which is posted again for the outer loop.
BOOL AfxPumpMessage();
// Offers the message to PreTranslateMessage, then translates and dispatches it.
BOOL AfxDispatchMessage(MSG* pMsg);
