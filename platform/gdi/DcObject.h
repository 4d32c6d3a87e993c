#pragma once
// Inside the platform only: device contexts, their state and where they draw.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QPointF>
#include <QRegion>

#include "gdi/BitmapObject.h"
#include "gdi/Canvas.h"
#include "gdi/DeviceContext.h"
#include "gdi/Printing.h"

namespace gdi::detail {

struct DcState {
    int mapMode = MM_TEXT;
    POINT windowOrg;
    POINT viewportOrg;
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};

    HPEN penHandle = nullptr;
    std::shared_ptr<PenObject> pen;
    HBRUSH brushHandle = nullptr;
    std::shared_ptr<BrushObject> brush;
    HFONT fontHandle = nullptr;
    std::shared_ptr<FontObject> font;
    HBITMAP bitmapHandle = nullptr;
    std::shared_ptr<BitmapObject> bitmap;
    HPALETTE paletteHandle = nullptr;

    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    COLORREF dcBrushColour = RGB(255, 255, 255);
    COLORREF dcPenColour = RGB(0, 0, 0);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int polyFillMode = 1;  // ALTERNATE
    int stretchMode = BLACKONWHITE;
    int graphicsMode = GM_COMPATIBLE;
    UINT textAlign = 0;
    int charExtra = 0;
    POINT brushOrg;
    POINT position;

    bool hasClip = false;
    QRegion clip;  // device pixels
};

enum class DcType { Memory, Display, Window, Printer, Information };

struct DeviceInfo {
    int technology = DT_RASDISPLAY;
    int width = 1280;      // pixels
    int height = 1024;
    int dpiX = 96;
    int dpiY = 96;
    int widthMm = 339;
    int heightMm = 271;
    int physicalWidth = 0;
    int physicalHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
    int bitsPixel = 32;
};

class PrintJob;

struct DcObject : GdiObject {
    DcObject() : GdiObject(Kind::DC) {}
    ~DcObject() override;

    // Tells apart the pictures of device contexts whose handles the table gave out again.
    const std::uint64_t serial = newSerial();
    static std::uint64_t newSerial();

    DcType type = DcType::Memory;
    DcState state;
    std::vector<DcState> saved;
    DeviceInfo device;

    // Window device contexts: the top-level window's picture, where this window's device pixel (0, 0)
    // lies on it, and the device pixels this window may draw.
    HWND window = nullptr;
    std::shared_ptr<BitmapObject> surface;
    QPoint origin;
    // The size of the area the device context covers: the client area, or the whole window (GetWindowDC).
    QSize extent;
    QRegion visible;

    // A bitmap the device context made for itself and deletes with itself (page pictures).
    HBITMAP ownedBitmap = nullptr;

    // Printer device contexts.
    std::string output;
    DEVMODE devMode;
    std::shared_ptr<PrintJob> job;

    // The canvas of the current target with the clip of the state applied; null when nothing can be
    // drawn (a printer between pages).
    std::unique_ptr<Canvas> canvas() const;
    // Device pixels that can be drawn at all.
    QRegion deviceArea() const;
    QRegion effectiveClip() const;
    // The pixels of a raster target and where device pixel (0, 0) lies in them; false for a printer.
    bool rasterTarget(PixelBuffer& pixels, QPoint& origin) const;
    // Whether a device pixel lies in the clip, without building the clip region when it is one rectangle.
    bool inClip(const QPoint& p) const;
};

std::shared_ptr<DcObject> findDc(HDC dc);
// The same, setting ERROR_INVALID_HANDLE as the last error when the handle is no device context.
std::shared_ptr<DcObject> dcOrError(HDC dc);
// Sets a fresh state with the stock objects selected.
void resetState(DcObject& dc);
// Counts a device context's (or a saved state's) hold on a bitmap; stock bitmaps are not counted.
void holdBitmap(const std::shared_ptr<BitmapObject>& bitmap, int change);
// Selects a bitmap into a memory device context; false when it is selected elsewhere.
bool selectBitmap(DcObject& dc, HBITMAP handle, const std::shared_ptr<BitmapObject>& bitmap);

// A point of the state exchanged (answering the previous one when asked) or read, for the functions that
// set and get origins and positions; FALSE (and ERROR_INVALID_HANDLE) for a handle that is no device context.
BOOL exchangePoint(HDC dc, POINT DcState::*member, POINT value, LPPOINT previous, bool offset = false);
BOOL readPoint(HDC dc, POINT DcState::*member, LPPOINT out);

// Logical to device and back.
QPointF toDeviceF(const DcState& state, double x, double y);
QPoint toDevice(const DcState& state, int x, int y);
QPointF toLogicalF(const DcState& state, double x, double y);
QPoint toLogical(const DcState& state, int x, int y);
// Device pixels per logical unit (signed).
double scaleX(const DcState& state);
double scaleY(const DcState& state);
// The device rectangle of a logical one, normalised.
QRect deviceRect(const DcState& state, int left, int top, int right, int bottom);
// Rounds half away from zero.
int roundHalfAway(double v);

}  // namespace gdi::detail
