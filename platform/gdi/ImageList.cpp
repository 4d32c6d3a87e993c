// Image lists.

#include "gdi/ImageList.h"

#include <algorithm>
#include <array>

#include "gdi/Bitmaps.h"
#include "gdi/BitmapObject.h"
#include "gdi/DrawingSupport.h"
#include "gdi/Icons.h"
#include "gdi/Images.h"
#include "gdi/Objects.h"
#include "gdi/SystemMetrics.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

// One picture of the list. Both vectors hold cx * cy entries, row by row, so drawing can index
// them without a further check; code that adds an image must fill both completely.
struct Image {
    std::vector<COLORREF> pixels;
    std::vector<bool> transparent;
};

struct ImageListObject : GdiObject {
    ImageListObject() : GdiObject(Kind::ImageList) {}
    ~ImageListObject() override { forgetStrips(); }
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    int grow = 1;
    // CLR_NONE means that transparent pixels are skipped when drawing with the list's own
    // background.
    COLORREF background = CLR_NONE;
    std::vector<Image> images;
    // Overlay n (1 to 15) is image overlays[n]; -1 when unset.
    std::array<int, 16> overlays{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The strips GetImageInfo hands out; remade after every change.
    HBITMAP imageStrip = nullptr;
    HBITMAP maskStrip = nullptr;

    // Must follow each change to the images, or GetImageInfo would keep handing out the old
    // pictures. Clearing the handles makes it build new strips and keeps the destructor from
    // deleting the same bitmap twice.
    void forgetStrips() {
        if (imageStrip) DeleteObject(imageStrip);
        if (maskStrip) DeleteObject(maskStrip);
        imageStrip = nullptr;
        maskStrip = nullptr;
    }
};

// The returned pointer shares ownership, so the list stays alive while the caller works on it.
std::shared_ptr<ImageListObject> listOrError(HIMAGELIST list) {
    auto found = findAs<ImageListObject>(list, Kind::ImageList);
    if (!found) SetLastError(ERROR_INVALID_HANDLE);
    return found;
}

// The images of a bitmap as wide as a whole number of images; transparency from the mask bitmap (white)
// or the mask colour.
std::vector<Image> cut(const ImageListObject& list, HBITMAP bitmap, HBITMAP mask, const COLORREF* maskColour) {
    std::vector<Image> out;
    const auto b = findBitmap(bitmap);
    // A taller bitmap is accepted, and its rows below the first cy are ignored. An empty result is
    // how this function reports failure.
    if (!b || b->height < list.cy) return out;
    const auto m = mask ? findBitmap(mask) : nullptr;
    const PixelBuffer px = b->pixels();
    const PixelBuffer mx = m ? m->pixels() : PixelBuffer{};
    // Whole images only: a bitmap 50 pixels wide gives 3 images of 16, and the last 2 columns are
    // dropped. One narrower than cx gives none, which callers treat as a failure. ImageList_Create
    // guarantees that cx is not zero.
    const int count = b->width / list.cx;
    for (int i = 0; i < count; ++i) {
        Image image;
        for (int y = 0; y < list.cy; ++y) {
            for (int x = 0; x < list.cx; ++x) {
                const COLORREF c = px.get(i * list.cx + x, y);
                bool clear = false;
                // Without ILC_MASK every pixel is opaque, whatever mask was passed. With it, a
                // mask colour takes precedence over a mask bitmap, and pixels beyond the edge of a
                // smaller mask bitmap are opaque.
                if (list.flags & ILC_MASK) {
                    if (maskColour) clear = c == *maskColour;
                    else if (m && mx.contains(i * list.cx + x, y)) clear = mx.get(i * list.cx + x, y) != 0;
                }
                image.pixels.push_back(c);
                image.transparent.push_back(clear);
            }
        }
        out.push_back(std::move(image));
    }
    return out;
}

int append(HIMAGELIST list, HBITMAP bitmap, HBITMAP mask, const COLORREF* maskColour) {
    const auto l = listOrError(list);
    if (!l) return -1;
    std::vector<Image> images = cut(*l, bitmap, mask, maskColour);
    if (images.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    // Taken before appending, so it is the index of the first new image. When a list of 4 gains 3
    // images, the result is 4 and they are numbered 4 to 6.
    const int first = static_cast<int>(l->images.size());
    for (Image& image : images) l->images.push_back(std::move(image));
    l->forgetStrips();
    return first;
}

// Mixes each channel by whole-number percentages and rounds down: 100 and 200 at 25 percent give
// (7500 + 5000) / 100 = 125. percentOfB must lie between 0 and 100 for the result to fit a byte.
COLORREF blend(COLORREF a, COLORREF b, int percentOfB) {
    const auto mix = [&](BYTE x, BYTE y) { return static_cast<BYTE>((x * (100 - percentOfB) + y * percentOfB) / 100); };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int grow) {
    // Later code divides by these sizes and uses them to compute pixel indexes, so they must be
    // positive from the start.
    if (cx <= 0 || cy <= 0 || cx > kMaxBitmapSide || cy > kMaxBitmapSide) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto list = std::make_shared<ImageListObject>();
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    list->grow = std::max(grow, 1);
    return handleCast<HIMAGELIST>(addObject(list));
}

BOOL ImageList_Destroy(HIMAGELIST list) {
    if (!listOrError(list)) return FALSE;
    return removeObject(list) ? TRUE : FALSE;
}

int ImageList_GetImageCount(HIMAGELIST list) {
    const auto l = listOrError(list);
    return l ? static_cast<int>(l->images.size()) : 0;
}

BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count) {
    const auto l = listOrError(list);
    if (!l) return FALSE;
    const std::size_t pixels = static_cast<std::size_t>(l->cx) * static_cast<std::size_t>(l->cy);
    // Shrinking drops images from the end; growing adds opaque black ones, filled to full size as
    // drawing requires.
    l->images.resize(count, Image{std::vector<COLORREF>(pixels, 0), std::vector<bool>(pixels, false)});
    l->forgetStrips();
    return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
    const auto l = listOrError(list);
    if (!l || !cx || !cy) return FALSE;
    *cx = l->cx;
    *cy = l->cy;
    return TRUE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) { return append(list, image, mask, nullptr); }

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask) {
    // The high byte is removed so that the value can equal a pixel's plain RGB colour. The test
    // for CLR_NONE below uses the unmasked argument, because after masking it would look like
    // white.
    const COLORREF colour = mask & 0xFFFFFF;
    return append(list, image, nullptr, mask == CLR_NONE ? nullptr : &colour);
}

