// Bitmaps from resources and files, and copies of bitmaps.

#include "gdi/Images.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "gdi/BitmapResources.h"
#include "gdi/BmpFile.h"
#include "gdi/Objects.h"
#include "gdi/SystemMetrics.h"
#include "mfc/ResourceHandle.h"
#include "win32/LastError.h"
#include "win32/Module.h"

using namespace gdi::detail;

#ifndef ERROR_RESOURCE_NAME_NOT_FOUND
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#endif

namespace {

// Files larger than this are not bitmaps the system shows.
constexpr std::streamoff kMaxFileBytes = std::streamoff{256} << 20;

// Resources are looked up by number only, so a textual name other than the "#" form yields
// nothing. Null is ruled out first, since it would otherwise pass as id 0.
std::optional<UINT> resourceId(LPCSTR name) {
    if (!name) return std::nullopt;
    if (IS_INTRESOURCE(name)) return static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
    // "#123" names resource 123.
    if (name[0] == '#') {
        char* end = nullptr;
        const unsigned long id = std::strtoul(name + 1, &end, 10);
        // Requires at least one digit, nothing after the digits and a value that fits 16 bits:
        // "#", "#12a" and "#70000" are all refused.
        if (end != name + 1 && *end == '\0' && id <= 0xFFFF) return static_cast<UINT>(id);
    }
    return std::nullopt;
}

std::optional<BmpPicture> pictureOfResource(HINSTANCE instance, LPCSTR name) {
    const auto id = resourceId(name);
    if (!id) return std::nullopt;
    const BitmapResourceEntry* entry = findModuleBitmap(instance, *id);
    if (!entry) return std::nullopt;
    return readBmpFile(entry->data, entry->size);
}

std::optional<BmpPicture> pictureOfFile(LPCSTR path) {
    if (!path) return std::nullopt;
    std::ifstream file(nativePath(path), std::ios::binary);
    if (!file) return std::nullopt;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // Checked before the buffer is allocated. The lower bound catches an empty file as well as the
    // -1 that tellg returns on failure.
    if (size <= 0 || size > kMaxFileBytes) return std::nullopt;
    file.seekg(0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A read that ends early counts as a failure, so a partly filled buffer is never parsed.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return readBmpFile(bytes.data(), bytes.size());
}

// The colours are taken by value on purpose: LoadImage passes the first pixel's colour, which must
// remain the one to match after that pixel has been overwritten.
void replaceColour(SourcePixels& pixels, COLORREF from, COLORREF to) {
    for (COLORREF& c : pixels.pixels)
        if (c == from) c = to;
}

// A new bitmap of the picture stretched to width x height (nearest pixel).
std::shared_ptr<BitmapObject> bitmapOf(const SourcePixels& picture, int width, int height, bool dibSection, bool monochrome,
                                       int sourceBits) {
    std::shared_ptr<BitmapObject> bitmap;
    // Monochrome takes precedence over a DIB section when both are asked for.
    if (monochrome) bitmap = makeBitmap(width, height, 1);
    else if (dibSection) bitmap = makeDibSection(width, height, sourceBits > 24 ? 32 : 24, false);
    else bitmap = makeBitmap(width, height, 32);
    if (!bitmap) return nullptr;
    const PixelBuffer px = bitmap->pixels();
    for (int y = 0; y < height; ++y) {
        // Samples at the centre of each target pixel, in 64 bits so the product cannot overflow.
        // Shrinking 4 rows to 2 reads rows 1 and 3; stretching 2 rows to 4 reads 0, 0, 1, 1. The
        // result stays below picture.height.
        const int sy = static_cast<int>((2 * static_cast<std::int64_t>(y) + 1) * picture.height / (2 * height));
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>((2 * static_cast<std::int64_t>(x) + 1) * picture.width / (2 * width));
            px.set(x, y, picture.at(sx, sy));
        }
    }
    return bitmap;
}

// Accepts the null that bitmapOf returns on failure and sets the error for it, so callers can pass
// that result straight on.
HBITMAP addBitmap(const std::shared_ptr<BitmapObject>& bitmap) {
    if (!bitmap) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return handleCast<HBITMAP>(addObject(bitmap));
}

// Takes a full copy, so the new bitmap depends in no way on the source, which CopyImage may delete
// afterwards.
SourcePixels pixelsOf(const BitmapObject& bitmap) {
    SourcePixels out;
    out.width = bitmap.width;
    out.height = bitmap.height;
    out.monochrome = bitmap.monochrome();
    out.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    const PixelBuffer px = bitmap.pixels();
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) out.pixels[static_cast<std::size_t>(y) * bitmap.width + x] = px.get(x, y);
    return out;
}

}  // namespace

HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags) {
    if (type != IMAGE_BITMAP) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::optional<BmpPicture> picture = (flags & LR_LOADFROMFILE) ? pictureOfFile(name) : pictureOfResource(instance, name);
    if (!picture) {
        // The same error covers a missing picture and one whose data could not be read as a
        // bitmap.
        SetLastError((flags & LR_LOADFROMFILE) ? ERROR_FILE_NOT_FOUND : ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    SourcePixels& pixels = picture->pixels;
    if (flags & LR_LOADTRANSPARENT)
        replaceColour(pixels, pixels.at(0, 0), GetSysColor((flags & LR_LOADMAP3DCOLORS) ? COLOR_3DFACE : COLOR_WINDOW));
    if (flags & LR_LOADMAP3DCOLORS) {
        replaceColour(pixels, RGB(128, 128, 128), GetSysColor(COLOR_3DSHADOW));
        replaceColour(pixels, RGB(192, 192, 192), GetSysColor(COLOR_3DFACE));
        replaceColour(pixels, RGB(223, 223, 223), GetSysColor(COLOR_3DLIGHT));
    }
    // Zero and negative sizes both mean the picture's own size, separately for each side.
    const int w = width > 0 ? width : pixels.width;
    const int h = height > 0 ? height : pixels.height;
    return addBitmap(bitmapOf(pixels, w, h, flags & LR_CREATEDIBSECTION, flags & LR_MONOCHROME, picture->bitCount));
}

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    return static_cast<HBITMAP>(LoadImage(instance, name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

HBITMAP CreateMappedBitmap(HINSTANCE instance, INT_PTR id, UINT, LPCOLORMAP colorMap, int mapSize) {
    std::optional<BmpPicture> picture = pictureOfResource(instance, MAKEINTRESOURCE(static_cast<UINT>(id)));
    if (!picture || mapSize < 0 || (mapSize > 0 && !colorMap)) {
        // A missing resource is reported ahead of a bad colour map.
        SetLastError(picture ? ERROR_INVALID_PARAMETER : ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // Each pixel changes at most once, by the first rule that matches its original colour.
    std::vector<COLORMAP> rules = {{RGB(0, 0, 0), GetSysColor(COLOR_BTNTEXT)},
                                   {RGB(128, 128, 128), GetSysColor(COLOR_BTNSHADOW)},
                                   {RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE)},
                                   {RGB(255, 255, 255), GetSysColor(COLOR_BTNHIGHLIGHT)}};
    // The caller's rules go in front and so override the standard ones: an entry that turns
    // RGB(192, 192, 192) red wins over the button face colour. With a null map the size is 0 and
    // nothing is inserted.
    rules.insert(rules.begin(), colorMap, colorMap + mapSize);
    for (COLORREF& c : picture->pixels.pixels) {
        for (const COLORMAP& rule : rules) {
            if (c == (rule.from & 0xFFFFFF)) {
                c = rule.to & 0xFFFFFF;
                // Stopping here keeps a replaced colour from being matched again by a later rule.
                break;
            }
        }
    }
    return addBitmap(bitmapOf(picture->pixels, picture->pixels.width, picture->pixels.height, false, false, 32));
}

HANDLE CopyImage(HANDLE image, UINT type, int width, int height, UINT flags) {
    const auto source = findBitmap(image);
    if (type != IMAGE_BITMAP || !source) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const int w = width > 0 ? width : source->width;
    const int h = height > 0 ? height : source->height;
    // The original can stand in for the copy only if neither its size nor its format has to
    // change. It is then not deleted, even with LR_COPYDELETEORG, because it is the result.
    if ((flags & LR_COPYRETURNORG) && w == source->width && h == source->height &&
        !(flags & (LR_CREATEDIBSECTION | LR_MONOCHROME)))
        return image;
    // The source's own format carries over: a DIB section or monochrome bitmap stays one without
    // the flag being given.
    const bool dib = (flags & LR_CREATEDIBSECTION) || source->dibSection;
    const bool mono = (flags & LR_MONOCHROME) || source->monochrome();
    const HBITMAP copy = addBitmap(bitmapOf(pixelsOf(*source), w, h, dib, mono, source->bitsPixel));
    // Deleted only once the copy exists, so a failed call leaves the caller's bitmap intact.
    if (copy && (flags & LR_COPYDELETEORG)) DeleteObject(image);
    return copy;
}

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type) {
    const HINSTANCE current = AfxGetResourceHandle();
    // Compares the pointer value with the numeric type id, so a type given as text does not count
    // as a bitmap.
    if (type != RT_BITMAP) return current;
    const auto id = resourceId(name);
    if (!id || findModuleBitmap(current, *id)) return current;
    const HINSTANCE program = AfxGetInstanceHandle();
    // When neither module has the bitmap, the current one is returned, and it is the later load
    // that fails.
    return findModuleBitmap(program, *id) ? program : current;
}
