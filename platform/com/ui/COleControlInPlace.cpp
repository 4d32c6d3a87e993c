// The control as an OLE object: its client site, verbs, extent in HIMETRIC, activation in place in a
// container's window, and drawing into a container's device context.
#include <charconv>

#include "com/ServerRegistration.h"
#include "com/ui/COleControl.h"
#include "com/ui/CmdTargetFace.h"
#include "com/ui/COleControlModule.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "win32/MulDiv.h"
#include "gdi/Pictures.h"

namespace {

// HIMETRIC (0.01 mm) and screen pixels.
int screenDpi() {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    // The fallback keeps the divisor in himetricOf above zero for a device that reports no
    // resolution.
    return dpi > 0 ? dpi : 96;
}

// An inch is 2540 HIMETRIC units. At 96 dpi, 100 pixels give 2646 (2645.83 rounded), and pixelsOf
// turns 2646 back into 100, because MulDiv rounds to the nearest whole number.
int himetricOf(int pixels) { return ::MulDiv(pixels, 2540, screenDpi()); }
int pixelsOf(int himetric) { return ::MulDiv(himetric, screenDpi(), 2540); }

// The device pixels of the scaled picture the control paints: drawn once on black and once on white, a
// pixel that comes out alike is the control's, one that differs shows what lies beneath. Null when the
// control paints every pixel.
HRGN paintedRegion(const QImage& onBlack, const QImage& onWhite, const CRect& scaled) {
    // Images of different sizes cannot be compared pixel by pixel, so they also return null and
    // the caller then draws without an extra clip.
    if (onBlack == onWhite || onBlack.size() != onWhite.size()) return nullptr;
    const int width = onWhite.width();
    const int height = onWhite.height();
    // Picture columns and rows become device edges. With a picture 100 wide and scaled running
    // from 30 to 330, column(10) is 60 and column(100) is 330. A run ends on the same edge where
    // the next pixel begins, so rounding leaves no gaps between neighbouring runs or rows.
    auto column = [&](int x) { return scaled.left + ::MulDiv(x, scaled.Width(), width); };
    auto row = [&](int y) { return scaled.top + ::MulDiv(y, scaled.Height(), height); };
    HRGN painted = ::CreateRectRgn(0, 0, 0, 0);
    for (int y = 0; y < height; ++y) {
        // The loop header has no increment because the two inner loops advance x: the first skips
        // pixels that differ, the second walks over a run that matches. Each run becomes one
        // rectangle instead of one per pixel.
        for (int x = 0; x < width;) {
            while (x < width && onBlack.pixel(x, y) != onWhite.pixel(x, y)) ++x;
            const int first = x;
            while (x < width && onBlack.pixel(x, y) == onWhite.pixel(x, y)) ++x;
            // This happens only when the skipping loop reached the end of the row, so there is no
            // run left to add.
            if (x == first) continue;
            HRGN run = ::CreateRectRgn(column(first), row(y), column(x), row(y + 1));
            ::CombineRgn(painted, painted, run, RGN_OR);
            ::DeleteObject(run);
        }
    }
    // The caller owns the region and must delete it. An empty region is not the same as null: it
    // means no pixel matched, and as a clip it lets nothing through.
    return painted;
}

// What a container's IViewObject::Draw asks for: the control's picture within bounds, given in the
// container's logical units, upright and at the container's scale.
void drawInContainer(COleControl& control, CDC* pdc, const CRect& bounds) {
    // A container may map its units any way (a layout's are 1/100 inch with y up); the control draws in
    // device pixels, top down.
    CRect device = bounds;
    // The conversion uses the container's mapping, so it has to happen before the mapping mode and
    // origins are reset below. Where y points up, the result can have its top below its bottom,
    // which NormalizeRect swaps.
    pdc->LPtoDP(&device);
    device.NormalizeRect();
    if (device.IsRectEmpty()) return;
    // The control lays its picture out, fonts and pens included, at its size on the screen; a device of
    // another resolution gets that picture scaled, edge for edge where the screen's picture has its edges, so
    // that a page printed and read back at the screen's resolution is the screen's picture.
    const int screen = screenDpi();
    const int dpiX = pdc->GetDeviceCaps(LOGPIXELSX);
    const int dpiY = pdc->GetDeviceCaps(LOGPIXELSY);
    // The saved state covers the mapping mode, the origins and the clip region, all changed below.
    // Each path after this point must reach RestoreDC, or the container would go on drawing with
    // the control's settings.
    const int saved = pdc->SaveDC();
    pdc->SetMapMode(MM_TEXT);
    pdc->SetWindowOrg(0, 0);
    pdc->SetViewportOrg(0, 0);
    if (dpiX <= 0 || dpiY <= 0 || (dpiX == screen && dpiY == screen)) {
        control.OnDraw(pdc, device, device);
    } else {
        // The rectangle is rounded to whole screen pixels and then scaled back, so its edges fall
        // where screen pixel edges fall on the device. On a 600 dpi device with a 96 dpi screen, a
        // left edge of 605 becomes 97 on screen and 606 in scaled.
        const CRect onScreen(::MulDiv(device.left, screen, dpiX), ::MulDiv(device.top, screen, dpiY),
                             ::MulDiv(device.right, screen, dpiX), ::MulDiv(device.bottom, screen, dpiY));
        const CRect scaled(::MulDiv(onScreen.left, dpiX, screen), ::MulDiv(onScreen.top, dpiY, screen),
                           ::MulDiv(onScreen.right, dpiX, screen), ::MulDiv(onScreen.bottom, dpiY, screen));
        CClientDC screenDC(nullptr);
        CDC memory;
        CBitmap onBlack;
        CBitmap picture;
        // If the rectangle rounds to nothing on screen, or a bitmap cannot be created, nothing is
        // drawn and control still passes to RestoreDC.
        if (!onScreen.IsRectEmpty() && memory.CreateCompatibleDC(&screenDC) &&
            onBlack.CreateCompatibleBitmap(&screenDC, onScreen.Width(), onScreen.Height()) &&
            picture.CreateCompatibleBitmap(&screenDC, onScreen.Width(), onScreen.Height())) {
            // A control that leaves its background (a transparent label) must not print as a white box: the
            // picture reaches the device only where the control paints. The picture on white is drawn last, so
            // a control that lays itself out from its previous paint gives its settled picture.
            const CRect drawn(0, 0, onScreen.Width(), onScreen.Height());
            CBitmap* previous = memory.SelectObject(&onBlack);
            memory.PatBlt(0, 0, drawn.Width(), drawn.Height(), BLACKNESS);
            control.OnDraw(&memory, drawn, drawn);
            memory.SelectObject(&picture);
            memory.PatBlt(0, 0, drawn.Width(), drawn.Height(), WHITENESS);
            control.OnDraw(&memory, drawn, drawn);
            // Both bitmaps are out of the memory context before their pixels are read. The picture
            // is selected again further down as the source of the stretch.
            memory.SelectObject(previous);
            HRGN painted = paintedRegion(gdi::imageOfBitmap(static_cast<HBITMAP>(onBlack.m_hObject)),
                                         gdi::imageOfBitmap(static_cast<HBITMAP>(picture.m_hObject)), scaled);
            // RGN_AND narrows the clip the container already set instead of replacing it. The
            // region is in device units, as clip regions are, and the context keeps its own copy,
            // so the handle can be deleted at once.
            if (painted != nullptr) {
                ::ExtSelectClipRgn(pdc->m_hDC, painted, RGN_AND);
                ::DeleteObject(painted);
            }
            previous = memory.SelectObject(&picture);
            // COLORONCOLOR repeats or drops whole pixels and does not blend neighbours, so the
            // stretched picture contains only colours the control drew.
            const int mode = pdc->SetStretchBltMode(COLORONCOLOR);
            pdc->StretchBlt(scaled.left, scaled.top, scaled.Width(), scaled.Height(), &memory, 0, 0, drawn.Width(),
                            drawn.Height(), SRCCOPY);
            pdc->SetStretchBltMode(mode);
            memory.SelectObject(previous);
        }
    }
    pdc->RestoreDC(saved);
}

}  // namespace