BOOL ImageList_Replace(HIMAGELIST list, int index, HBITMAP image, HBITMAP mask) {
    const auto l = listOrError(list);
    if (!l || index < 0 || index >= static_cast<int>(l->images.size())) return FALSE;
    std::vector<Image> images = cut(*l, image, mask, nullptr);
    if (images.empty()) return FALSE;
    // Only the first image of the bitmap is used, even when it is wide enough for several.
    l->images[static_cast<std::size_t>(index)] = std::move(images.front());
    l->forgetStrips();
    return TRUE;
}

int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
    const auto l = listOrError(list);
    const auto pixels = gdi::detail::iconPixels(icon);
    // Unlike in ImageList_Add, a bad list handle ends up reported as an invalid parameter too,
    // since this error overwrites the one set by listOrError.
    if (!l || !pixels || pixels->width <= 0 || pixels->height <= 0 || index < -1 ||
        index >= static_cast<int>(l->images.size())) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    // Nearest pixels of the icon where its size differs from the list's.
    Image image;
    for (int y = 0; y < l->cy; ++y) {
        for (int x = 0; x < l->cx; ++x) {
            // Scales by whole-number division, which stays inside the icon: for a 32 pixel icon in
            // a 16 pixel list, x = 15 reads column 15 * 32 / 16 = 30.
            const std::size_t from = static_cast<std::size_t>(y * pixels->height / l->cy) * pixels->width +
                                     static_cast<std::size_t>(x * pixels->width / l->cx);
            image.pixels.push_back(pixels->colours[from]);
            // In a list without a mask the icon's see-through pixels become opaque and show their
            // stored colour.
            image.transparent.push_back((l->flags & ILC_MASK) != 0 && pixels->transparent[from]);
        }
    }
    if (index == -1) {
        l->images.push_back(std::move(image));
        index = static_cast<int>(l->images.size()) - 1;
    } else {
        l->images[static_cast<std::size_t>(index)] = std::move(image);
    }
    l->forgetStrips();
    return index;
}

