// Making, saving and deleting device contexts, selecting objects, and what devices report.

#include <cstring>

#include "gdi/DcObject.h"
#include "gdi/DeviceContext.h"
#include "gdi/PrintJob.h"
#include "gdi/Objects.h"
#include "gdi/Regions.h"
#include "gdi/StockObjects.h"
#include "win32/AsciiCase.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

DeviceInfo printerInfo(const DEVMODE& devMode) {
    DeviceInfo info;
    info.technology = DT_RASPRINTER;
    info.dpiX = 600;
    info.dpiY = 600;
    info.width = 5100;
    info.height = 6600;
    info.widthMm = 216;
    info.heightMm = 279;
    // A4 is 210 mm wide, and 210 / 25.4 * 600 is 4960.6, so 4961 pixels. Paper of another size
    // keeps the values above, 5100 x 6600 pixels, which is 8.5 x 11 inches at 600 dots per inch.
    if (devMode.dmPaperSize == DMPAPER_A4) {
        info.width = 4961;
        info.height = 7016;
        info.widthMm = 210;
        info.heightMm = 297;
    }
    // The swap must come before the physical size is copied below, so that both turn together: A4
    // on its side is 7016 x 4961.
    if (devMode.dmOrientation == DMORIENT_LANDSCAPE) {
        std::swap(info.width, info.height);
        std::swap(info.widthMm, info.heightMm);
    }
    info.physicalWidth = info.width;
    info.physicalHeight = info.height;
    info.bitsPixel = 24;
    return info;
}

HDC addDc(const std::shared_ptr<DcObject>& dc) {
    resetState(*dc);
    return handleCast<HDC>(addObject(dc));
}

}  // namespace

HDC CreateCompatibleDC(HDC dc) {
    auto memory = std::make_shared<DcObject>();
    memory->type = DcType::Memory;
    // Only the device description is taken over, not the drawing state; a null handle leaves the
    // DeviceInfo defaults. A memory context made like a printer's therefore reports printer values
    // in GetDeviceCaps.
    if (dc) {
        const auto like = dcOrError(dc);
        if (!like) return nullptr;
        memory->device = like->device;
    }
    return addDc(memory);
}

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODE* devMode) {
    // Either name can ask for the screen, in upper or lower case. Other names, and two null ones,
    // make a printer context.
    const bool display = (driver && win32::equalNoCase(driver, "DISPLAY")) || (device && win32::equalNoCase(device, "DISPLAY"));
    auto dc = std::make_shared<DcObject>();
    if (display) {
        dc->type = DcType::Display;
        dc->surface = makeBitmap(dc->device.width, dc->device.height, 32);
        return addDc(dc);
    }
    dc->type = DcType::Printer;
    dc->devMode = devMode ? *devMode : gdi::defaultPrinterDevMode();
    // Paper size and orientation are read from the copy made above, so devMode has to be set
    // first.
    dc->device = printerInfo(dc->devMode);
    if (output) dc->output = output;
    return addDc(dc);
}

HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODE* devMode) {
    const HDC dc = CreateDC(driver, device, output, devMode);
    // Only a printer context is relabelled; a display one stays DcType::Display. GetDeviceCaps
    // goes by the technology, not by this type, so its answers stay those of a printer.
    if (const auto made = findDc(dc); made && made->type == DcType::Printer) made->type = DcType::Information;
    return dc;
}

