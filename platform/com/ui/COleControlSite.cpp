/*
 * Hosts an ActiveX control in a window by giving it the COM interfaces it expects of a container.
 * CreateControl makes the object, sets its client site, loads or resets it, activates it in place
 * and last connects its events. The control calls back through the nested faces, which work on the
 * owning site's members, and events go on to the container window under the module state saved at
 * construction. destroyControl undoes all this, both after a failed creation and from the
 * destructor. The CWnd methods at the end wrap a site in a window object.
 */
#include "com/ui/COleControlSite.h"

#include "com/BstrCodePage.h"
#include "com/ClassRegistry.h"
#include "com/ui/CmdTargetFace.h"
#include "com/ui/EventSinkMap.h"
#include "com/ui/OleObjectSupport.h"
#include "gdi/SystemMetrics.h"
#include "mfc/CDialog.h"
#include "mfc/CFile.h"

namespace {

// A control's saved stream handed to CreateControl is read whole; nothing larger is taken.
constexpr ULONGLONG kMaxPersistBytes = 16u * 1024 * 1024;

}  // namespace

// The site's COM faces. The window object owns the site, so references do not decide its life; the
// control lets go of every face when it is closed, before the site goes.
struct COleControlSite::Faces {
    template <class Interface>
    using Face = AfxOwnedFace<Interface, COleControlSite>;

    class ClientSite final : public Face<IOleClientSite> {
    public:
        using AfxOwnedFace::AfxOwnedFace;
        HRESULT SaveObject() override { return S_OK; }
        HRESULT ShowObject() override { return S_OK; }
        HRESULT OnShowWindow(BOOL) override { return S_OK; }
        HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }
    };

    // Tells the control its parent window and rectangle, and keeps the site in step when the
    // control moves or loses its window.
    class InPlaceSite final : public Face<IOleInPlaceSite> {
    public:
        using AfxOwnedFace::AfxOwnedFace;
        HRESULT GetWindow(HWND* hwnd) override {
            if (hwnd == nullptr) return E_POINTER;
            *hwnd = m_owner->m_hWndParent;
            return S_OK;
        }
        HRESULT CanInPlaceActivate() override { return S_OK; }
        HRESULT OnInPlaceActivate() override { return S_OK; }
        HRESULT OnUIActivate() override { return S_OK; }
        HRESULT GetObjectRect(LPRECT rect) override {
            if (rect == nullptr) return E_POINTER;
            *rect = m_owner->m_rect;
            return S_OK;
        }
        HRESULT OnUIDeactivate(BOOL) override { return S_OK; }
        HRESULT OnInPlaceDeactivate() override {
            // The control's window is gone (its parent went, or the control was closed).
            m_owner->m_hWnd = nullptr;
            // The window object holds its own copy of the handle, so both are cleared. A host
            // window's site has no such object.
            if (m_owner->m_pWndCtrl != nullptr) m_owner->m_pWndCtrl->m_hWnd = nullptr;
            return S_OK;
        }
        // The control asks for a new rectangle here; the site records it and grants it unchanged
        // through SetObjectRects. Position and clip rectangle are the same, so the control is not
        // clipped within its area.
        HRESULT OnPosRectChange(LPCRECT rect) override {
            if (rect == nullptr) return E_POINTER;
            m_owner->m_rect = *rect;
            com::ComPtr<IOleInPlaceObject> inPlace;
            if (m_owner->m_pObject &&
                SUCCEEDED(m_owner->m_pObject->QueryInterface(IID_IOleInPlaceObject, inPlace.putVoid()))) {
                inPlace->SetObjectRects(rect, rect);
            }
            return S_OK;
        }
    };

    // Read-only ambient properties, answered by DISPID alone: names are not resolved, and a call
    // without DISPATCH_PROPERTYGET is refused.
    class Ambient final : public Face<IDispatch> {
    public:
        using AfxOwnedFace::AfxOwnedFace;
        HRESULT GetTypeInfoCount(UINT* count) override {
            if (count == nullptr) return E_POINTER;
            *count = 0;
            return S_OK;
        }
        HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
        HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
        HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
            if ((flags & DISPATCH_PROPERTYGET) == 0) return DISP_E_MEMBERNOTFOUND;
            if (result == nullptr) return E_POINTER;
            // Initialised before the switch, so an unknown id leaves an empty variant rather than
            // whatever the caller's memory held.
            VariantInit(result);
            // Colours are system colour references, which the control translates.
            const CWnd* container = m_owner->container();
            // The container can be null, for example when no permanent window object exists for
            // the parent; it then counts as not a dialog.
            const bool dialog = container != nullptr && container->IsKindOf(RUNTIME_CLASS(CDialog));
            switch (id) {
            // The high bit marks the value as a system colour index, not an RGB colour:
            // COLOR_BTNFACE, 15, gives 0x8000000F for a dialog, and COLOR_WINDOW, 5, gives
            // 0x80000005 elsewhere.
            case DISPID_AMBIENT_BACKCOLOR:
                *result = com::makeVariantI4(static_cast<LONG>(0x80000000u | (dialog ? COLOR_BTNFACE : COLOR_WINDOW)));
                return S_OK;
            case DISPID_AMBIENT_FORECOLOR:
                *result = com::makeVariantI4(static_cast<LONG>(0x80000000u | COLOR_WINDOWTEXT));
                return S_OK;
            // User mode tells the control that it is running, not being edited in a designer.
            case DISPID_AMBIENT_USERMODE: *result = com::makeVariantBool(true); return S_OK;
            default: return DISP_E_MEMBERNOTFOUND;
            }
        }
    };

    // The control's events: an object of its own, answering IDispatch and the control's source IID.
    class EventSink final : public Face<IDispatch> {
    public:
        using AfxOwnedFace::AfxOwnedFace;
        // m_iidEvents stays IID_NULL until a source interface is found, so IID_NULL is excluded
        // explicitly; otherwise a request for it would match. No reference is counted on success,
        // as the sink lives as long as its site.
        HRESULT QueryInterface(REFIID riid, void** ppv) override {
            if (ppv == nullptr) return E_POINTER;
            *ppv = nullptr;
            if (riid == IID_IUnknown || riid == IID_IDispatch ||
                (riid == m_owner->m_iidEvents && !(riid == IID_NULL))) {
                *ppv = static_cast<IDispatch*>(this);
                return S_OK;
            }
            return E_NOINTERFACE;
        }
        HRESULT GetTypeInfoCount(UINT* count) override {
            if (count == nullptr) return E_POINTER;
            *count = 0;
            return S_OK;
        }
        HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
        HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
        HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
            // The handler belongs to the container, so its resources and caption must be current
            // rather than the control library's; the scope ends when the handler returns.
            AFX_MANAGE_STATE(m_owner->m_containerState);
            return AfxDispatchControlEvent(m_owner->container(), m_owner->m_nID, id, params);
        }
    };

    explicit Faces(COleControlSite* owner) : client(owner), inPlace(owner), ambient(owner), events(owner) {}

    // Two faces implement IDispatch. A query on the site yields the ambient one; the event sink is
    // handed out only through Advise.
    HRESULT query(REFIID riid, void** ppv) {
        return afxole::querySite(riid, ppv, &client, &inPlace, IID_IDispatch, static_cast<IDispatch*>(&ambient));
    }

    ClientSite client;
    InPlaceSite inPlace;
    Ambient ambient;
    EventSink events;
};