int ImageList_AddIcon(HIMAGELIST list, HICON icon) { return ImageList_ReplaceIcon(list, -1, icon); }

BOOL ImageList_SetOverlayImage(HIMAGELIST list, int image, int overlay) {
    const auto l = listOrError(list);
    // Overlay 0 is refused because drawing uses slot 0 to mean that no overlay is wanted.
    if (!l || overlay < 1 || overlay > 15 || image < 0 || image >= static_cast<int>(l->images.size())) return FALSE;
    l->overlays[static_cast<std::size_t>(overlay)] = image;
    return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
    const auto l = listOrError(list);
    if (!l) return FALSE;
    // Removing a single image moves the later ones down by one, so indexes a caller holds beyond
    // it change.
    if (index == -1) l->images.clear();
    else if (index >= 0 && index < static_cast<int>(l->images.size())) l->images.erase(l->images.begin() + index);
    else return FALSE;
    l->forgetStrips();
    return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color) {
    const auto l = listOrError(list);
    if (!l) return CLR_NONE;
    const COLORREF previous = l->background;
    // The strips hold no background colour, so they need not be remade.
    l->background = color;
    return previous;
}

COLORREF ImageList_GetBkColor(HIMAGELIST list) {
    const auto l = listOrError(list);
    return l ? l->background : CLR_NONE;
}

