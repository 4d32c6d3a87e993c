#pragma once
// The OLE interfaces through which a container and an in-process control meet: the object and its verbs
// (IOleObject), its window while it is active in place (IOleInPlaceObject), its drawing into a device
// context (IViewObject), and on the container's side the client site, the in-place site and the advise
// sink that hears of changes. Only the methods that controls and their containers here use are declared;
// the OLE names and numbers are kept.

#include "com/Dispatch.h"
#include "win32/GdiTypes.h"
#include "win32/Geometry.h"
#include "win32/Messages.h"

using DVASPECT = DWORD;
constexpr DVASPECT DVASPECT_CONTENT = 1;
constexpr DVASPECT DVASPECT_THUMBNAIL = 2;
constexpr DVASPECT DVASPECT_ICON = 4;
constexpr DVASPECT DVASPECT_DOCPRINT = 8;

constexpr LONG OLEIVERB_PRIMARY = 0;
constexpr LONG OLEIVERB_SHOW = -1;
constexpr LONG OLEIVERB_OPEN = -2;
constexpr LONG OLEIVERB_HIDE = -3;
constexpr LONG OLEIVERB_UIACTIVATE = -4;
constexpr LONG OLEIVERB_INPLACEACTIVATE = -5;

using OLECLOSE = DWORD;
constexpr OLECLOSE OLECLOSE_SAVEIFDIRTY = 0;
constexpr OLECLOSE OLECLOSE_NOSAVE = 1;
constexpr OLECLOSE OLECLOSE_PROMPTSAVE = 2;

using OLERENDER = DWORD;
constexpr OLERENDER OLERENDER_NONE = 0;
constexpr OLERENDER OLERENDER_DRAW = 1;

using CLIPFORMAT = WORD;

constexpr DWORD OLEMISC_RECOMPOSEONRESIZE = 0x00000001;
constexpr DWORD OLEMISC_ONLYICONIC = 0x00000002;
constexpr DWORD OLEMISC_INSERTNOTREPLACE = 0x00000004;
constexpr DWORD OLEMISC_STATIC = 0x00000008;
constexpr DWORD OLEMISC_CANTLINKINSIDE = 0x00000010;
constexpr DWORD OLEMISC_CANLINKBYOLE1 = 0x00000020;
constexpr DWORD OLEMISC_ISLINKOBJECT = 0x00000040;
constexpr DWORD OLEMISC_INSIDEOUT = 0x00000080;
constexpr DWORD OLEMISC_ACTIVATEWHENVISIBLE = 0x00000100;
constexpr DWORD OLEMISC_RENDERINGISDEVICEINDEPENDENT = 0x00000200;
constexpr DWORD OLEMISC_INVISIBLEATRUNTIME = 0x00000400;
constexpr DWORD OLEMISC_ALWAYSRUN = 0x00000800;
constexpr DWORD OLEMISC_ACTSLIKEBUTTON = 0x00001000;
constexpr DWORD OLEMISC_ACTSLIKELABEL = 0x00002000;
constexpr DWORD OLEMISC_NOUIACTIVATE = 0x00004000;
constexpr DWORD OLEMISC_ALIGNABLE = 0x00008000;
constexpr DWORD OLEMISC_SIMPLEFRAME = 0x00010000;
constexpr DWORD OLEMISC_SETCLIENTSITEFIRST = 0x00020000;

using RECTL = RECT;
using LPRECTL = RECTL*;
using LPCRECTL = const RECTL*;
using SIZEL = SIZE;
using LPSIZEL = SIZEL*;

inline constexpr IID IID_IViewObject = com::guid("{0000010D-0000-0000-C000-000000000046}");
inline constexpr IID IID_IAdviseSink = com::guid("{0000010F-0000-0000-C000-000000000046}");
inline constexpr IID IID_IOleObject = com::guid("{00000112-0000-0000-C000-000000000046}");
inline constexpr IID IID_IOleInPlaceObject = com::guid("{00000113-0000-0000-C000-000000000046}");
inline constexpr IID IID_IOleWindow = com::guid("{00000114-0000-0000-C000-000000000046}");
inline constexpr IID IID_IOleClientSite = com::guid("{00000118-0000-0000-C000-000000000046}");
inline constexpr IID IID_IOleInPlaceSite = com::guid("{00000119-0000-0000-C000-000000000046}");