BOOL DeleteDC(HDC dc) {
    const auto found = dcOrError(dc);
    if (!found || found->type == DcType::Window) {
        if (found) SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // The job is ended while the handle is still in the table, because AbortDoc is given the
    // handle and not the object.
    if (found->job) AbortDoc(dc);
    const HBITMAP owned = found->ownedBitmap;
    const bool removed = removeObject(dc);
    if (owned) {
        // The local pointer keeps the object alive after its removal from the table, so its state
        // can be reset before the bitmap is deleted.
        resetState(*found);
        DeleteObject(owned);
    }
    return removed ? TRUE : FALSE;
}

int SaveDC(HDC dc) {
    const auto found = dcOrError(dc);
    if (!found) return 0;
    found->saved.push_back(found->state);
    // The saved copy names the bitmap too and counts as one more hold, which RestoreDC later gives
    // back or passes on.
    holdBitmap(found->state.bitmap, 1);
    return static_cast<int>(found->saved.size());
}

BOOL RestoreDC(HDC dc, int savedDC) {
    const auto found = dcOrError(dc);
    if (!found) return FALSE;
    const int depth = static_cast<int>(found->saved.size());
    // A negative number counts back from the newest save: with three saved, -1 is level 3 and -3
    // is level 1, while -4 gives 0 and fails. A positive one is a number SaveDC returned.
    const int level = savedDC < 0 ? depth + savedDC + 1 : savedDC;
    if (level < 1 || level > depth || savedDC == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // States above the one restored are dropped with their hold on their bitmaps.
    while (static_cast<int>(found->saved.size()) > level) {
        holdBitmap(found->saved.back().bitmap, -1);
        found->saved.pop_back();
    }
    // Only the state being replaced gives up its hold. The hold of the saved one moves with it
    // into the current state, so none is added, and the restored level is used up.
    holdBitmap(found->state.bitmap, -1);
    found->state = std::move(found->saved.back());
    found->saved.pop_back();
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    const auto found = dcOrError(dc);
    const auto selected = findObject(object);
    if (!found || !selected) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    DcState& s = found->state;
    switch (selected->kind) {
    case Kind::Pen: {
        const HGDIOBJ previous = s.penHandle;
        // Pointer and handle must change together: the pointer shares ownership of the object, and
        // the handle is what the next SelectObject returns as the previous one.
        s.pen = std::static_pointer_cast<PenObject>(selected);
        s.penHandle = handleCast<HPEN>(object);
        return previous;
    }
    case Kind::Brush: {
        const HGDIOBJ previous = s.brushHandle;
        s.brush = std::static_pointer_cast<BrushObject>(selected);
        s.brushHandle = handleCast<HBRUSH>(object);
        return previous;
    }
    case Kind::Font: {
        const HGDIOBJ previous = s.fontHandle;
        s.font = std::static_pointer_cast<FontObject>(selected);
        s.fontHandle = handleCast<HFONT>(object);
        return previous;
    }
    case Kind::Bitmap: {
        if (found->type != DcType::Memory) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        const HGDIOBJ previous = s.bitmapHandle;
        if (!selectBitmap(*found, handleCast<HBITMAP>(object), std::static_pointer_cast<BitmapObject>(selected))) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        return previous;
    }
    case Kind::Region: {
        const int kind = SelectClipRgn(dc, handleCast<HRGN>(object));
        // For a region the result is the kind of the clip region cast to a handle, not a previous
        // object, so a caller must not select it back or delete it.
        return kind == RGN_ERROR ? HGDI_ERROR : reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(kind));
    }
    default: SetLastError(ERROR_INVALID_HANDLE); return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    const auto found = dcOrError(dc);
    if (!found) return nullptr;
    switch (type) {
    case OBJ_PEN: return found->state.penHandle;
    case OBJ_BRUSH: return found->state.brushHandle;
    case OBJ_FONT: return found->state.fontHandle;
    case OBJ_BITMAP: return found->state.bitmapHandle;
    case OBJ_PAL: return found->state.paletteHandle;
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

int GetDeviceCaps(HDC dc, int index) {
    const auto found = dcOrError(dc);
    if (!found) return 0;
    const DeviceInfo& d = found->device;
    const bool printer = d.technology == DT_RASPRINTER;
    switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return d.technology;
    case HORZSIZE: return d.widthMm;
    case VERTSIZE: return d.heightMm;
    case HORZRES: return d.width;
    case VERTRES: return d.height;
    case BITSPIXEL: return d.bitsPixel;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;
    case NUMFONTS: return 0;
    case CURVECAPS: return 0x01FF;
    case LINECAPS: return 0x00FE;
    case POLYGONALCAPS: return 0x00FF;
    case TEXTCAPS: return 0x7E0F;
    case CLIPCAPS: return 1;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    case ASPECTX:
    case ASPECTY: return 36;
    // The diagonal of the two values above: the root of 36 * 36 + 36 * 36 is 50.9, rounded to 51.
    case ASPECTXY: return 51;
    case LOGPIXELSX: return d.dpiX;
    case LOGPIXELSY: return d.dpiY;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    // Paper measures are given for printers only and are 0 otherwise; the refresh rate and desktop
    // size below work the other way round.
    case PHYSICALWIDTH: return printer ? d.physicalWidth : 0;
    case PHYSICALHEIGHT: return printer ? d.physicalHeight : 0;
    case PHYSICALOFFSETX: return printer ? d.offsetX : 0;
    case PHYSICALOFFSETY: return printer ? d.offsetY : 0;
    case SCALINGFACTORX:
    case SCALINGFACTORY: return 0;
    case VREFRESH: return printer ? 0 : 60;
    case DESKTOPHORZRES: return printer ? 0 : 1280;
    case DESKTOPVERTRES: return printer ? 0 : 1024;
    default: return 0;
    }
}
