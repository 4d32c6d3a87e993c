/*
 * Hosts one embedded OLE object: it creates or loads the object, connects it to a client site, an
 * in-place site and an advise sink, and turns their callbacks into item states and change notices.
 * Creating, cloning and loading all pass through attach, which connects the object before it gets
 * its defaults or data; Release undoes those connections. Calls run both ways: DoVerb enters the
 * object, which calls back through the sites to find the view and report activation. m_lpObject,
 * m_nItemState and m_pView have to stay in step, so Release resets them together.
 */
#include "com/ui/COleClientItem.h"

#include "com/ClassRegistry.h"
#include "com/ui/COleDispatchException.h"
#include "com/ui/CmdTargetFace.h"
#include "com/ui/COleDocument.h"
#include "com/ui/OleObjectSupport.h"
#include "gdi/CDC.h"
#include "mfc/CArchive.h"
#include "mfc/CView.h"

IMPLEMENT_DYNAMIC(COleClientItem, CDocItem)

namespace {

// An item's stored data larger than this is taken for damage.
constexpr DWORD kMaxItemBytes = 16u * 1024 * 1024;

// Just one aspect bit passes: 4 (icon) is accepted, while 5, content and icon combined, is
// refused.
bool knownAspect(DWORD aspect) {
    return aspect == DVASPECT_CONTENT || aspect == DVASPECT_THUMBNAIL || aspect == DVASPECT_ICON ||
           aspect == DVASPECT_DOCPRINT;
}

}  // namespace

// The item's faces towards its object. The item's own life decides theirs; it lets the object go (and
// with it every reference to them) before it goes.
struct COleClientItem::Site {
    template <class Interface>
    using Face = AfxOwnedFace<Interface, COleClientItem>;

    class ClientSite final : public Face<IOleClientSite> {
    public:
        using AfxOwnedFace::AfxOwnedFace;
        HRESULT SaveObject() override {
            // Nothing is written here. The notice makes the base OnChange mark the document
            // modified, and Serialize fetches the object's data when the item is stored.
            m_owner->OnChange(OLE_SAVED, 0);
            return S_OK;
        }
        HRESULT ShowObject() override { return S_OK; }
        HRESULT OnShowWindow(BOOL) override { return S_OK; }
        HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }
    };

    class InPlaceSite final : public Face<IOleInPlaceSite> {
    public:
        using AfxOwnedFace::AfxOwnedFace;
        HRESULT GetWindow(HWND* hwnd) override {
            if (hwnd == nullptr) return E_POINTER;
            *hwnd = m_owner->m_pView != nullptr ? m_owner->m_pView->m_hWnd : nullptr;
            // E_FAIL covers both an item without a view and a view whose window does not exist
            // yet.
            return *hwnd != nullptr ? S_OK : E_FAIL;
        }
        // S_FALSE is the refusal: without a view there is no window to activate in.
        HRESULT CanInPlaceActivate() override { return m_owner->m_pView != nullptr ? S_OK : S_FALSE; }
        HRESULT OnInPlaceActivate() override {
            m_owner->OnActivate();
            return S_OK;
        }
        HRESULT OnUIActivate() override {
            m_owner->OnActivateUI();
            return S_OK;
        }
        HRESULT GetObjectRect(LPRECT rect) override {
            if (rect == nullptr) return E_POINTER;
            CRect position;
            m_owner->OnGetItemPosition(position);
            *rect = position;
            return S_OK;
        }
        HRESULT OnUIDeactivate(BOOL undoable) override {
            m_owner->OnDeactivateUI(undoable);
            return S_OK;
        }
        HRESULT OnInPlaceDeactivate() override {
            m_owner->OnDeactivate();
            return S_OK;
        }
        HRESULT OnPosRectChange(LPCRECT rect) override {
            if (rect == nullptr) return E_POINTER;
            // A declined move becomes E_FAIL, for instance when the item is not active in place
            // and SetItemRects returns FALSE.
            return m_owner->OnChangeItemPosition(CRect(*rect)) ? S_OK : E_FAIL;
        }
    };

    class AdviseSink final : public Face<IAdviseSink> {
    public:
        using AfxOwnedFace::AfxOwnedFace;
        void OnViewChange(DWORD aspect, LONG) override { m_owner->OnChange(OLE_CHANGED, aspect); }
        void OnSave() override { m_owner->OnChange(OLE_SAVED, 0); }
        // A closed object stays attached; only Release lets it go.
        void OnClose() override { m_owner->OnChange(OLE_CLOSED, 0); }
    };

    explicit Site(COleClientItem* owner) : client(owner), inPlace(owner), advise(owner) {}

    HRESULT query(REFIID riid, void** ppv) {
        return afxole::querySite(riid, ppv, &client, &inPlace, IID_IAdviseSink, static_cast<IAdviseSink*>(&advise));
    }

    ClientSite client;
    InPlaceSite inPlace;
    AdviseSink advise;
    // The cookie from Advise, which Release needs for Unadvise.
    DWORD adviseConnection = 0;
};