// The three COM faces a container uses to reach one control. They keep no state of their own: they
// check arguments, make the control's library current where its code will run, and read or change
// the control through m_owner.
struct COleControl::OleFaces {
    class OleObject final : public AfxCmdTargetFace<IOleObject, COleControl> {
    public:
        using AfxCmdTargetFace::AfxCmdTargetFace;

        HRESULT SetClientSite(IOleClientSite* site) override {
            AFX_MANAGE_STATE(m_owner->moduleState());
            return m_owner->setClientSite(site);
        }
        HRESULT GetClientSite(IOleClientSite** site) override {
            if (site == nullptr) return E_POINTER;
            *site = m_owner->m_pClientSite.get();
            if (*site != nullptr) (*site)->AddRef();
            return S_OK;
        }
        HRESULT Close(DWORD saveOption) override {
            AFX_MANAGE_STATE(m_owner->moduleState());
            return m_owner->close(saveOption);
        }
        HRESULT DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite, LONG, HWND parent, LPCRECT position) override {
            AFX_MANAGE_STATE(m_owner->moduleState());
            return m_owner->doVerb(verb, activeSite, parent, position);
        }
        HRESULT GetUserClassID(CLSID* clsid) override { return m_owner->GetClassID(clsid); }
        HRESULT SetExtent(DWORD aspect, SIZEL* size) override {
            if (size == nullptr) return E_POINTER;
            if (aspect != DVASPECT_CONTENT) return E_INVALIDARG;
            AFX_MANAGE_STATE(m_owner->moduleState());
            const int cx = pixelsOf(size->cx);
            const int cy = pixelsOf(size->cy);
            if (cx < 0 || cy < 0) return E_INVALIDARG;
            // Sizes are compared in pixels, so a HIMETRIC change too small to move a pixel does
            // not mark the control modified. At 96 dpi, 2646 and 2650 both come to 100.
            if (cx != m_owner->m_cxExtent || cy != m_owner->m_cyExtent) {
                m_owner->m_cxExtent = cx;
                m_owner->m_cyExtent = cy;
                m_owner->SetModifiedFlag();
                m_owner->InvalidateControl();
            }
            return S_OK;
        }
        HRESULT GetExtent(DWORD aspect, SIZEL* size) override {
            if (size == nullptr) return E_POINTER;
            if (aspect != DVASPECT_CONTENT) return E_INVALIDARG;
            size->cx = himetricOf(m_owner->m_cxExtent);
            size->cy = himetricOf(m_owner->m_cyExtent);
            return S_OK;
        }
        HRESULT Advise(IAdviseSink* sink, DWORD* connection) override {
            if (sink == nullptr || connection == nullptr) return E_POINTER;
            // There is one slot for this sink, so the connection number is always 1 and a later
            // Advise replaces the earlier sink. Unadvise accepts only that number, and only while
            // a sink is held.
            m_owner->m_pOleAdvise = sink;
            *connection = 1;
            return S_OK;
        }
        HRESULT Unadvise(DWORD connection) override {
            if (connection != 1 || !m_owner->m_pOleAdvise) return CONNECT_E_NOCONNECTION;
            m_owner->m_pOleAdvise.reset();
            return S_OK;
        }
        HRESULT GetMiscStatus(DWORD, DWORD* status) override {
            if (status == nullptr) return E_POINTER;
            *status = m_owner->GetMiscStatus();
            return S_OK;
        }

    };

    class InPlaceObject final : public AfxCmdTargetFace<IOleInPlaceObject, COleControl> {
    public:
        using AfxCmdTargetFace::AfxCmdTargetFace;

        HRESULT GetWindow(HWND* hwnd) override {
            if (hwnd == nullptr) return E_POINTER;
            *hwnd = m_owner->m_hWnd;
            return *hwnd != nullptr ? S_OK : E_FAIL;
        }
        HRESULT InPlaceDeactivate() override {
            AFX_MANAGE_STATE(m_owner->moduleState());
            return m_owner->inPlaceDeactivate();
        }
        HRESULT UIDeactivate() override {
            AFX_MANAGE_STATE(m_owner->moduleState());
            return m_owner->uiDeactivate();
        }
        HRESULT SetObjectRects(LPCRECT position, LPCRECT) override {
            if (position == nullptr) return E_POINTER;
            AFX_MANAGE_STATE(m_owner->moduleState());
            // Without a window only the extent is recorded, and a later activation uses it when
            // neither the caller nor the site supplies a rectangle.
            if (m_owner->m_hWnd != nullptr) m_owner->MoveWindow(position);
            m_owner->m_cxExtent = position->right - position->left;
            m_owner->m_cyExtent = position->bottom - position->top;
            return S_OK;
        }

    };

    class ViewObject final : public AfxCmdTargetFace<IViewObject, COleControl> {
    public:
        using AfxCmdTargetFace::AfxCmdTargetFace;

        HRESULT Draw(DWORD aspect, LONG, void*, void*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL, BOOL (*)(ULONG_PTR),
                     ULONG_PTR) override {
            if (dc == nullptr || bounds == nullptr) return E_INVALIDARG;
            if (aspect != DVASPECT_CONTENT && aspect != DVASPECT_DOCPRINT) return E_INVALIDARG;
            AFX_MANAGE_STATE(m_owner->moduleState());
            drawInContainer(*m_owner, CDC::FromHandle(dc), CRect(bounds->left, bounds->top, bounds->right, bounds->bottom));
            return S_OK;
        }
        HRESULT SetAdvise(DWORD, DWORD, IAdviseSink* sink) override {
            m_owner->m_pViewAdvise = sink;
            return S_OK;
        }
        HRESULT GetAdvise(DWORD* aspects, DWORD* advf, IAdviseSink** sink) override {
            if (aspects) *aspects = DVASPECT_CONTENT;
            if (advf) *advf = 0;
            if (sink) {
                *sink = m_owner->m_pViewAdvise.get();
                if (*sink) (*sink)->AddRef();
            }
            return S_OK;
        }

    };

    explicit OleFaces(COleControl* owner) : object(owner), inPlace(owner), view(owner) {}

    OleObject object;
    InPlaceObject inPlace;
    ViewObject view;
};

