#pragma once
// COleControlSite: where a window hosts an ActiveX control. The site is the control's client site and
// in-place site in its parent window and serves it the ambient properties; it connects to the control's
// default source interface and hands every event to the container's event sink map, with the state that
// was current when the control was made (the container's library) current. Destroying the site destroys
// the control.
//
// Two ways to host: CWnd::CreateControl, where the window object that stands for the control owns the
// site; and a control named by its class id in a dialog description ("{CLSID}" as the control's kind),
// once AfxEnableControlContainer has run: the dialog makes a host window of that class, which owns the
// site and holds the control's window over its whole area. A window object bound to the host (with
// DDX_Control) reaches the control as after CreateControl.

#include <memory>

#include "com/ConnectionPoints.h"
#include "com/ui/COleControlModule.h"
#include "com/ui/OleInterfaces.h"
#include "mfc/CWnd.h"

class CFile;

// Lets dialog descriptions name controls by class id: registers a host window class, named by the braced
// class id, for every class registered in the process. Nothing else is ever made this way.
BOOL AfxEnableControlContainer();

class COleControlSite final : public AfxControlSite {
public:
    // pWndCtrl stands for the control's window (null for a host window's site); the control's window is a
    // child of hWndParent, and pWndContainer receives its events (null: the parent window's object,
    // found when an event comes).
    COleControlSite(CWnd* pWndCtrl, CWnd* pWndContainer, UINT nID, HWND hWndParent);
    ~COleControlSite() override;
    COleControlSite(const COleControlSite&) = delete;
    COleControlSite& operator=(const COleControlSite&) = delete;

    // Makes the control, loads it from pPersist (its binary stream) or resets it, activates it in the
    // container's window at rect with the style and id, and connects to its events. On failure nothing
    // is left behind.
    HRESULT CreateControl(REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CFile* pPersist);

    IUnknown* GetControlUnknown() const { return m_pObject.get(); }
    // The control's IDispatch; null when it has none.
    IDispatch* GetDispatch() const { return m_pDispatch.get(); }
    HWND GetWindow() const { return m_hWnd; }
    UINT GetID() const { return m_nID; }
    // The control's default source interface (IID_NULL when it fires nothing).
    const IID& GetEventsIID() const { return m_iidEvents; }
    // The site of a host window made from a dialog description; null for any other window.
    static COleControlSite* FromHostWindow(HWND hwnd);

private:
    struct Faces;
    template <class, class>
    friend class AfxOwnedFace;
    HRESULT queryFace(REFIID riid, void** ppv);
    void connectEvents();
    void destroyControl();
    CWnd* container() const;

    CWnd* m_pWndCtrl;
    CWnd* m_pWndContainer;
    HWND m_hWndParent;
    UINT m_nID;
    HWND m_hWnd = nullptr;
    RECT m_rect{};
    AfxModuleState m_containerState;
    std::unique_ptr<Faces> m_faces;
    com::ComPtr<IUnknown> m_pObject;
    com::ComPtr<IOleObject> m_pOleObject;
    com::ComPtr<IDispatch> m_pDispatch;
    com::ComPtr<IConnectionPoint> m_pEventPoint;
    DWORD m_dwEventCookie = 0;
    IID m_iidEvents{};
};
