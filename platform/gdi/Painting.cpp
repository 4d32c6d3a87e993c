// Windows' pictures, their device contexts, and how windows paint and erase by default.

#include "gdi/Painting.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string_view>

#include "gdi/ControlPainting.h"
#include "gdi/DcObject.h"
#include "gdi/DeviceContext.h"
#include "gdi/DialogFonts.h"
#include "gdi/Drawing.h"
#include "gdi/DrawingSupport.h"
#include "gdi/Objects.h"
#include "gdi/Regions.h"
#include "gdi/ScreenSurface.h"
#include "gdi/StockObjects.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "win32/Dialogs.h"
#include "win32/LastError.h"
#include "win32/NonClient.h"

using namespace gdi::detail;

namespace {

struct Surfaces {
    std::mutex mutex;
    std::map<HWND, std::shared_ptr<BitmapObject>> pictures;
    std::shared_ptr<BitmapObject> screen;
};

// Never destroyed: windows may paint while other libraries' statics go away at exit.
Surfaces& surfaces() {
    static auto* all = new Surfaces;
    return *all;
}

HWND topLevelOf(HWND hwnd) {
    while ((static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & WS_CHILD) && GetParent(hwnd)) hwnd = GetParent(hwnd);
    return hwnd;
}

QSize clientSize(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return QSize(r.right, r.bottom);
}

// The window's rectangle on the screen.
QRect windowArea(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

// The picture of a top-level window, as large as the window (its frame, where it draws one, included);
// made or resized on demand, keeping what it held where the sizes overlap.
std::shared_ptr<BitmapObject> pictureOf(HWND top) {
    const QSize size = windowArea(top).size().expandedTo(QSize(1, 1));
    Surfaces& s = surfaces();
    std::lock_guard lock(s.mutex);
    for (auto it = s.pictures.begin(); it != s.pictures.end();) {
        if (!IsWindow(it->first)) it = s.pictures.erase(it);
        else ++it;
    }
    std::shared_ptr<BitmapObject>& picture = s.pictures[top];
    if (picture && picture->width == size.width() && picture->height == size.height()) return picture;
    auto resized = makeBitmap(size.width(), size.height(), 32);
    if (!resized) return picture;
    std::fill(resized->bits.begin(), resized->bits.end(), std::uint8_t{0xFF});
    if (picture) {
        const PixelBuffer from = picture->pixels();
        const PixelBuffer to = resized->pixels();
        for (int y = 0; y < std::min(from.height, to.height); ++y)
            for (int x = 0; x < std::min(from.width, to.width); ++x) to.set(x, y, from.get(x, y));
    }
    picture = resized;
    return picture;
}

std::shared_ptr<BitmapObject> screenPicture() {
    Surfaces& s = surfaces();
    std::lock_guard lock(s.mutex);
    if (!s.screen) {
        s.screen = makeBitmap(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 32);
        std::fill(s.screen->bits.begin(), s.screen->bits.end(), std::uint8_t{0xFF});
    }
    return s.screen;
}

QPoint screenOrigin(HWND hwnd) {
    POINT p{0, 0};
    ClientToScreen(hwnd, &p);
    return QPoint(p.x, p.y);
}

// What the window may draw, in the coordinates of its client area (or, for the whole window, of its
// window): that area inside every parent's client area, less the siblings over it at each level that
// clips them (WS_CLIPSIBLINGS) and its visible children when it clips them (WS_CLIPCHILDREN). A child
// that is hidden, or lies in one, draws nothing, as on Windows; a hidden top-level window draws on its
// own picture, which no screen shows until the window is shown and painted whole.
QRegion visibleArea(HWND hwnd, bool wholeWindow) {
    const QRect own = wholeWindow ? windowArea(hwnd) : QRect(screenOrigin(hwnd), clientSize(hwnd));
    for (HWND w = hwnd; (styleOf(w) & WS_CHILD) && GetParent(w); w = GetParent(w))
        if (!(styleOf(w) & WS_VISIBLE)) return QRegion();
    QRegion area(own);
    for (HWND w = hwnd; (styleOf(w) & WS_CHILD) && GetParent(w);) {
        if (styleOf(w) & WS_CLIPSIBLINGS)
            for (HWND sibling : win32::visibleSiblingsAbove(w)) area -= windowArea(sibling);
        w = GetParent(w);
        area &= QRect(screenOrigin(w), clientSize(w));
    }
    if (styleOf(hwnd) & WS_CLIPCHILDREN) {
        // A child shows only inside the client area: what of it reaches past (a maximised document window's
        // frame) leaves the window its own frame.
        const QRect client(screenOrigin(hwnd), clientSize(hwnd));
        for (HWND child : win32::visibleChildrenInDrawingOrder(hwnd)) area -= windowArea(child) & client;
    }
    return area.translated(-own.topLeft());
}

HDC windowDc(HWND hwnd, const QRegion* limit, bool wholeWindow = false) {
    if (!hwnd) {
        auto dc = std::make_shared<DcObject>();
        dc->type = DcType::Display;
        dc->surface = screenPicture();
        resetState(*dc);
        return handleCast<HDC>(addObject(dc));
    }
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    const HWND top = topLevelOf(hwnd);
    auto dc = std::make_shared<DcObject>();
    dc->type = DcType::Window;
    dc->window = hwnd;
    dc->surface = pictureOf(top);
    const QRect topArea = windowArea(top);
    dc->origin = (wholeWindow ? windowArea(hwnd).topLeft() : screenOrigin(hwnd)) - topArea.topLeft();
    dc->extent = wholeWindow ? windowArea(hwnd).size() : clientSize(hwnd);
    dc->visible = visibleArea(hwnd, wholeWindow);
    if (limit) dc->visible &= *limit;
    resetState(*dc);
    return handleCast<HDC>(addObject(dc));
}

bool isClass(HWND hwnd, std::string_view name) {
    char buffer[64] = {};
    GetClassName(hwnd, buffer, sizeof buffer);
    return std::string_view(buffer) == name;
}

LRESULT defaultPaint(HWND hwnd) {
    if (paintAsView(hwnd) || paintStandardControl(hwnd)) return 0;
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    EndPaint(hwnd, &paint);
    return 0;
}

LRESULT defaultErase(HWND hwnd, HDC dc) {
    HBRUSH brush = nullptr;
    if (isClass(hwnd, WC_DIALOG)) {
        brush = reinterpret_cast<HBRUSH>(SendMessage(hwnd, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
        if (!brush) brush = GetSysColorBrush(COLOR_3DFACE);
    } else {
        char name[64] = {};
        GetClassName(hwnd, name, sizeof name);
        WNDCLASS info;
        if (GetClassInfo(reinterpret_cast<HINSTANCE>(GetWindowLongPtr(hwnd, GWLP_HINSTANCE)), name, &info))
            brush = reinterpret_cast<HBRUSH>(info.hbrBackground);
        // A class background may name a system colour by its index plus one.
        const auto value = reinterpret_cast<UINT_PTR>(brush);
        if (value >= 1 && value <= static_cast<UINT_PTR>(gdi::detail::kSysColourCount))
            brush = gdi::detail::sysColourBrush(static_cast<int>(value - 1));
    }
    if (!brush) return 0;
    RECT client{};
    GetClientRect(hwnd, &client);
    const int saved = SaveDC(dc);
    SetMapMode(dc, MM_TEXT);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    FillRect(dc, &client, brush);
    RestoreDC(dc, saved);
    return 1;
}

LRESULT defaultControlColour(HWND, UINT message, HDC dc, HWND) {
    switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_CTLCOLORSCROLLBAR: return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_SCROLLBAR));
    default:
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_3DFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
    }
}

BOOL regionBox(HRGN region, LPRECT box) { return GetRgnBox(region, box) != RGN_ERROR; }

// A screen device context with the window's font (WM_GETFONT, else the default GUI font) selected.
HDC fontDc(HWND hwnd) {
    const HDC dc = GetDC(nullptr);
    const auto font = reinterpret_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
    SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    return dc;
}

int lineHeight(HWND hwnd) {
    const HDC dc = fontDc(hwnd);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
}

int textWidth(HWND hwnd, LPCSTR text, int length) {
    const HDC dc = fontDc(hwnd);
    SIZE extent{};
    GetTextExtentPoint32(dc, text, length, &extent);
    ReleaseDC(nullptr, dc);
    return extent.cx;
}

// DefWindowProc paints, erases and colours through these once this library is loaded.
const bool g_hooksInstalled = [] {
    win32::PaintHooks hooks;
    hooks.paint = defaultPaint;
    hooks.eraseBackground = defaultErase;
    hooks.controlColor = defaultControlColour;
    hooks.regionBox = regionBox;
    hooks.lineHeight = lineHeight;
    hooks.textWidth = textWidth;
    hooks.paintFrame = gdi::detail::paintWindowFrame;
    hooks.dialogFont = [](LPCSTR face, int points) -> HANDLE { return gdi::dialogFont(face, points); };
    hooks.dialogBaseUnits = [](HANDLE font) { return gdi::dialogBaseUnits(static_cast<HFONT>(font)); };
    hooks.drawButtonFocus = gdi::detail::drawButtonFocus;
    win32::setPaintHooks(hooks);
    return true;
}();

std::atomic<gdi::detail::PictureObserver> g_pictureObserver{nullptr};

}  // namespace