// The container's module state is captured here, so the site must be constructed while that state
// is current, not later from inside the control's library.
COleControlSite::COleControlSite(CWnd* pWndCtrl, CWnd* pWndContainer, UINT nID, HWND hWndParent)
    : m_pWndCtrl(pWndCtrl),
      m_pWndContainer(pWndContainer),
      m_hWndParent(hWndParent),
      m_nID(nID),
      m_containerState(AfxModuleState::current()),
      m_faces(std::make_unique<Faces>(this)) {}

// Runs in the destructor body, while m_faces still exists: closing the control can call back into
// OnInPlaceDeactivate.
COleControlSite::~COleControlSite() { destroyControl(); }

HRESULT COleControlSite::queryFace(REFIID riid, void** ppv) { return m_faces->query(riid, ppv); }

CWnd* COleControlSite::container() const {
    if (m_pWndContainer != nullptr) return m_pWndContainer;
    // For a dialog's host window, m_hWndParent is the host itself, so its parent is the dialog
    // that receives the events.
    return CWnd::FromHandlePermanent(::GetParent(m_hWndParent));
}

// The stream is read before the object is made, so a bad file fails without touching a control.
// After that, hr carries the first failure past the remaining steps to the single cleanup below.
HRESULT COleControlSite::CreateControl(REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                       CFile* pPersist) {
    if (m_hWndParent == nullptr) return E_INVALIDARG;
    std::vector<BYTE> saved;
    if (pPersist != nullptr) {
        // Only the part from the current position on is taken: length 300 at position 100 gives
        // 200 bytes. A position past the end wraps to a huge unsigned value, which the limit
        // rejects.
        const ULONGLONG length = pPersist->GetLength() - pPersist->GetPosition();
        if (length > kMaxPersistBytes) return STG_E_READFAULT;
        saved.resize(static_cast<std::size_t>(length));
        if (pPersist->Read(saved.data(), static_cast<UINT>(saved.size())) != saved.size()) return STG_E_READFAULT;
    }
    // Stored before activation, because the control may ask for it through GetObjectRect during
    // DoVerb.
    m_rect = rect;
    HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, m_pObject.putVoid());
    if (SUCCEEDED(hr)) hr = m_pObject->QueryInterface(IID_IOleObject, m_pOleObject.putVoid());
    // The client site comes before loading, so the control can already read ambient properties
    // while it initialises.
    if (SUCCEEDED(hr)) hr = m_pOleObject->SetClientSite(&m_faces->client);
    if (SUCCEEDED(hr)) hr = pPersist != nullptr ? afxole::loadFromBytes(m_pObject.get(), saved) : afxole::initNew(m_pObject.get());
    if (SUCCEEDED(hr)) {
        hr = m_pOleObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &m_faces->client, 0, m_hWndParent, &rect);
    }
    com::ComPtr<IOleInPlaceObject> inPlace;
    if (SUCCEEDED(hr)) hr = m_pObject->QueryInterface(IID_IOleInPlaceObject, inPlace.putVoid());
    if (SUCCEEDED(hr)) hr = inPlace->GetWindow(&m_hWnd);
    // The control may be partly activated at this point; destroyControl releases whichever
    // pointers were obtained.
    if (FAILED(hr)) {
        destroyControl();
        return hr;
    }
    ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(dwStyle | WS_CHILD));
    ::ShowWindow(m_hWnd, (dwStyle & WS_VISIBLE) != 0 ? SW_SHOW : SW_HIDE);
    ::SetWindowLongPtr(m_hWnd, GWLP_ID, static_cast<LONG_PTR>(m_nID));
    if (lpszWindowName != nullptr) ::SetWindowText(m_hWnd, lpszWindowName);
    // The result is ignored on purpose: a control without IDispatch is still usable, and
    // m_pDispatch stays null.
    m_pObject->QueryInterface(IID_IDispatch, m_pDispatch.putVoid());
    // Connected last, so events fired during loading and activation do not reach the container. A
    // control that cannot be connected still counts as created.
    connectEvents();
    return S_OK;
}