// The deleter is defined here because OleFaces is a complete type only in this file, while the
// header declares the unique_ptr that owns it.
void COleControl::OleFacesDeleter::operator()(OleFaces* faces) const { delete faces; }

// Creates the faces on the first request and returns a pointer into them, or null for an interface
// they do not serve. No reference is added here. IOleWindow goes to the in-place face because
// IOleInPlaceObject derives from it.
void* COleControl::oleInterface(const GUID& iid) {
    if (!m_ole) m_ole.reset(new OleFaces(this));
    if (iid == IID_IOleObject) return static_cast<IUnknown*>(&m_ole->object);
    if (iid == IID_IOleInPlaceObject || iid == IID_IOleWindow) return static_cast<IUnknown*>(&m_ole->inPlace);
    if (iid == IID_IViewObject) return static_cast<IUnknown*>(&m_ole->view);
    return nullptr;
}

HRESULT COleControl::setClientSite(IOleClientSite* site) {
    m_pClientSite = site;
    // Dropping the old in-place site first means a new site without IOleInPlaceSite leaves the
    // pointer null, which the activation code treats as having no site to ask or notify.
    m_pInPlaceSite.reset();
    if (site == nullptr) return S_OK;
    site->QueryInterface(IID_IOleInPlaceSite, m_pInPlaceSite.putVoid());
    // A site that answers IDispatch serves the ambient properties.
    com::ComPtr<IDispatch> ambient;
    if (SUCCEEDED(site->QueryInterface(IID_IDispatch, ambient.putVoid()))) m_ambient = ambient;
    return S_OK;
}