// Site is an incomplete type in the header, so its deleter has to be defined here.
void COleClientItem::SiteDeleter::operator()(Site* site) const { delete site; }

HRESULT COleClientItem::queryFace(REFIID riid, void** ppv) { return m_site->query(riid, ppv); }

// The site is made before the item joins a document and lives as long as the item, so attach and
// Release use it without a test.
COleClientItem::COleClientItem(COleDocument* pContainerDoc) : m_site(new Site(this)) {
    if (pContainerDoc != nullptr) pContainerDoc->AddItem(this);
}

// The derived part is already gone, so the class's own Release is called by name. It has to run
// here, while m_site still exists, because the object holds pointers to its faces.
COleClientItem::~COleClientItem() { COleClientItem::Release(OLECLOSE_NOSAVE); }

// Takes a reference of its own to the object's IOleObject and connects the site. On FALSE the item
// is unchanged. On TRUE it counts as loaded, but the caller still has to initialise the object or
// load its data, and calls Release if that fails. The state is set without an OnChange.
BOOL COleClientItem::attach(IUnknown* object) {
    com::ComPtr<IOleObject> oleObject;
    if (object == nullptr || FAILED(object->QueryInterface(IID_IOleObject, oleObject.putVoid()))) return FALSE;
    m_lpObject = oleObject.detach();
    m_lpObject->SetClientSite(&m_site->client);
    m_lpObject->Advise(&m_site->advise, &m_site->adviseConnection);
    com::ComPtr<IViewObject> view;
    // Drawing is optional: an object without IViewObject is attached all the same, and Draw
    // returns FALSE for it.
    if (SUCCEEDED(object->QueryInterface(IID_IViewObject, view.putVoid()))) {
        view->SetAdvise(DVASPECT_CONTENT, 0, &m_site->advise);
    }
    m_nItemState = loadedState;
    return TRUE;
}

// The object is created, attached and then initialised, so it already has its site while it sets
// its defaults. If that last step fails, Release cuts the connections and empties the item again.
BOOL COleClientItem::CreateNewItem(REFCLSID clsid, OLERENDER, CLIPFORMAT, void*) {
    if (m_lpObject != nullptr) return FALSE;
    com::ComPtr<IUnknown> object;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.putVoid()))) return FALSE;
    if (!attach(object.get())) return FALSE;
    if (FAILED(afxole::initNew(m_lpObject))) {
        Release();
        return FALSE;
    }
    return TRUE;
}

// Copies by way of bytes: the source object is saved to memory and a second object of its class,
// already attached, reads them back. The source's view and activation are not taken over. FALSE if
// this item is occupied or the source is blank.
BOOL COleClientItem::CloneFrom(const COleClientItem* pSrcItem) {
    if (m_lpObject != nullptr || pSrcItem == nullptr || pSrcItem->m_lpObject == nullptr) return FALSE;
    CLSID clsid{};
    pSrcItem->GetClassID(&clsid);
    std::vector<BYTE> data;
    // Saved before anything is created, so a source that cannot be saved leaves this item
    // untouched.
    if (FAILED(afxole::saveToBytes(pSrcItem->m_lpObject, data, FALSE))) return FALSE;
    com::ComPtr<IUnknown> object;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.putVoid()))) return FALSE;
    if (!attach(object.get())) return FALSE;
    if (FAILED(afxole::loadFromBytes(m_lpObject, data))) {
        Release();
        return FALSE;
    }
    m_nDrawAspect = pSrcItem->m_nDrawAspect;
    return TRUE;
}

