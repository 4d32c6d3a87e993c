#pragma once
// Inside the platform only: the one table behind every drawing handle, and the objects it holds.

#include <cstdint>
#include <memory>
#include <vector>

#include <QRegion>

#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "win32/LastError.h"
#include "win32/WinError.h"

namespace gdi::detail {

enum class Kind { Pen, Brush, Font, Bitmap, Region, Palette, DC, ImageList, Icon };

struct GdiObject {
    explicit GdiObject(Kind k) : kind(k) {}
    virtual ~GdiObject() = default;
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    const Kind kind;
    bool stock = false;
};

struct PenObject : GdiObject {
    PenObject() : GdiObject(Kind::Pen) {}
    int style = PS_SOLID;  // with the end-cap and join bits
    int width = 0;         // logical units
    COLORREF colour = 0;
    bool dcPen = false;    // DC_PEN: the device context's pen colour
    int lineStyle() const { return style & PS_STYLE_MASK; }
};

struct BitmapObject;

struct BrushObject : GdiObject {
    BrushObject() : GdiObject(Kind::Brush) {}
    UINT style = BS_SOLID;
    COLORREF colour = 0;
    int hatch = 0;
    std::shared_ptr<const BitmapObject> pattern;
    bool dcBrush = false;  // DC_BRUSH: the device context's brush colour
};

struct FontObject : GdiObject {
    FontObject() : GdiObject(Kind::Font) {}
    LOGFONT logFont;
};

struct RegionObject : GdiObject {
    RegionObject() : GdiObject(Kind::Region) {}
    QRegion region;
};

struct PaletteObject : GdiObject {
    PaletteObject() : GdiObject(Kind::Palette) {}
    std::vector<PALETTEENTRY> entries;
};

// A new handle for the object; null when the table is full.
HGDIOBJ addObject(std::shared_ptr<GdiObject> object);
std::shared_ptr<GdiObject> findObject(HGDIOBJ handle);
// Takes the handle out of the table; the object lives on while something else holds it. False for a
// handle that is not in the table; stock objects stay and answer true.
bool removeObject(HGDIOBJ handle);

template <class T>
std::shared_ptr<T> findAs(HGDIOBJ handle, Kind kind) {
    std::shared_ptr<GdiObject> object = findObject(handle);
    if (!object || object->kind != kind) return nullptr;
    return std::static_pointer_cast<T>(object);
}

inline std::shared_ptr<PenObject> findPen(HGDIOBJ h) { return findAs<PenObject>(h, Kind::Pen); }
inline std::shared_ptr<BrushObject> findBrush(HGDIOBJ h) { return findAs<BrushObject>(h, Kind::Brush); }
inline std::shared_ptr<FontObject> findFont(HGDIOBJ h) { return findAs<FontObject>(h, Kind::Font); }
inline std::shared_ptr<RegionObject> findRegion(HGDIOBJ h) { return findAs<RegionObject>(h, Kind::Region); }
// The region, or null with ERROR_INVALID_HANDLE as the last error.
inline std::shared_ptr<RegionObject> regionOrError(HGDIOBJ h) {
    auto found = findRegion(h);
    if (!found) SetLastError(ERROR_INVALID_HANDLE);
    return found;
}
inline std::shared_ptr<PaletteObject> findPalette(HGDIOBJ h) { return findAs<PaletteObject>(h, Kind::Palette); }

template <class Handle>
Handle handleCast(HGDIOBJ h) {
    return reinterpret_cast<Handle>(h);
}

}  // namespace gdi::detail