void COleControlSite::connectEvents() {
    // Must be set before Advise, since the connection point may query the sink for this very
    // interface.
    m_iidEvents = afxole::defaultSourceIid(m_pObject.get());
    if (m_iidEvents == IID_NULL) return;
    com::ComPtr<IConnectionPointContainer> container;
    if (FAILED(m_pObject->QueryInterface(IID_IConnectionPointContainer, container.putVoid()))) return;
    if (FAILED(container->FindConnectionPoint(m_iidEvents, m_pEventPoint.put()))) return;
    // A null m_pEventPoint means not connected, which keeps destroyControl from calling Unadvise
    // with a cookie that was not issued.
    if (FAILED(m_pEventPoint->Advise(&m_faces->events, &m_dwEventCookie))) m_pEventPoint.reset();
}

// Events are disconnected first, so closing does not fire into the container. Close comes before
// SetClientSite(nullptr), so the control can still report its deactivation. Reset pointers make a
// second call harmless.
void COleControlSite::destroyControl() {
    if (m_pEventPoint) {
        m_pEventPoint->Unadvise(m_dwEventCookie);
        m_pEventPoint.reset();
    }
    if (m_pOleObject) {
        m_pOleObject->Close(OLECLOSE_NOSAVE);
        m_pOleObject->SetClientSite(nullptr);
    }
    m_pDispatch.reset();
    m_pOleObject.reset();
    m_pObject.reset();
    m_hWnd = nullptr;
}

// Refuses a window object that already has a window or site. The site stays local until creation
// succeeds, so a failure destroys it and leaves this object unchanged.
BOOL CWnd::CreateControl(const GUID& clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                         UINT nID, CFile* pPersist, BOOL, char16_t*) {
    if (m_hWnd != nullptr || m_pCtrlSite || pParentWnd == nullptr) return FALSE;
    auto site = std::make_unique<COleControlSite>(this, pParentWnd, nID, pParentWnd->m_hWnd);
    if (FAILED(site->CreateControl(clsid, lpszWindowName, dwStyle, rect, pPersist))) return FALSE;
    m_hWnd = site->GetWindow();
    m_pCtrlSite = std::move(site);
    return TRUE;
}

BOOL CWnd::CreateControl(LPCTSTR pszClass, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                         UINT nID, CFile* pPersist, BOOL bStorage, char16_t* bstrLicKey) {
    if (pszClass == nullptr) return FALSE;
    const std::u16string name = com::utf16FromUtf8(pszClass);
    CLSID clsid{};
    // The text is tried as a ProgID first, then as a braced class id.
    if (FAILED(CLSIDFromProgID(name.c_str(), &clsid)) && FAILED(CLSIDFromString(name.c_str(), &clsid))) return FALSE;
    return CreateControl(clsid, lpszWindowName, dwStyle, rect, pParentWnd, nID, pPersist, bStorage, bstrLicKey);
}

// Covers both ways of hosting: a site owned by this object, or one owned by the dialog's host
// window it is bound to. The pointer is borrowed from the site without an added reference.
IUnknown* CWnd::GetControlUnknown() {
    auto* site = dynamic_cast<COleControlSite*>(m_pCtrlSite.get());
    if (site == nullptr) site = COleControlSite::FromHostWindow(m_hWnd);
    return site != nullptr ? site->GetControlUnknown() : nullptr;
}