BOOL COleClientItem::IsModified() const {
    com::ComPtr<IPersistStreamInit> persist;
    if (m_lpObject == nullptr || FAILED(m_lpObject->QueryInterface(IID_IPersistStreamInit, persist.putVoid()))) {
        return FALSE;
    }
    // S_FALSE means unchanged but would pass SUCCEEDED, hence the comparison with S_OK.
    return persist->IsDirty() == S_OK;
}

// The null id is written first and stays when there is no object; Serialize stores it as the mark
// of a blank item.
void COleClientItem::GetClassID(CLSID* pClassID) const {
    if (pClassID == nullptr) return;
    *pClassID = CLSID_NULL;
    if (m_lpObject != nullptr) m_lpObject->GetUserClassID(pClassID);
}

void COleClientItem::SetDrawAspect(DVASPECT nDrawAspect) {
    if (m_nDrawAspect == nDrawAspect) return;
    m_nDrawAspect = nDrawAspect;
    OnChange(OLE_CHANGED_ASPECT, nDrawAspect);
}

BOOL COleClientItem::Draw(CDC* pDC, LPCRECT lpBounds, DVASPECT nDrawAspect) {
    if (m_lpObject == nullptr || pDC == nullptr || lpBounds == nullptr) return FALSE;
    com::ComPtr<IViewObject> view;
    if (FAILED(m_lpObject->QueryInterface(IID_IViewObject, view.putVoid()))) return FALSE;
    const DVASPECT aspect = nDrawAspect == static_cast<DVASPECT>(-1) ? m_nDrawAspect : nDrawAspect;
    return SUCCEEDED(view->Draw(aspect, -1, nullptr, nullptr, nullptr, pDC->m_hDC, lpBounds, nullptr, nullptr, 0));
}

BOOL COleClientItem::GetExtent(LPSIZE lpSize, DVASPECT nDrawAspect) {
    if (m_lpObject == nullptr || lpSize == nullptr) return FALSE;
    const DVASPECT aspect = nDrawAspect == static_cast<DVASPECT>(-1) ? m_nDrawAspect : nDrawAspect;
    // Filled through a local, so lpSize keeps its value on failure.
    SIZEL size{};
    if (FAILED(m_lpObject->GetExtent(aspect, &size))) return FALSE;
    *lpSize = size;
    return TRUE;
}

void COleClientItem::SetExtent(const CSize& size, DVASPECT nDrawAspect) {
    if (m_lpObject == nullptr) return;
    SIZEL extent = size;
    const HRESULT hr = m_lpObject->SetExtent(nDrawAspect, &extent);
    // A refusal is thrown, whereas GetExtent reports its failure as FALSE.
    if (FAILED(hr)) AfxThrowOleException(hr);
}

BOOL COleClientItem::DoVerb(LONG nVerb, CView* pView, LPMSG lpMsg) {
    if (m_lpObject == nullptr) return FALSE;
    // This must come before the object's DoVerb: while the verb runs, the object asks the in-place
    // site for the window and for leave to activate, and both answers depend on m_pView. A null
    // pView keeps the view of an earlier call.
    if (pView != nullptr) m_pView = pView;
    CRect position;
    OnGetItemPosition(position);
    const HWND parent = m_pView != nullptr ? m_pView->m_hWnd : nullptr;
    return SUCCEEDED(m_lpObject->DoVerb(nVerb, lpMsg, &m_site->client, -1, parent, &position));
}