// Told when an object's picture changes (then the container redraws it), or when it closes or saves.
struct IAdviseSink : IUnknown {
    virtual void OnViewChange(DWORD dwAspect, LONG lindex) = 0;
    virtual void OnSave() = 0;
    virtual void OnClose() = 0;

protected:
    ~IAdviseSink() = default;
};

struct IOleClientSite : IUnknown {
    // The object asks to be saved (its container keeps its data).
    virtual HRESULT SaveObject() = 0;
    virtual HRESULT ShowObject() = 0;
    virtual HRESULT OnShowWindow(BOOL fShow) = 0;
    virtual HRESULT RequestNewObjectLayout() = 0;

protected:
    ~IOleClientSite() = default;
};

struct IOleWindow : IUnknown {
    virtual HRESULT GetWindow(HWND* phwnd) = 0;

protected:
    ~IOleWindow() = default;
};

// What a container offers an object that becomes active in one of its windows.
struct IOleInPlaceSite : IOleWindow {
    virtual HRESULT CanInPlaceActivate() = 0;
    virtual HRESULT OnInPlaceActivate() = 0;
    virtual HRESULT OnUIActivate() = 0;
    // The object's place in the container's window, in its pixels.
    virtual HRESULT GetObjectRect(LPRECT lprcPosRect) = 0;
    virtual HRESULT OnUIDeactivate(BOOL fUndoable) = 0;
    virtual HRESULT OnInPlaceDeactivate() = 0;
    // The object wants another size or place; the container answers with SetObjectRects.
    virtual HRESULT OnPosRectChange(LPCRECT lprcPosRect) = 0;

protected:
    ~IOleInPlaceSite() = default;
};

struct IOleObject : IUnknown {
    virtual HRESULT SetClientSite(IOleClientSite* pClientSite) = 0;
    virtual HRESULT GetClientSite(IOleClientSite** ppClientSite) = 0;
    virtual HRESULT Close(DWORD dwSaveOption) = 0;
    // Active verbs make the object's window a child of hwndParent at lprcPosRect (pixels of that window).
    virtual HRESULT DoVerb(LONG iVerb, LPMSG lpmsg, IOleClientSite* pActiveSite, LONG lindex, HWND hwndParent,
                           LPCRECT lprcPosRect) = 0;
    virtual HRESULT GetUserClassID(CLSID* pClsid) = 0;
    // Extents are in 0.01 mm (HIMETRIC).
    virtual HRESULT SetExtent(DWORD dwDrawAspect, SIZEL* psizel) = 0;
    virtual HRESULT GetExtent(DWORD dwDrawAspect, SIZEL* psizel) = 0;
    virtual HRESULT Advise(IAdviseSink* pAdvSink, DWORD* pdwConnection) = 0;
    virtual HRESULT Unadvise(DWORD dwConnection) = 0;
    virtual HRESULT GetMiscStatus(DWORD dwAspect, DWORD* pdwStatus) = 0;

protected:
    ~IOleObject() = default;
};
using LPOLEOBJECT = IOleObject*;

struct IOleInPlaceObject : IOleWindow {
    virtual HRESULT InPlaceDeactivate() = 0;
    virtual HRESULT UIDeactivate() = 0;
    virtual HRESULT SetObjectRects(LPCRECT lprcPosRect, LPCRECT lprcClipRect) = 0;

protected:
    ~IOleInPlaceObject() = default;
};

struct IViewObject : IUnknown {
    // Draws the object into hdcDraw within lprcBounds (logical units of that device context). The
    // target device, aspect data and continuation callback are not used: nothing is drawn as a metafile.
    virtual HRESULT Draw(DWORD dwDrawAspect, LONG lindex, void* pvAspect, void* ptd, HDC hdcTargetDev, HDC hdcDraw,
                         LPCRECTL lprcBounds, LPCRECTL lprcWBounds, BOOL (*pfnContinue)(ULONG_PTR),
                         ULONG_PTR dwContinue) = 0;
    virtual HRESULT SetAdvise(DWORD aspects, DWORD advf, IAdviseSink* pAdvSink) = 0;
    virtual HRESULT GetAdvise(DWORD* pAspects, DWORD* pAdvf, IAdviseSink** ppAdvSink) = 0;

protected:
    ~IViewObject() = default;
};
