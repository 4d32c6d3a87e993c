/*
 * Gives a window class the COM side of a control: persistence, property pages, type description
 * and events. Reset, property bag and stream each pass their own exchange object to the same
 * DoPropExchange, so a derived control lists its properties once. A stream goes through Serialize,
 * which puts the extent and stock colours in a header ahead of those properties. InitializeIIDs
 * must run before the control can be asked for these interfaces or its events can reach a sink.
 */
#include "com/ui/COleControl.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <vector>

#include "com/ComRuntime.h"
#include "com/PropertyBrowsing.h"
#include "com/TypeInfoBuilder.h"
#include "com/ui/AfxDispatch.h"
#include "com/ui/CmdTargetFace.h"
#include "mfc/CArchiveException.h"
#include "gdi/SystemMetrics.h"
#include "mfc/CMemFile.h"

IMPLEMENT_DYNAMIC(COleControl, CWnd)

namespace {

// The high byte 0x80 marks a system colour and the low byte is its index, so TranslateColor turns
// this one into GetSysColor(5).
constexpr OLE_COLOR kSysColorWindow = 0x80000005;
constexpr OLE_COLOR kSysColorWindowText = 0x80000008;

}  // namespace

// The control's COM faces besides IDispatch: each counts references on the control.
struct COleControl::Interfaces {
    class ClassInfo final : public AfxCmdTargetFace<IProvideClassInfo, COleControl> {
    public:
        using AfxCmdTargetFace::AfxCmdTargetFace;
        // The description is built anew at each call, and detach passes its reference to the
        // caller.
        HRESULT GetClassInfo(ITypeInfo** info) override {
            if (info == nullptr) return E_POINTER;
            *info = m_owner->classTypeInfo().detach();
            return S_OK;
        }

    };

    class SpecifyPages final : public AfxCmdTargetFace<ISpecifyPropertyPages, COleControl> {
    public:
        using AfxCmdTargetFace::AfxCmdTargetFace;
        HRESULT GetPages(CAUUID* pages) override {
            if (pages == nullptr) return E_POINTER;
            // The control's own code runs from here, so its module state is made current until the
            // method returns. The load, save and reset entries below do the same.
            AFX_MANAGE_STATE(m_owner->moduleState());
            ULONG count = 0;
            const CLSID* ids = m_owner->GetPropPageIDs(count);
            // Set to empty first, so the caller finds no stray pointer when there are no pages or
            // memory runs out.
            pages->cElems = 0;
            pages->pElems = nullptr;
            if (count == 0) return S_OK;
            // The caller frees the array with CoTaskMemFree, so it gets a copy in task memory and
            // not the control's own array.
            auto* copy = static_cast<GUID*>(CoTaskMemAlloc(count * sizeof(GUID)));
            if (copy == nullptr) return E_OUTOFMEMORY;
            std::copy(ids, ids + count, copy);
            pages->cElems = count;
            pages->pElems = copy;
            return S_OK;
        }
    };

    class PersistBag final : public AfxCmdTargetFace<IPersistPropertyBag, COleControl> {
    public:
        using AfxCmdTargetFace::AfxCmdTargetFace;
        HRESULT GetClassID(CLSID* clsid) override { return m_owner->GetClassID(clsid); }
        HRESULT InitNew() override {
            AFX_MANAGE_STATE(m_owner->moduleState());
            m_owner->OnResetState();
            return S_OK;
        }
        HRESULT Load(IPropertyBag* bag, IErrorLog*) override {
            AFX_MANAGE_STATE(m_owner->moduleState());
            return m_owner->loadFromBag(bag);
        }
        HRESULT Save(IPropertyBag* bag, BOOL clearDirty, BOOL) override {
            AFX_MANAGE_STATE(m_owner->moduleState());
            return m_owner->saveToBag(bag, clearDirty);
        }

    };

    class PersistStream final : public AfxCmdTargetFace<IPersistStreamInit, COleControl> {
    public:
        using AfxCmdTargetFace::AfxCmdTargetFace;
        HRESULT GetClassID(CLSID* clsid) override { return m_owner->GetClassID(clsid); }
        // S_FALSE is a success code too, so callers have to compare with S_OK.
        HRESULT IsDirty() override { return m_owner->IsModified() ? S_OK : S_FALSE; }
        HRESULT Load(IStream* stream) override {
            AFX_MANAGE_STATE(m_owner->moduleState());
            return m_owner->loadFromStream(stream);
        }
        HRESULT Save(IStream* stream, BOOL clearDirty) override {
            AFX_MANAGE_STATE(m_owner->moduleState());
            return m_owner->saveToStream(stream, clearDirty);
        }
        HRESULT InitNew() override {
            AFX_MANAGE_STATE(m_owner->moduleState());
            m_owner->OnResetState();
            return S_OK;
        }

    };