namespace gdi::detail {

LRESULT defaultControlColourOf(UINT message, HDC dc) { return defaultControlColour(nullptr, message, dc, nullptr); }

std::shared_ptr<BitmapObject> windowPicture(HWND top) { return IsWindow(top) ? pictureOf(top) : nullptr; }

void setPictureObserver(PictureObserver observer) { g_pictureObserver = observer; }

}  // namespace gdi::detail

HDC GetDC(HWND hwnd) { return windowDc(hwnd, nullptr); }

HDC GetWindowDC(HWND hwnd) { return windowDc(hwnd, nullptr, true); }

int ReleaseDC(HWND, HDC dc) {
    const auto found = findDc(dc);
    if (!found || (found->type != DcType::Window && found->type != DcType::Display)) return 0;
    if (const auto observer = g_pictureObserver.load(); observer && found->window)
        observer(topLevelOf(found->window), found->visible.boundingRect().translated(found->origin));
    removeObject(dc);
    return 1;
}

HWND WindowFromDC(HDC dc) {
    const auto found = findDc(dc);
    return found ? found->window : nullptr;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
    if (!paint || !IsWindow(hwnd)) {
        SetLastError(paint ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    RECT update{};
    GetUpdateRect(hwnd, &update, FALSE);
    const bool erase = win32::takeEraseRequest(hwnd);
    win32::repaintChildrenUnder(hwnd, update);
    ValidateRect(hwnd, nullptr);
    const QRegion limit(QRect(QPoint(update.left, update.top), QPoint(update.right - 1, update.bottom - 1)));
    const HDC dc = windowDc(hwnd, &limit);
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    paint->rcPaint = update;
    if (erase && dc) paint->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (!paint) return FALSE;
    ReleaseDC(hwnd, paint->hdc);
    return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    if (!region) return InvalidateRect(hwnd, nullptr, erase);
    RECT box{};
    if (GetRgnBox(region, &box) == RGN_ERROR) return FALSE;
    return InvalidateRect(hwnd, &box, erase);
}

BOOL ValidateRgn(HWND hwnd, HRGN region) {
    if (!region) return ValidateRect(hwnd, nullptr);
    RECT box{};
    if (GetRgnBox(region, &box) == RGN_ERROR) return FALSE;
    return ValidateRect(hwnd, &box);
}