HRESULT COleControl::doVerb(LONG verb, IOleClientSite* activeSite, HWND parent, LPCRECT position) {
    switch (verb) {
    case OLEIVERB_HIDE: return inPlaceDeactivate();
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE: return activateInPlace(activeSite, parent, position, false);
    case OLEIVERB_PRIMARY:
    case OLEIVERB_UIACTIVATE:
    case OLEIVERB_OPEN: return activateInPlace(activeSite, parent, position, true);
    // Positive verb numbers are a control's own verbs; here they all activate with the user
    // interface. Negative verbs not listed above are refused.
    default: return verb > 0 ? activateInPlace(activeSite, parent, position, true) : E_NOTIMPL;
    }
}

// Settles the site first, then the parent, then the window, and only then notifies the site.
// Calling it on an active control moves or shows the existing window, and the two flags keep each
// notification to once per activation.
HRESULT COleControl::activateInPlace(IOleClientSite* activeSite, HWND parent, LPCRECT position, bool uiActivate) {
    if (activeSite != nullptr && activeSite != m_pClientSite.get()) setClientSite(activeSite);
    IOleInPlaceSite* site = m_pInPlaceSite.get();
    if (parent == nullptr && site != nullptr) site->GetWindow(&parent);
    if (m_hWnd == nullptr) {
        if (parent == nullptr) return E_INVALIDARG;
        // Anything but S_OK counts as a refusal, including S_FALSE, which a SUCCEEDED test would
        // let through.
        if (site != nullptr && site->CanInPlaceActivate() != S_OK) return E_FAIL;
        CRect rect(0, 0, m_cxExtent, m_cyExtent);
        if (position != nullptr) {
            rect = *position;
        } else if (site != nullptr) {
            site->GetObjectRect(&rect);
        }
        if (!CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect.left, rect.top,
                      rect.Width(), rect.Height(), parent, nullptr)) {
            return E_FAIL;
        }
        m_cxExtent = rect.Width();
        m_cyExtent = rect.Height();
    } else {
        if (position != nullptr) MoveWindow(position);
        ShowWindow(SW_SHOW);
    }
    if (!m_bInPlaceActive) {
        // The flag is set before the site is called, so a call back into the control during the
        // notification already finds it active.
        m_bInPlaceActive = TRUE;
        if (site != nullptr) site->OnInPlaceActivate();
    }
    if (uiActivate && !m_bUIActive) {
        m_bUIActive = TRUE;
        if (site != nullptr) site->OnUIActivate();
    }
    return S_OK;
}