    // Members are built in the order of their declaration: container has to stay ahead of events,
    // which receives its address. FALSE asks for the control's IDispatch without an added
    // reference, as these members live inside the control.
    Interfaces(COleControl* owner, REFIID eventsIid)
        : classInfo(owner),
          pages(owner),
          bag(owner),
          stream(owner),
          container(owner->GetIDispatch(FALSE)),
          events(owner->GetIDispatch(FALSE), &container, eventsIid) {}

    ClassInfo classInfo;
    SpecifyPages pages;
    PersistBag bag;
    PersistStream stream;
    com::ConnectionPointContainer container;
    com::ConnectionPoint events;
};

COleControl::COleControl() : m_clrBackColor(kSysColorWindow), m_clrForeColor(kSysColorWindowText) {
    // Needed before InitializeIIDs, which builds the connection points on the control's IDispatch.
    EnableAutomation();
}

// Defined here because destroying m_interfaces needs the complete Interfaces type.
COleControl::~COleControl() = default;

// A null argument leaves that id as it is. Both ids are settled before Interfaces is built, since
// the event connection point is created with m_iidEvents. Until this has run, FireEvent has no
// connection point to call.
void COleControl::InitializeIIDs(const IID* piidPrimary, const IID* piidEvents) {
    if (piidPrimary) m_iidPrimary = *piidPrimary;
    if (piidEvents) m_iidEvents = *piidEvents;
    m_interfaces = std::make_unique<Interfaces>(this, m_iidEvents);
    m_interfaces->container.addPoint(&m_interfaces->events);
}

BOOL COleControl::GetDispatchIID(GUID* piid) {
    if (piid) *piid = m_iidPrimary;
    return TRUE;
}

// Looks among the control's own faces first, then in oleInterface, then in the base class. No
// reference is added here.
void* COleControl::GetInterfaceHook(const GUID* iid) {
    if (m_interfaces) {
        // The result is a void pointer, so the face is converted to IUnknown first; otherwise the
        // address of the whole object would be passed on, which need not be that of its interface.
        if (*iid == IID_IProvideClassInfo) return static_cast<IUnknown*>(&m_interfaces->classInfo);
        if (*iid == IID_ISpecifyPropertyPages) return static_cast<IUnknown*>(&m_interfaces->pages);
        if (*iid == IID_IPersistPropertyBag) return static_cast<IUnknown*>(&m_interfaces->bag);
        if (*iid == IID_IPersistStreamInit) return static_cast<IUnknown*>(&m_interfaces->stream);
        if (*iid == IID_IConnectionPointContainer) return static_cast<IUnknown*>(&m_interfaces->container);
        // The second test keeps a primary id that is still null from matching a request for
        // IID_NULL.
        if (*iid == m_iidPrimary && !(m_iidPrimary == IID_NULL)) return GetIDispatch(FALSE);
    }
    if (void* face = oleInterface(*iid)) return face;
    return CWnd::GetInterfaceHook(iid);
}

// No pages by default, which GetPages reports as an empty list with S_OK.
const CLSID* COleControl::GetPropPageIDs(ULONG& cPropPages) {
    cPropPages = 0;
    return nullptr;
}

// The id is cleared even though the call fails, because classTypeInfo ignores the result and uses
// the value.
HRESULT COleControl::GetClassID(LPCLSID pclsid) {
    if (pclsid) *pclsid = CLSID_NULL;
    return E_NOTIMPL;
}

BOOL COleControl::ExchangeVersion(CPropExchange* pPX, DWORD dwVersionDefault, BOOL bConvert) {
    // Discarded: the exchange object keeps the version itself, and Serialize reads it there with
    // GetVersion.
    DWORD loaded = 0;
    return pPX->ExchangeVersion(loaded, dwVersionDefault, bConvert);
}

// A stock property counts as present when the control's dispatch members include its DISPID.
// Adding or removing such a member therefore also changes which colours are stored and which
// streams can be loaded.
DWORD COleControl::stockPropMask() const {
    DWORD mask = 0;
    for (const AfxDispatchMember& m : AfxDispatchMembers(this)) {
        if (m.dispid == DISPID_BACKCOLOR) mask |= STOCKPROP_BACKCOLOR;
        if (m.dispid == DISPID_FORECOLOR) mask |= STOCKPROP_FORECOLOR;
    }
    return mask;
}

