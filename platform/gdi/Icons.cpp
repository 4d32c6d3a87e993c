/*
 * Turns bitmaps into icons: registered GDI objects that hold their own colours plus one
 * transparency flag per pixel. An icon starts from a colour and mask pair, a module's bitmap or a
 * system picture, and all three routes end in addIcon, which hands out the handle. Drawing and
 * destroying look the handle up again as an icon, so a handle of another kind is refused. Pixels
 * are stored row by row, with pixel (x, y) at y * width + x, and code that builds or reads them
 * must keep that order.
 */
#include "gdi/Icons.h"

#include <map>
#include <mutex>

#include "gdi/BitmapObject.h"
#include "gdi/DrawingSupport.h"
#include "gdi/Images.h"
#include "gdi/Objects.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

struct IconObject : GdiObject {
    IconObject() : GdiObject(Kind::Icon) {}
    // Shared and const, so pixels obtained through iconPixels stay usable after the icon's handle
    // is destroyed.
    std::shared_ptr<const IconPixels> pixels;
    bool system = false;
};

HICON addIcon(std::shared_ptr<const IconPixels> pixels, bool system = false) {
    auto icon = std::make_shared<IconObject>();
    icon->pixels = std::move(pixels);
    icon->system = system;
    return handleCast<HICON>(addObject(icon));
}

// One handle per system icon for the whole process, as Windows shares them.
HICON systemIcon(UINT id) {
    static std::mutex mutex;
    static std::map<UINT, HICON> made;
    // Held over both the lookup and the creation, so two threads asking for the same id cannot
    // make two handles. An id without a picture is not remembered.
    std::lock_guard lock(mutex);
    if (const auto it = made.find(id); it != made.end()) return it->second;
    const auto pixels = systemIconPixels(id);
    if (!pixels) return nullptr;
    return made[id] = addIcon(pixels, true);
}

// An icon kept in a module as one bitmap twice as high as wide is laid out as an icon file's image is: the
// colours in the upper half, the mask below them (white is see-through). A square bitmap is an opaque icon.
HICON iconOfModuleBitmap(HBITMAP bitmap) {
    const auto b = findBitmap(bitmap);
    if (!b) return nullptr;
    // A 32 x 64 bitmap gives a 32 x 32 icon: the colour of (5, 3) comes from row 3, its mask from
    // row 35.
    const bool masked = b->height == 2 * b->width;
    auto pixels = std::make_shared<IconPixels>();
    pixels->width = b->width;
    pixels->height = masked ? b->width : b->height;
    const PixelBuffer from = b->pixels();
    for (int y = 0; y < pixels->height; ++y) {
        for (int x = 0; x < pixels->width; ++x) {
            pixels->colours.push_back(from.get(x, y));
            pixels->transparent.push_back(masked && from.get(x, y + pixels->height) == RGB(255, 255, 255));
        }
    }
    return addIcon(std::move(pixels));
}

HICON makeIcon(HBITMAP colour, HBITMAP mask) {
    const auto c = findBitmap(colour);
    const auto m = mask ? findBitmap(mask) : nullptr;
    // No mask at all is fine and gives an opaque icon. A mask larger than the colour bitmap is
    // accepted too, and its top-left part is used.
    if (!c || (mask && (!m || m->width < c->width || m->height < c->height))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto pixels = std::make_shared<IconPixels>();
    pixels->width = c->width;
    pixels->height = c->height;
    const PixelBuffer from = c->pixels();
    const PixelBuffer clear = m ? m->pixels() : PixelBuffer{};
    for (int y = 0; y < c->height; ++y) {
        for (int x = 0; x < c->width; ++x) {
            pixels->colours.push_back(from.get(x, y));
            pixels->transparent.push_back(m && clear.get(x, y) != 0);
        }
    }
    return addIcon(std::move(pixels));
}

}  // namespace

HICON CreateIconIndirect(PICONINFO info) {
    if (!info) return nullptr;
    return makeIcon(static_cast<HBITMAP>(info->hbmColor), static_cast<HBITMAP>(info->hbmMask));
}

BOOL DestroyIcon(HICON icon) {
    const auto found = findAs<IconObject>(icon, Kind::Icon);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Success without removal keeps the handle cached in systemIcon valid for its other users.
    if (found->system) return TRUE;
    return removeObject(icon) ? TRUE : FALSE;
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    if (!instance && IS_INTRESOURCE(name)) {
        // An id that names no system icon falls through to the bitmap lookup below.
        if (const HICON icon = systemIcon(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)))) return icon;
    }
    const auto bitmap = static_cast<HBITMAP>(LoadImage(instance, name, IMAGE_BITMAP, 0, 0, 0));
    if (!bitmap) return nullptr;
    const HICON icon = iconOfModuleBitmap(bitmap);
    DeleteObject(bitmap);
    return icon;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    const auto found = findAs<IconObject>(icon, Kind::Icon);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    if (!d->canvas) return TRUE;
    const IconPixels& pixels = *found->pixels;
    // Only the corner is converted to device coordinates; the icon is then set pixel for pixel, so
    // it is not scaled.
    const QPoint at = toDevice(d->state(), x, y);
    for (int yy = 0; yy < pixels.height; ++yy) {
        for (int xx = 0; xx < pixels.width; ++xx) {
            const std::size_t i = static_cast<std::size_t>(yy) * static_cast<std::size_t>(pixels.width) + static_cast<std::size_t>(xx);
            if (!pixels.transparent[i]) d->canvas->setPixel(at.x() + xx, at.y() + yy, pixels.colours[i]);
        }
    }
    return TRUE;
}

namespace gdi::detail {

std::shared_ptr<const IconPixels> iconPixels(HICON icon) {
    const auto found = findAs<IconObject>(icon, Kind::Icon);
    return found ? found->pixels : nullptr;
}

}  // namespace gdi::detail
