// Pens, brushes, palettes, stock objects and what every drawing object answers.

#include "gdi/Objects.h"

#include <algorithm>
#include <cstring>

#include "gdi/BitmapObject.h"
#include "gdi/DcObject.h"
#include "gdi/GdiObjectTable.h"
#include "gdi/StockObjects.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

// Creates pens, brushes and palettes as shared objects, enters them in the handle table and
// answers questions about any handle found there. Creation checks its arguments first and reports
// a refusal through the last error and a null handle. Queries look the handle up, then use the
// object's kind to decide which type to cast to, so kind and type must agree. GetObject builds a
// description on the stack and passes it through this copy, which cuts it to the caller's buffer.
template <class T>
int copyOut(const T& value, int size, LPVOID buffer) {
    // A null buffer asks for the size needed, so this comes before the size is looked at.
    if (!buffer) return static_cast<int>(sizeof(T));
    // A small buffer gets the first bytes of the description and the count copied; a size of 0 or
    // less copies nothing.
    const int n = std::min(size, static_cast<int>(sizeof(T)));
    if (n <= 0) return 0;
    std::memcpy(buffer, &value, static_cast<std::size_t>(n));
    return n;
}

LONG widthBytesOf(const BitmapObject& b) {
    if (b.dibSection) return b.stride;
    // Rows are rounded up to whole 16-bit words: 17 pixels of 1 bit give (17 + 15) / 16 = 2 words,
    // so 4 bytes. A DIB section has its own stride and does not come here.
    return ((b.width * b.bitsPixel + 15) / 16) * 2;
}

}  // namespace