BOOL COleControl::ExchangeStockProps(CPropExchange* pPX) {
    if (dynamic_cast<CArchivePropExchange*>(pPX) != nullptr) return TRUE;   // the stream's header holds them
    const DWORD mask = stockPropMask();
    BOOL ok = TRUE;
    // The exchange stands to the left of ok, so the second colour is still exchanged when the
    // first one fails, and a single failure is enough to return FALSE.
    if ((mask & STOCKPROP_BACKCOLOR) != 0) ok = PX_Color(pPX, "BackColor", m_clrBackColor, kSysColorWindow) && ok;
    if ((mask & STOCKPROP_FORECOLOR) != 0) ok = PX_Color(pPX, "ForeColor", m_clrForeColor, kSysColorWindowText) && ok;
    return ok;
}

// Loading and storing run the same calls in the same order, which a stream depends on: values are
// read back in the order they were written.
void COleControl::DoPropExchange(CPropExchange* pPX) {
    ExchangeVersion(pPX, 0x00010000);
    ExchangeStockProps(pPX);
}

// A reset is an exchange that takes its values from the defaults named in the PX calls, so there
// is no second list of defaults to maintain.
void COleControl::OnResetState() {
    CResetPropExchange px;
    DoPropExchange(&px);
    InvalidateControl();
}

// The header has four 32-bit values (version, width, height, mask) and one 32-bit colour for each
// mask bit: 16 bytes without colours, 24 with both. The properties follow without a length of
// their own.
void COleControl::Serialize(CArchive& ar) {
    const DWORD known = stockPropMask();
    if (ar.IsStoring()) {
        // The properties go first into a buffer: the header before them carries the version they report.
        CMemFile body;
        DWORD version = 0;
        {
            CArchive bodyArchive(&body, CArchive::store);
            CArchivePropExchange px(bodyArchive);
            DoPropExchange(&px);
            version = px.GetVersion();
            // Closing flushes the archive, so the length taken from body below is complete.
            bodyArchive.Close();
        }
        ar << version << static_cast<int>(m_cxExtent) << static_cast<int>(m_cyExtent) << known;
        if ((known & STOCKPROP_BACKCOLOR) != 0) ar << m_clrBackColor;
        if ((known & STOCKPROP_FORECOLOR) != 0) ar << m_clrForeColor;
        const auto length = static_cast<UINT>(body.GetLength());
        // Detach makes this method the owner of the buffer, which CMemFile allocated with malloc;
        // hence std::free.
        BYTE* bytes = body.Detach();
        ar.Write(bytes, length);
        std::free(bytes);
        return;
    }
    // Read into locals, so a rejected header leaves the control unchanged. If the stream holds
    // both colours and the control has just the back colour, the fore colour's bit remains after
    // masking and badIndex is thrown.
    DWORD version = 0;
    int cx = 0;
    int cy = 0;
    DWORD mask = 0;
    ar >> version >> cx >> cy >> mask;
    // Stock properties the control does not have cannot be skipped: their sizes are unknown.
    if ((mask & ~known) != 0 || cx < 0 || cy < 0) AfxThrowArchiveException(CArchiveException::badIndex);
    // A colour that is not in the mask keeps its present value, since ExchangeStockProps does
    // nothing for an archive.
    if ((mask & STOCKPROP_BACKCOLOR) != 0) ar >> m_clrBackColor;
    if ((mask & STOCKPROP_FORECOLOR) != 0) ar >> m_clrForeColor;
    m_cxExtent = cx;
    m_cyExtent = cy;
    CArchivePropExchange px(ar);
    // Set before the exchange, so that DoPropExchange can tell which version wrote the data.
    px.setLoadedVersion(version);
    DoPropExchange(&px);
}

HRESULT COleControl::loadFromBag(IPropertyBag* bag) {
    if (bag == nullptr) return E_POINTER;
    CPropbagPropExchange px(bag, TRUE);
    try {
        DoPropExchange(&px);
    } catch (CException* e) {
        e->Delete();
        return E_FAIL;
    }
    // Cleared after the exchange, as the control now matches its source.
    SetModifiedFlag(FALSE);
    InvalidateControl();
    return S_OK;
}