HRESULT COleControl::uiDeactivate() {
    if (!m_bUIActive) return S_OK;
    m_bUIActive = FALSE;
    if (m_pInPlaceSite) m_pInPlaceSite->OnUIDeactivate(FALSE);
    return S_OK;
}

HRESULT COleControl::inPlaceDeactivate() {
    // This must come before the window is destroyed: windowGone clears the UI flag without calling
    // OnUIDeactivate, so the site would otherwise miss that notification.
    uiDeactivate();
    if (m_hWnd != nullptr) {
        DestroyWindow();   // WM_NCDESTROY tells the site (windowGone)
    } else if (m_bInPlaceActive) {
        windowGone();
    }
    return S_OK;
}

void COleControl::windowGone() {
    m_bUIActive = FALSE;
    // Makes a repeated call harmless: the site hears of the deactivation once, whether the window
    // was destroyed from here or along with its parent.
    if (!m_bInPlaceActive) return;
    m_bInPlaceActive = FALSE;
    // The site may let go of the control here: keep it alive until this returns.
    ExternalAddRef();
    if (m_pInPlaceSite) m_pInPlaceSite->OnInPlaceDeactivate();
    ExternalRelease();
}

HRESULT COleControl::close(DWORD saveOption) {
    // The calls below run container code that may release its last reference, so the control holds
    // one on itself until the end. Saving comes before deactivation and OnClose comes last. Save
    // options other than OLECLOSE_SAVEIFDIRTY close without saving.
    ExternalAddRef();
    if (saveOption == OLECLOSE_SAVEIFDIRTY && IsModified() && m_pClientSite) m_pClientSite->SaveObject();
    inPlaceDeactivate();
    if (m_pOleAdvise) m_pOleAdvise->OnClose();
    ExternalRelease();
    return S_OK;
}

DWORD COleControl::GetMiscStatus() {
    CLSID clsid{};
    if (FAILED(GetClassID(&clsid))) return 0;
    const std::string key = "CLSID\\" + com::guidText(clsid) + "\\MiscStatus";
    std::string text;
    // The subkey 1 is the status for DVASPECT_CONTENT and takes precedence over the general
    // MiscStatus key.
    if (!com::readClassesRootValue(key + "\\1", "", text) && !com::readClassesRootValue(key, "", text)) return 0;
    DWORD status = 0;
    // Parsing stops at the first character that is not a digit. Text without leading digits, or a
    // number too large for a DWORD, leaves the status at 0.
    std::from_chars(text.data(), text.data() + text.size(), status);
    return status;
}