HPEN CreatePen(int style, int width, COLORREF color) {
    // Only the low four bits choose the line style and are checked. The end cap, join and type
    // bits stay in the style that is stored.
    const int lineStyle = style & PS_STYLE_MASK;
    if (lineStyle > PS_ALTERNATE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto pen = std::make_shared<PenObject>();
    pen->style = style;
    pen->width = std::max(width, 0);
    // Keeps the red, green and blue bytes and drops the top one, so 0x02112233 is stored as
    // 0x00112233.
    pen->colour = color & 0x00FFFFFF;
    return handleCast<HPEN>(addObject(pen));
}

HPEN CreatePenIndirect(const LOGPEN* logPen) {
    if (!logPen) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Only x of the width is used, since a pen has one width; y is ignored.
    return CreatePen(static_cast<int>(logPen->lopnStyle), logPen->lopnWidth.x, logPen->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto brush = std::make_shared<BrushObject>();
    brush->colour = color & 0x00FFFFFF;
    return handleCast<HBRUSH>(addObject(brush));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    // The hatch styles run without a gap from 0 to 5, so a range check is enough.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto brush = std::make_shared<BrushObject>();
    brush->style = BS_HATCHED;
    brush->hatch = hatch;
    brush->colour = color & 0x00FFFFFF;
    return handleCast<HBRUSH>(addObject(brush));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    const auto source = findBitmap(bitmap);
    if (!source) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // A copy, so that the brush keeps its pattern when the bitmap changes or goes.
    auto copy = makeBitmap(source->width, source->height, source->monochrome() ? 1 : 32);
    if (!copy) return nullptr;
    // Copied pixel by pixel because the depths can differ: a monochrome source stays at 1 bit,
    // while any other becomes 32 bits. Keeping 1 bit matters, since such a pattern takes its
    // colours from the device context.
    const PixelBuffer from = source->pixels();
    const PixelBuffer to = copy->pixels();
    for (int y = 0; y < from.height; ++y)
        for (int x = 0; x < from.width; ++x) to.set(x, y, from.get(x, y));
    auto brush = std::make_shared<BrushObject>();
    brush->style = BS_PATTERN;
    brush->pattern = copy;
    return handleCast<HBRUSH>(addObject(brush));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* logBrush) {
    if (!logBrush) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    switch (logBrush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(logBrush->lbColor);
    // Answers the shared stock brush; no new object is made for this style.
    case BS_NULL: return handleCast<HBRUSH>(stockHandle(NULL_BRUSH));
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(logBrush->lbHatch), logBrush->lbColor);
    // The field lbHatch has two meanings: a hatch number for BS_HATCHED and a bitmap handle for
    // BS_PATTERN.
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(logBrush->lbHatch));
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HPALETTE CreatePalette(const LOGPALETTE* logPalette) {
    if (!logPalette || logPalette->palNumEntries == 0 || logPalette->palVersion != 0x300) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto palette = std::make_shared<PaletteObject>();
    // Reads palNumEntries entries although the structure declares an array of one, so the caller
    // must have allocated room for all of them.
    palette->entries.assign(logPalette->palPalEntry, logPalette->palPalEntry + logPalette->palNumEntries);
    return handleCast<HPALETTE>(addObject(palette));
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
    const auto context = findDc(dc);
    // Both handles are checked before the state changes, so a failed call leaves the earlier
    // palette selected.
    if (!context || !findPalette(palette)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const HPALETTE previous = context->state.paletteHandle;
    context->state.paletteHandle = palette;
    return previous;
}

UINT RealizePalette(HDC dc) {
    if (!findDc(dc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return GDI_ERROR;
    }
    // Zero says that no entries were remapped, which is distinct from GDI_ERROR for an unknown
    // device context.
    return 0;
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries) {
    const auto p = findPalette(palette);
    if (!p) return 0;
    const UINT total = static_cast<UINT>(p->entries.size());
    // Without a buffer the answer is the number of entries in the palette, whatever start and
    // count say.
    if (!entries) return total;
    // Must come before the subtraction below, which is unsigned and would wrap round if start lay
    // past the end. With 16 entries, start 12 and count 10, the copy stops after 4.
    if (start >= total) return 0;
    const UINT n = std::min(count, total - start);
    std::copy_n(p->entries.begin() + start, n, entries);
    return n;
}

UINT GetSystemPaletteEntries(HDC, UINT, UINT, LPPALETTEENTRY) { return 0; }

HGDIOBJ GetStockObject(int object) { return stockHandle(object); }

BOOL DeleteObject(HGDIOBJ object) {
    const auto found = findObject(object);
    // Device contexts, image lists and icons are found by the same lookup but cannot be deleted
    // through this call, so they are refused as wrong handles.
    if (!found || found->kind == Kind::DC || found->kind == Kind::ImageList || found->kind == Kind::Icon) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return removeObject(object) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ object, int size, LPVOID buffer) {
    const auto found = findObject(object);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (found->kind) {
    case Kind::Pen: {
        const auto& pen = static_cast<const PenObject&>(*found);
        LOGPEN logPen;
        logPen.lopnStyle = static_cast<UINT>(pen.style);
        logPen.lopnWidth.x = pen.width;
        logPen.lopnColor = pen.colour;
        return copyOut(logPen, size, buffer);
    }
    case Kind::Brush: {
        const auto& brush = static_cast<const BrushObject&>(*found);
        LOGBRUSH logBrush;
        logBrush.lbStyle = brush.style;
        logBrush.lbColor = brush.colour;
        logBrush.lbHatch = static_cast<ULONG_PTR>(brush.hatch);
        return copyOut(logBrush, size, buffer);
    }
    case Kind::Font: return copyOut(static_cast<const FontObject&>(*found).logFont, size, buffer);
    case Kind::Bitmap: {
        const auto& b = static_cast<const BitmapObject&>(*found);
        DIBSECTION section;
        section.dsBm.bmWidth = b.width;
        section.dsBm.bmHeight = b.height;
        section.dsBm.bmWidthBytes = widthBytesOf(b);
        section.dsBm.bmPlanes = 1;
        section.dsBm.bmBitsPixel = static_cast<WORD>(b.bitsPixel);
        // Only a DIB section exposes its bits. The pointer leads into the bitmap object's own
        // storage, so it must not be used once the bitmap is gone.
        section.dsBm.bmBits = b.dibSection ? const_cast<std::uint8_t*>(b.bits.data()) : nullptr;
        // A DIB section answers the long description when the buffer can hold it or when only the
        // size is asked. With a smaller buffer it falls through to the plain BITMAP part, as other
        // bitmaps do.
        if (b.dibSection && (!buffer || size >= static_cast<int>(sizeof(DIBSECTION)))) {
            section.dsBmih.biWidth = b.width;
            // The sign of the height gives the row order: a top-down section 20 rows high reports
            // -20.
            section.dsBmih.biHeight = b.topDown ? -b.height : b.height;
            section.dsBmih.biBitCount = static_cast<WORD>(b.bitsPixel);
            section.dsBmih.biSizeImage = static_cast<DWORD>(b.bits.size());
            return copyOut(section, size, buffer);
        }
        return copyOut(section.dsBm, size, buffer);
    }
    case Kind::Palette: {
        // The count always fits a WORD for palettes made by CreatePalette, whose own entry count
        // is a WORD.
        const WORD count = static_cast<WORD>(static_cast<const PaletteObject&>(*found).entries.size());
        return copyOut(count, size, buffer);
    }
    // Kinds without a description here, such as regions and device contexts, are answered like an
    // unknown handle.
    default: SetLastError(ERROR_INVALID_HANDLE); return 0;
    }
}

DWORD GetObjectType(HGDIOBJ object) {
    const auto found = findObject(object);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (found->kind) {
    case Kind::Pen: return OBJ_PEN;
    case Kind::Brush: return OBJ_BRUSH;
    case Kind::Font: return OBJ_FONT;
    case Kind::Bitmap: return OBJ_BITMAP;
    case Kind::Region: return OBJ_REGION;
    case Kind::Palette: return OBJ_PAL;
    // Memory device contexts have a type of their own; all other kinds of device context answer
    // OBJ_DC.
    case Kind::DC: return static_cast<const DcObject&>(*found).type == DcType::Memory ? OBJ_MEMDC : OBJ_DC;
    // Image lists and icons have no object type, so they answer 0, but without setting the last
    // error as an unknown handle does.
    case Kind::ImageList: return 0;
    case Kind::Icon: return 0;
    }
    return 0;
}

// Nothing is reset here; the answer only tells whether the handle stands for an object.
BOOL UnrealizeObject(HGDIOBJ object) { return findObject(object) ? TRUE : FALSE; }
