#include "gdi/StockObjects.h"

#include <array>
#include <cstring>
#include <mutex>

#include "gdi/BitmapObject.h"
#include "gdi/GdiObjectTable.h"
#include "gdi/SystemMetrics.h"

namespace gdi::detail {

namespace {

constexpr int kStockCount = 22;

struct Stock {
    std::array<HGDIOBJ, kStockCount> objects{};
    std::array<HGDIOBJ, kSysColourCount> sysBrushes{};
};

HGDIOBJ addStock(std::shared_ptr<GdiObject> object) {
    object->stock = true;
    return addObject(std::move(object));
}

HGDIOBJ brush(UINT style, COLORREF colour) {
    auto b = std::make_shared<BrushObject>();
    b->style = style;
    b->colour = colour;
    return addStock(b);
}

HGDIOBJ pen(int style, COLORREF colour) {
    auto p = std::make_shared<PenObject>();
    p->style = style;
    p->colour = colour;
    return addStock(p);
}

HGDIOBJ font(const char* face, LONG height, LONG weight, BYTE charSet, BYTE pitchAndFamily) {
    auto f = std::make_shared<FontObject>();
    std::strncpy(f->logFont.lfFaceName, face, LF_FACESIZE - 1);
    f->logFont.lfHeight = height;
    f->logFont.lfWeight = weight;
    f->logFont.lfCharSet = charSet;
    f->logFont.lfPitchAndFamily = pitchAndFamily;
    return addStock(f);
}

const Stock& stock() {
    static Stock made;
    static std::once_flag once;
    std::call_once(once, [] {
        auto& o = made.objects;
        o[WHITE_BRUSH] = brush(BS_SOLID, RGB(255, 255, 255));
        o[LTGRAY_BRUSH] = brush(BS_SOLID, RGB(192, 192, 192));
        o[GRAY_BRUSH] = brush(BS_SOLID, RGB(128, 128, 128));
        o[DKGRAY_BRUSH] = brush(BS_SOLID, RGB(64, 64, 64));
        o[BLACK_BRUSH] = brush(BS_SOLID, RGB(0, 0, 0));
        o[NULL_BRUSH] = brush(BS_NULL, 0);
        o[WHITE_PEN] = pen(PS_SOLID, RGB(255, 255, 255));
        o[BLACK_PEN] = pen(PS_SOLID, RGB(0, 0, 0));
        o[NULL_PEN] = pen(PS_NULL, 0);
        o[OEM_FIXED_FONT] = font("Terminal", 12, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN);
        o[ANSI_FIXED_FONT] = font("Courier", 13, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN);
        o[ANSI_VAR_FONT] = font("MS Sans Serif", 13, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
        o[SYSTEM_FONT] = font("System", 16, FW_BOLD, SHIFTJIS_CHARSET, VARIABLE_PITCH | FF_SWISS);
        o[DEVICE_DEFAULT_FONT] = font("System", 16, FW_BOLD, SHIFTJIS_CHARSET, VARIABLE_PITCH | FF_SWISS);
        o[SYSTEM_FIXED_FONT] = font("Fixedsys", 15, FW_NORMAL, SHIFTJIS_CHARSET, FIXED_PITCH | FF_MODERN);
        o[DEFAULT_GUI_FONT] = font("MS UI Gothic", -12, FW_NORMAL, SHIFTJIS_CHARSET, VARIABLE_PITCH | FF_SWISS);
        auto palette = std::make_shared<PaletteObject>();
        palette->entries = {{0, 0, 0, 0},       {128, 0, 0, 0},   {0, 128, 0, 0},     {128, 128, 0, 0},
                            {0, 0, 128, 0},     {128, 0, 128, 0}, {0, 128, 128, 0},   {192, 192, 192, 0},
                            {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
                            {128, 128, 128, 0}, {255, 0, 0, 0},   {0, 255, 0, 0},     {255, 255, 0, 0},
                            {0, 0, 255, 0},     {255, 0, 255, 0}, {0, 255, 255, 0},   {255, 255, 255, 0}};
        o[DEFAULT_PALETTE] = addStock(palette);
        auto dcBrush = std::make_shared<BrushObject>();
        dcBrush->dcBrush = true;
        o[DC_BRUSH] = addStock(dcBrush);
        auto dcPen = std::make_shared<PenObject>();
        dcPen->dcPen = true;
        o[DC_PEN] = addStock(dcPen);
        auto bitmap = makeBitmap(1, 1, 1);
        o[kDefaultBitmap] = addStock(bitmap);
        for (int i = 0; i < kSysColourCount; ++i) made.sysBrushes[static_cast<std::size_t>(i)] = brush(BS_SOLID, GetSysColor(i));
    });
    return made;
}

}  // namespace

HGDIOBJ stockHandle(int index) {
    if (index < 0 || index >= kStockCount) return nullptr;
    return stock().objects[static_cast<std::size_t>(index)];
}

HBRUSH sysColourBrush(int index) {
    if (index < 0 || index >= kSysColourCount) return nullptr;
    return handleCast<HBRUSH>(stock().sysBrushes[static_cast<std::size_t>(index)]);
}

}  // namespace gdi::detail