HRESULT COleControl::saveToBag(IPropertyBag* bag, BOOL clearDirty) {
    if (bag == nullptr) return E_POINTER;
    CPropbagPropExchange px(bag, FALSE, TRUE);
    try {
        DoPropExchange(&px);
    } catch (CException* e) {
        e->Delete();
        return E_FAIL;
    }
    if (clearDirty) SetModifiedFlag(FALSE);
    return S_OK;
}

HRESULT COleControl::loadFromStream(IStream* stream) {
    if (stream == nullptr) return E_POINTER;
    std::vector<BYTE> bytes;
    BYTE chunk[4096];
    ULONG read = 0;
    // Reads to the end of the stream, taking the first short read as the end. 10000 bytes arrive
    // as 4096, 4096 and 1808; exactly 8192 need a third read that returns 0.
    do {
        if (FAILED(stream->Read(chunk, sizeof chunk, &read))) return STG_E_READFAULT;
        bytes.insert(bytes.end(), chunk, chunk + read);
    } while (read == sizeof chunk);
    try {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        OnResetState();   // a broken stream leaves the defaults, not half of it
        return STG_E_READFAULT;
    }
    SetModifiedFlag(FALSE);
    InvalidateControl();
    return S_OK;
}

HRESULT COleControl::saveToStream(IStream* stream, BOOL clearDirty) {
    if (stream == nullptr) return E_POINTER;
    // The control is serialised to memory first, so if a property fails, the caller's stream has
    // received nothing.
    CMemFile file;
    try {
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        return STG_E_WRITEFAULT;
    }
    const auto length = static_cast<ULONG>(file.GetLength());
    BYTE* bytes = file.Detach();
    const HRESULT hr = stream->Write(bytes, length, nullptr);
    // Freed before the result is tested, so the buffer is released whether the write succeeded or
    // not.
    std::free(bytes);
    if (FAILED(hr)) return STG_E_WRITEFAULT;
    // Only a completed write may clear the flag; after a failure the control still counts as
    // modified.
    if (clearDirty) SetModifiedFlag(FALSE);
    return S_OK;
}

// With a window, the system is asked to repaint lpRect, or all of it for null. Without one, the
// view's advise sink is told that the content changed; lpRect is then unused, and with no sink the
// call is merely counted.
void COleControl::InvalidateControl(LPCRECT lpRect, BOOL bErase) {
    ++m_invalidations;
    if (m_hWnd == nullptr) {
        if (m_pViewAdvise) m_pViewAdvise->OnViewChange(DVASPECT_CONTENT, -1);
        return;
    }
    if (lpRect == nullptr) {
        Invalidate(bErase);
    } else {
        InvalidateRect(lpRect, bErase);
    }
}

// Unlike SetControlSize, this neither marks the control modified nor resizes a window.
void COleControl::SetInitialSize(int cx, int cy) {
    m_cxExtent = cx;
    m_cyExtent = cy;
}

void COleControl::GetControlSize(int* pcx, int* pcy) const {
    if (pcx) *pcx = m_cxExtent;
    if (pcy) *pcy = m_cyExtent;
}

