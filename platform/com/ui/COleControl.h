#pragma once
// COleControl: the base of the in-process ActiveX controls. It keeps the control's extent, modified flag
// and stock colours, runs property exchange for resets and both stores (property bag, binary stream),
// fires events to connected sinks and describes itself through IProvideClassInfo (a coclass whose
// default interface is the dispatch map and whose default source is the event map).
//
// A container meets it as an OLE object: it draws into any device context (IViewObject), and when it is
// activated in a container's window it gets a child window of its own, painted through OnDraw. While the
// program calls into the control, the control's library is current (COleControlModule.h).

#include <iterator>
#include <memory>

#include "com/ConnectionPoints.h"
#include "com/Stream.h"
#include "com/ui/COleControlModule.h"
#include "com/ui/COleObjectFactory.h"
#include "com/ui/CPropExchange.h"
#include "com/ui/DispatchMap.h"
#include "com/ui/OleInterfaces.h"
#include "mfc/CWnd.h"

class CDC;

// Event maps: what the control can fire, for its type information.
struct AFX_EVENTMAP_ENTRY {
    const char* lpszName;
    DISPID dispid;   // DISPID_UNKNOWN: position in the map plus one
    const char* lpszParams;
};
struct AFX_EVENTMAP {
    const AFX_EVENTMAP* (*pfnGetBaseMap)();
    const AFX_EVENTMAP_ENTRY* lpEntries;
};

#define DECLARE_EVENT_MAP()                         \
public:                                             \
    static const AFX_EVENTMAP* GetThisEventMap();   \
    const AFX_EVENTMAP* GetEventMap() const override;
#define BEGIN_EVENT_MAP(theClass, baseClass)                                           \
    const AFX_EVENTMAP* theClass::GetEventMap() const { return GetThisEventMap(); }  \
    const AFX_EVENTMAP* theClass::GetThisEventMap() {                                 \
        using TheEventBase = baseClass;                                               \
        static const AFX_EVENTMAP_ENTRY _eventEntries[] = {
#define EVENT_CUSTOM(szName, pfnFire, vtsParams) {szName, DISPID_UNKNOWN, vtsParams},
#define EVENT_CUSTOM_ID(szName, dispid, pfnFire, vtsParams) {szName, dispid, vtsParams},
#define END_EVENT_MAP()                                                                        \
    {nullptr, DISPID_UNKNOWN, nullptr}};                                                       \
    static const AFX_EVENTMAP eventMap = {&TheEventBase::GetThisEventMap, &_eventEntries[0]}; \
    return &eventMap;                                                                          \
    }

// A control's page list: the class ids of the property pages it lists for a container, in order.
#define DECLARE_PROPPAGEIDS(class_name) const CLSID* GetPropPageIDs(ULONG& cPropPages) override;
#define BEGIN_PROPPAGEIDS(class_name, count)                    \
    const CLSID* class_name::GetPropPageIDs(ULONG& cPropPages) { \
        constexpr ULONG _propPageCount = count;                 \
        static const CLSID _propPageIds[] = {
#define PROPPAGEID(clsid) clsid,
#define END_PROPPAGEIDS(class_name)                                                         \
        };                                                                                  \
        static_assert(std::size(_propPageIds) == _propPageCount, "the list holds `count` ids"); \
        cPropPages = _propPageCount;                                                        \
        return _propPageIds;                                                                \
    }

// Stock properties in the binary stream's mask.
constexpr DWORD STOCKPROP_BACKCOLOR = 0x00000001;
constexpr DWORD STOCKPROP_FORECOLOR = 0x00000008;

#define DISP_STOCKPROP_BACKCOLOR() \
    DISP_PROPERTY_EX_ID(COleControl, "BackColor", DISPID_BACKCOLOR, GetBackColor, SetBackColor, VT_COLOR)
#define DISP_STOCKPROP_FORECOLOR() \
    DISP_PROPERTY_EX_ID(COleControl, "ForeColor", DISPID_FORECOLOR, GetForeColor, SetForeColor, VT_COLOR)

class COleControl : public CWnd {
    DECLARE_DYNAMIC(COleControl)
public:
    COleControl();
    ~COleControl() override;

    void InitializeIIDs(const IID* piidPrimary, const IID* piidEvents);
    BOOL GetDispatchIID(GUID* piid) override;
    void* GetInterfaceHook(const GUID* iid) override;
    // The class id, from IMPLEMENT_OLECREATE_EX.
    virtual HRESULT GetClassID(LPCLSID pclsid);

    static const AFX_EVENTMAP* GetThisEventMap() { return nullptr; }
    virtual const AFX_EVENTMAP* GetEventMap() const { return nullptr; }

    // Persistence. The base exchanges the version and the stock properties.
    virtual void DoPropExchange(CPropExchange* pPX);
    BOOL ExchangeVersion(CPropExchange* pPX, DWORD dwVersionDefault, BOOL bConvert = TRUE);
    BOOL ExchangeStockProps(CPropExchange* pPX);
    virtual void OnResetState();
    // The binary stream: version, extent, stock mask and stock values, then the properties.
    void Serialize(CArchive& ar) override;
    HRESULT loadFromBag(IPropertyBag* bag);
    HRESULT saveToBag(IPropertyBag* bag, BOOL clearDirty);
    HRESULT loadFromStream(IStream* stream);
    HRESULT saveToStream(IStream* stream, BOOL clearDirty);

    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    BOOL IsModified() const { return m_bModified; }
    // Repaints the control: its window when it is active in place, else its container's picture of it
    // (the container hears of the change through its advise sink).
    void InvalidateControl(LPCRECT lpRect = nullptr, BOOL bErase = TRUE);
    int GetInvalidateCount() const { return m_invalidations; }