BOOL ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int, int, COLORREF background, COLORREF,
                      UINT style) {
    const auto l = listOrError(list);
    if (!l || index < 0 || index >= static_cast<int>(l->images.size())) return FALSE;
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    if (!d->canvas) return TRUE;
    // CLR_DEFAULT defers to the list's own background, which may itself be CLR_NONE and then
    // leaves transparent pixels undrawn.
    const COLORREF fill = background == CLR_DEFAULT ? l->background : background;
    // When both blend flags are set, the half blend wins.
    const int percent = (style & ILD_BLEND50) ? 50 : (style & ILD_BLEND25) ? 25 : 0;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const QPoint at = toDevice(d->state(), x, y);
    const auto paint = [&](const Image& image, bool overlay) {
        for (int yy = 0; yy < l->cy; ++yy) {
            for (int xx = 0; xx < l->cx; ++xx) {
                const std::size_t i = static_cast<std::size_t>(yy) * l->cx + xx;
                COLORREF c = image.pixels[i];
                // Tested first, so neither the background nor a blend affects a mask drawing:
                // transparent pixels come out white and opaque ones black. An overlay adds only
                // its opaque pixels, leaving the base image's mask visible around them.
                if (style & ILD_MASK) {
                    if (overlay && image.transparent[i]) continue;
                    c = image.transparent[i] ? RGB(255, 255, 255) : RGB(0, 0, 0);
                } else if (image.transparent[i]) {
                    // An overlay never paints the background, as that would cover the image
                    // beneath it.
                    if (overlay || (style & ILD_TRANSPARENT) || fill == CLR_NONE) continue;
                    c = fill & 0xFFFFFF;
                } else if (percent) {
                    c = blend(c, highlight, percent);
                }
                d->canvas->setPixel(at.x() + xx, at.y() + yy, c);
            }
        }
    };
    paint(l->images[static_cast<std::size_t>(index)], false);
    // The flag bits give 0 to 15, which fits the array. A style of 0x200 selects slot 2; without
    // overlay bits slot 0 is read, which stays -1.
    const int overlay = l->overlays[(style & ILD_OVERLAYMASK) >> 8];
    // Checked again at drawing time because the list may have become shorter since the overlay was
    // set.
    if (overlay >= 0 && overlay < static_cast<int>(l->images.size())) paint(l->images[static_cast<std::size_t>(overlay)], true);
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
    return ImageList_DrawEx(list, index, dc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

BOOL ImageList_GetImageInfo(HIMAGELIST list, int index, IMAGEINFO* info) {
    const auto l = listOrError(list);
    if (!l || !info || index < 0 || index >= static_cast<int>(l->images.size())) return FALSE;
    // Built on the first request and reused until an image changes. Image n occupies the columns
    // from n * cx on in both strips.
    if (!l->imageStrip) {
        const int count = static_cast<int>(l->images.size());
        l->imageStrip = CreateBitmap(l->cx * count, l->cy, 1, 32, nullptr);
        l->maskStrip = CreateBitmap(l->cx * count, l->cy, 1, 1, nullptr);
        const auto strip = findBitmap(l->imageStrip);
        const auto mask = findBitmap(l->maskStrip);
        if (!strip || !mask) return FALSE;
        const PixelBuffer px = strip->pixels();
        const PixelBuffer mx = mask->pixels();
        for (int n = 0; n < count; ++n) {
            const Image& image = l->images[static_cast<std::size_t>(n)];
            for (int y = 0; y < l->cy; ++y) {
                for (int x = 0; x < l->cx; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y) * l->cx + x;
                    px.set(n * l->cx + x, y, image.pixels[i]);
                    mx.set(n * l->cx + x, y, image.transparent[i] ? RGB(255, 255, 255) : 0);
                }
            }
        }
    }
    // The list keeps ownership of both bitmaps: they are deleted at its next image change or with
    // the list, so a caller must neither delete them nor hold on to them.
    info->hbmImage = l->imageStrip;
    info->hbmMask = (l->flags & ILC_MASK) ? l->maskStrip : nullptr;
    // For 16 pixel wide images, index 2 gives columns 32 to 48, the right edge being exclusive.
    info->rcImage = RECT{index * l->cx, 0, (index + 1) * l->cx, l->cy};
    return TRUE;
}

HIMAGELIST ImageList_LoadImage(HINSTANCE instance, LPCSTR name, int cx, int grow, COLORREF mask, UINT type, UINT flags) {
    const auto bitmap = static_cast<HBITMAP>(LoadImage(instance, name, type, 0, 0, flags));
    BITMAP info;
    if (!bitmap || !GetObject(bitmap, sizeof info, &info)) return nullptr;
    // The bitmap's full height becomes the image height, so it is read as a single row of images.
    const HIMAGELIST list = ImageList_Create(cx, info.bmHeight, ILC_COLOR32 | (mask == CLR_NONE ? 0 : ILC_MASK), 0, grow);
    // Fails when the bitmap is narrower than one image; the new list is then destroyed rather than
    // returned empty.
    if (list && ImageList_AddMasked(list, bitmap, mask) < 0) {
        ImageList_Destroy(list);
        DeleteObject(bitmap);
        return nullptr;
    }
    // The list has copied the pixels, so the bitmap is no longer needed. This is also reached when
    // the list could not be created.
    DeleteObject(bitmap);
    return list;
}

HIMAGELIST ImageList_LoadBitmap(HINSTANCE instance, LPCSTR name, int cx, int grow, COLORREF mask) {
    return ImageList_LoadImage(instance, name, cx, grow, mask, IMAGE_BITMAP, 0);
}