// Zero is allowed and negative sizes are refused, the same range that Serialize accepts when
// loading. The extent is in pixels, as it goes to SetWindowPos unchanged.
BOOL COleControl::SetControlSize(int cx, int cy) {
    if (cx < 0 || cy < 0) return FALSE;
    m_cxExtent = cx;
    m_cyExtent = cy;
    SetModifiedFlag();
    if (m_hWnd != nullptr) SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

// The colour is stored before OnBackColorChanged runs, so the handler sees the new value. Setting
// the same colour again still marks the control modified and calls the handler.
void COleControl::SetBackColor(OLE_COLOR color) {
    m_clrBackColor = color;
    SetModifiedFlag();
    OnBackColorChanged();
}

void COleControl::SetForeColor(OLE_COLOR color) {
    m_clrForeColor = color;
    SetModifiedFlag();
    OnForeColorChanged();
}

// The high byte tells the kind of colour. 0x80000008 becomes GetSysColor(8), 0x02336699 loses its
// tag and gives 0x00336699, and an unknown tag such as 0x40 gives 0, which is black.
COLORREF COleControl::TranslateColor(OLE_COLOR clrColor, void*) {
    switch (clrColor >> 24) {
    case 0x80: return ::GetSysColor(static_cast<int>(clrColor & 0xFF));
    case 0x00:
    case 0x01:   // palette index: no palettes here
    case 0x02: return clrColor & 0x00FFFFFF;
    default: return 0;
    }
}

void COleControl::SetAmbientDispatch(IDispatch* ambient) { m_ambient = ambient; }

// Asks the container at each call. The window colour is the answer when there is no ambient
// dispatch, the call fails or the value cannot be converted.
OLE_COLOR COleControl::AmbientBackColor() {
    if (m_ambient) {
        VARIANT value;
        VariantInit(&value);
        DISPPARAMS none;
        if (SUCCEEDED(m_ambient->Invoke(DISPID_AMBIENT_BACKCOLOR, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value,
                                        nullptr, nullptr))) {
            VARIANT colour;
            VariantInit(&colour);
            // Containers may answer with another variant type, so the value is converted before
            // ulVal is read.
            const bool ok = SUCCEEDED(VariantChangeType(&colour, &value, 0, VT_UI4));
            VariantClear(&value);
            if (ok) return colour.ulVal;
        }
    }
    return kSysColorWindow;
}

// The arguments must match vtsParams in number, order and type; nothing can check them, and a
// mismatch misreads all that follow. They are collected in the declared order and cleared after
// the event has been fired.
void COleControl::FireEvent(DISPID dispid, const char* vtsParams, ...) {
    const std::vector<VARTYPE> types = AfxParamTypes(vtsParams);
    std::vector<VARIANT> args(types.size());
    va_list list;
    va_start(list, vtsParams);
    for (std::size_t i = 0; i < types.size(); ++i) {
        VARIANT& v = args[i];
        VariantInit(&v);
        v.vt = types[i];
        switch (types[i]) {
        // In a variable argument list a float arrives as double and a SHORT as int, so they are
        // read that way and narrowed.
        case VT_R4: v.fltVal = static_cast<float>(va_arg(list, double)); break;
        case VT_R8: v.dblVal = va_arg(list, double); break;
        case VT_I2: v.iVal = static_cast<SHORT>(va_arg(list, int)); break;
        // Any non-zero value becomes VARIANT_TRUE, which is -1 and not 1.
        case VT_BOOL: v.boolVal = va_arg(list, int) != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
        // A new string made for this event; VariantClear frees it at the end.
        case VT_BSTR: v.bstrVal = com::bstrFromAnsi(va_arg(list, const char*)); break;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        // The 32-bit integer types share the same storage in the union, so one read serves signed
        // and unsigned alike.
        case VT_UINT: v.lVal = va_arg(list, int); break;
        default: v.byref = va_arg(list, void*); break;
        }
    }
    va_end(list);
    if (m_interfaces) m_interfaces->events.fire(dispid, args.data(), static_cast<UINT>(args.size()));
    for (VARIANT& v : args) VariantClear(&v);
}

// Describes the control as a coclass with two interfaces: the dispatch interface, and an event
// interface put together from the event maps.
com::ComPtr<ITypeInfo> COleControl::classTypeInfo() {
    com::InterfaceDescription events;
    events.iid = m_iidEvents;
    // A class named CSample would get the event interface _DCSampleEvents.
    events.name = std::string("_D") + GetRuntimeClass()->m_lpszClassName + "Events";
    std::vector<const AFX_EVENTMAP*> chain;
    // GetEventMap starts at the most derived class, so the chain is walked backwards below to list
    // base class events first.
    for (const AFX_EVENTMAP* map = GetEventMap(); map != nullptr; map = map->pfnGetBaseMap()) chain.push_back(map);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // An entry without a name ends each map.
        for (int i = 0; (*it)->lpEntries[i].lpszName != nullptr; ++i) {
            const AFX_EVENTMAP_ENTRY& e = (*it)->lpEntries[i];
            com::MemberDescription m;
            m.name = e.lpszName;
            // An entry without an id of its own takes its position in its map, counted from 1: the
            // third entry (i = 2) gets 3.
            m.dispid = e.dispid != DISPID_UNKNOWN ? e.dispid : i + 1;
            for (VARTYPE vt : AfxParamTypes(e.lpszParams)) m.params.push_back({"", vt});
            events.members.push_back(std::move(m));
        }
    }
    com::CoclassDescription coclass;
    GetClassID(&coclass.clsid);
    coclass.name = GetRuntimeClass()->m_lpszClassName;
    // FSOURCE marks the second interface as one the control calls and a container implements. Both
    // are defaults, each for its own direction.
    coclass.interfaces = {{AfxDispatchTypeInfo(this), IMPLTYPEFLAG_FDEFAULT},
                          {com::createDispatchTypeInfo(std::move(events)), IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    return com::createCoclassTypeInfo(std::move(coclass));
}
