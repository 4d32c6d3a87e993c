#include "gdi/Icons.h"

#include "gdi/BitmapObject.h"
#include "gdi/Images.h"
#include "gdi/Objects.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

struct IconObject : GdiObject {
    IconObject() : GdiObject(Kind::Icon) {}
    std::shared_ptr<const IconPixels> pixels;
};

HICON addIcon(std::shared_ptr<IconPixels> pixels) {
    auto icon = std::make_shared<IconObject>();
    icon->pixels = std::move(pixels);
    return handleCast<HICON>(addObject(icon));
}

// An icon kept in a module as one bitmap twice as high as wide is laid out as an icon file's image is: the
// colours in the upper half, the mask below them (white is see-through). A square bitmap is an opaque icon.
HICON iconOfModuleBitmap(HBITMAP bitmap) {
    const auto b = findBitmap(bitmap);
    if (!b) return nullptr;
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
    if (!findAs<IconObject>(icon, Kind::Icon)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return removeObject(icon) ? TRUE : FALSE;
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    const auto bitmap = static_cast<HBITMAP>(LoadImage(instance, name, IMAGE_BITMAP, 0, 0, 0));
    if (!bitmap) return nullptr;
    const HICON icon = iconOfModuleBitmap(bitmap);
    DeleteObject(bitmap);
    return icon;
}

namespace gdi::detail {

std::shared_ptr<const IconPixels> iconPixels(HICON icon) {
    const auto found = findAs<IconObject>(icon, Kind::Icon);
    return found ? found->pixels : nullptr;
}

}  // namespace gdi::detail