    // Draws the control into the device context within rcBounds (device pixels of pdc, top down);
    // rcInvalid is the part that needs it. The base draws nothing.
    virtual void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid);

    // The extent in pixels; OLE containers see it in HIMETRIC.
    void SetInitialSize(int cx, int cy);
    void GetControlSize(int* pcx, int* pcy) const;
    // Also resizes the control's window when it has one.
    BOOL SetControlSize(int cx, int cy);

    BOOL IsInPlaceActive() const { return m_bInPlaceActive; }
    BOOL IsUIActive() const { return m_bUIActive; }
    IOleClientSite* GetClientSite() const { return m_pClientSite.get(); }
    // The misc status the control's class registered (OLEMISC_*); 0 when it is not registered.
    DWORD GetMiscStatus();

    OLE_COLOR GetBackColor() { return m_clrBackColor; }
    void SetBackColor(OLE_COLOR color);
    OLE_COLOR GetForeColor() { return m_clrForeColor; }
    void SetForeColor(OLE_COLOR color);
    virtual void OnBackColorChanged() { InvalidateControl(); }
    virtual void OnForeColorChanged() { InvalidateControl(); }
    // An OLE colour as RGB: system colours (high byte 0x80) through GetSysColor, palette forms as RGB.
    COLORREF TranslateColor(OLE_COLOR clrColor, void* hpal = nullptr);
    // The container's background colour; the window colour when there is no container.
    OLE_COLOR AmbientBackColor();
    // The container's ambient properties (an IDispatch answering DISPID_AMBIENT_*), held by the control.
    void SetAmbientDispatch(IDispatch* ambient);

    // Fires an event to every connected sink; the variable arguments follow vtsParams (VTS_R4 and VTS_R8
    // as double, VTS_I2/I4/BOOL/COLOR as int, VTS_BSTR as const char*).
    void FireEvent(DISPID dispid, const char* vtsParams, ...);

    // The coclass type information: default interface (flags 1) and default source (flags 3).
    com::ComPtr<ITypeInfo> classTypeInfo();

    // The class ids of the property pages a container's property frame shows for the control
    // (ISpecifyPropertyPages), as the control's page list declares them (BEGIN_PROPPAGEIDS); none in the base.
    virtual const CLSID* GetPropPageIDs(ULONG& cPropPages);

    // The state of the control's library: current during every call into the control.
    AfxModuleState moduleState() const;
    // Every message of the control's window runs with the control's library current.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();

protected:
    OLE_COLOR m_clrBackColor;
    OLE_COLOR m_clrForeColor;
    BOOL m_bModified = FALSE;
    int m_cxExtent = 0;
    int m_cyExtent = 0;
    int m_invalidations = 0;
    IID m_iidPrimary{};
    IID m_iidEvents{};

    BOOL m_bInPlaceActive = FALSE;
    BOOL m_bUIActive = FALSE;
    com::ComPtr<IOleClientSite> m_pClientSite;
    com::ComPtr<IOleInPlaceSite> m_pInPlaceSite;

private:
    DWORD stockPropMask() const;
    // The OLE object faces (COleControlInPlace.cpp).
    void* oleInterface(const GUID& iid);
    HRESULT setClientSite(IOleClientSite* site);
    HRESULT doVerb(LONG verb, IOleClientSite* activeSite, HWND parent, LPCRECT position);
    HRESULT activateInPlace(IOleClientSite* activeSite, HWND parent, LPCRECT position, bool uiActivate);
    HRESULT inPlaceDeactivate();
    HRESULT uiDeactivate();
    HRESULT close(DWORD saveOption);
    void windowGone();

    struct Interfaces;
    struct OleFaces;
    struct OleFacesDeleter {
        void operator()(OleFaces* faces) const;
    };
    std::unique_ptr<Interfaces> m_interfaces;
    std::unique_ptr<OleFaces, OleFacesDeleter> m_ole;
    com::ComPtr<IDispatch> m_ambient;
    com::ComPtr<IAdviseSink> m_pViewAdvise;
    com::ComPtr<IAdviseSink> m_pOleAdvise;

    DECLARE_MESSAGE_MAP()
};

// A control's factory (IMPLEMENT_OLECREATE_EX) writes the control's registry entries in UpdateRegistry.
#define BEGIN_OLEFACTORY(class_name)                                  \
protected:                                                            \
    class class_name##Factory : public COleObjectFactory {            \
    public:                                                           \
        using COleObjectFactory::COleObjectFactory;                   \
        BOOL UpdateRegistry(BOOL bRegister) override;
#define END_OLEFACTORY(class_name)                \
    };                                            \
    friend class class_name##Factory;             \
    static class_name##Factory factory;           \
                                                  \
public:                                           \
    static const GUID guid;                       \
    HRESULT GetClassID(LPCLSID pclsid) override;

#define IMPLEMENT_OLECREATE_EX(class_name, external_name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8)            \
    const GUID class_name::guid = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}};                                   \
    class_name::class_name##Factory class_name::factory(class_name::guid, RUNTIME_CLASS(class_name), FALSE,         \
                                                        external_name);                                            \
    HRESULT class_name::GetClassID(LPCLSID pclsid) {                                                               \
        *pclsid = guid;                                                                                            \
        return S_OK;                                                                                               \
    }