// The result is dropped; callers that need to know about failure use DoVerb.
void COleClientItem::Activate(LONG nVerb, CView* pView, LPMSG lpMsg) { DoVerb(nVerb, pView, lpMsg); }

// Only asks the object. The item's state changes when the object calls OnInPlaceDeactivate on the
// site in return. An object without IOleInPlaceObject is left as it is.
void COleClientItem::Deactivate() {
    com::ComPtr<IOleInPlaceObject> inPlace;
    if (m_lpObject != nullptr && SUCCEEDED(m_lpObject->QueryInterface(IID_IOleInPlaceObject, inPlace.putVoid()))) {
        inPlace->InPlaceDeactivate();
    }
}

void COleClientItem::DeactivateUI() {
    com::ComPtr<IOleInPlaceObject> inPlace;
    if (m_lpObject != nullptr && SUCCEEDED(m_lpObject->QueryInterface(IID_IOleInPlaceObject, inPlace.putVoid()))) {
        inPlace->UIDeactivate();
    }
}

BOOL COleClientItem::SetItemRects(LPCRECT lpPosRect, LPCRECT lpClipRect) {
    com::ComPtr<IOleInPlaceObject> inPlace;
    // An active state stands for a held object here, so m_lpObject is used without a null test.
    if (!IsInPlaceActive() || FAILED(m_lpObject->QueryInterface(IID_IOleInPlaceObject, inPlace.putVoid()))) return FALSE;
    CRect position;
    if (lpPosRect == nullptr) {
        OnGetItemPosition(position);
        lpPosRect = &position;
    }
    // lpPosRect is no longer null at this point, so a null clip falls back to the item's own
    // rectangle.
    return SUCCEEDED(inPlace->SetObjectRects(lpPosRect, lpClipRect != nullptr ? lpClipRect : lpPosRect));
}

CWnd* COleClientItem::GetInPlaceWindow() {
    com::ComPtr<IOleInPlaceObject> inPlace;
    HWND hwnd = nullptr;
    if (!IsInPlaceActive() || FAILED(m_lpObject->QueryInterface(IID_IOleInPlaceObject, inPlace.putVoid())) ||
        FAILED(inPlace->GetWindow(&hwnd))) {
        return nullptr;
    }
    return CWnd::FromHandle(hwnd);
}

void COleClientItem::Close(OLECLOSE dwCloseOption) {
    if (m_lpObject != nullptr) m_lpObject->Close(dwCloseOption);
}

// The order matters. Close comes first, while the site is still connected, so that the object's
// closing callbacks reach the item. Then the advise links and the client site are withdrawn,
// because other references may keep the object alive longer than the item, and it would be left
// with pointers to dead faces. The item is already empty when the last line gives up its
// reference. An empty item returns at once.
void COleClientItem::Release(OLECLOSE dwCloseOption) {
    if (m_lpObject == nullptr) return;
    IOleObject* object = m_lpObject;
    object->Close(dwCloseOption);
    object->Unadvise(m_site->adviseConnection);
    com::ComPtr<IViewObject> view;
    if (SUCCEEDED(object->QueryInterface(IID_IViewObject, view.putVoid()))) view->SetAdvise(DVASPECT_CONTENT, 0, nullptr);
    view.reset();
    object->SetClientSite(nullptr);
    m_lpObject = nullptr;
    // Set directly rather than through changeState, so emptying the item sends no
    // OLE_CHANGED_STATE.
    m_nItemState = emptyState;
    m_pView = nullptr;
    object->Release();
}

// With TRUE the item must have been made with new, and nothing may touch it after the call.
void COleClientItem::Delete(BOOL bAutoDelete) {
    Release();
    if (m_pDocument != nullptr) m_pDocument->RemoveItem(this);
    if (bAutoDelete) delete this;
}

// The new state is stored before OnChange runs, so a handler that calls GetItemState sees it. A
// repeated state sends nothing. A session with UI activation goes 1, 3, 4, 3, 1.
void COleClientItem::changeState(UINT state) {
    if (m_nItemState == state) return;
    m_nItemState = state;
    OnChange(OLE_CHANGED_STATE, state);
}

// State, aspect and close notices have no effect here, so merely activating an item does not mark
// the document modified.
void COleClientItem::OnChange(OLE_NOTIFICATION nCode, DWORD) {
    if ((nCode == OLE_CHANGED || nCode == OLE_SAVED) && m_pDocument != nullptr) m_pDocument->SetModifiedFlag();
}

void COleClientItem::OnGetItemPosition(CRect& rPosition) { rPosition.SetRectEmpty(); }

BOOL COleClientItem::OnChangeItemPosition(const CRect& rectPos) { return SetItemRects(&rectPos); }

void COleClientItem::OnActivate() { changeState(activeState); }

void COleClientItem::OnActivateUI() { changeState(activeUIState); }

void COleClientItem::OnDeactivateUI(BOOL) { changeState(activeState); }

void COleClientItem::OnDeactivate() {
    // The view is forgotten along with the activation; a later verb has to name one again.
    m_pView = nullptr;
    changeState(m_lpObject != nullptr ? loadedState : emptyState);
}

// Loading reads and checks the whole record before it releases the object held so far, so a
// damaged record leaves that object in place. If the new object then cannot be made or loaded, the
// item ends up empty and an OLE exception is thrown.
void COleClientItem::Serialize(CArchive& ar) {
    CDocItem::Serialize(ar);
    if (ar.IsStoring()) {
        CLSID clsid{};
        GetClassID(&clsid);
        std::vector<BYTE> data;
        if (m_lpObject != nullptr) {
            const HRESULT hr = afxole::saveToBytes(m_lpObject, data, TRUE);
            if (FAILED(hr)) AfxThrowOleException(hr);
        }
        ar << static_cast<DWORD>(m_nDrawAspect);
        afxole::storeGuid(ar, clsid);
        ar << static_cast<DWORD>(data.size());
        // A blank item has no data, and no buffer to copy from.
        if (!data.empty()) ar.Write(data.data(), static_cast<UINT>(data.size()));
        return;
    }
    if (m_pDocument == nullptr) {
        // An item without a document joins the one the archive is loading; if the archive has no
        // COleDocument, it stays on its own.
        if (auto* document = dynamic_cast<COleDocument*>(ar.m_pDocument)) document->AddItem(this);
    }
    DWORD aspect = 0;
    ar >> aspect;
    const CLSID clsid = afxole::loadGuid(ar);
    DWORD length = 0;
    ar >> length;
    // Checked before the buffer is allocated, so a damaged length cannot demand gigabytes:
    // 16777216 bytes still pass, one more does not. Data without a class id is refused, as no
    // object could read it.
    if (!knownAspect(aspect) || length > kMaxItemBytes || (clsid == CLSID_NULL && length != 0)) {
        AfxThrowArchiveException(CArchiveException::badIndex);
    }
    std::vector<BYTE> data(length);
    if (ar.Read(data.data(), length) != length) AfxThrowArchiveException(CArchiveException::endOfFile);
    Release();
    m_nDrawAspect = aspect;
    // A blank record ends here: the item is empty, but its aspect is restored.
    if (clsid == CLSID_NULL) return;
    const HRESULT loaded = LoadObject(clsid, data);
    if (FAILED(loaded)) AfxThrowOleException(loaded);
}

// The result tells how far it came: E_UNEXPECTED for an occupied item, the code of
// CoCreateInstance, E_NOINTERFACE when attach refuses the object, or the code of the load itself.
HRESULT COleClientItem::LoadObject(REFCLSID clsid, const std::vector<BYTE>& data) {
    if (m_lpObject != nullptr) return E_UNEXPECTED;
    com::ComPtr<IUnknown> object;
    const HRESULT made = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.putVoid());
    if (FAILED(made)) return made;
    if (!attach(object.get())) return E_NOINTERFACE;
    const HRESULT loaded = afxole::loadFromBytes(m_lpObject, data);
    if (FAILED(loaded)) Release();
    return loaded;
}
