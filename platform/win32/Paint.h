#pragma once
// What a window must repaint, and when it repaints. Each window keeps the bounding rectangle of its
// invalid area (client coordinates) and whether its background is to be erased. There is no screen that
// asks for paint: UpdateWindow and RedrawWindow with RDW_UPDATENOW send WM_PAINT to the window when it has
// an invalid area, then to every child with WS_VISIBLE that has one, parents before children. A window
// procedure validates in WM_PAINT (BeginPaint and EndPaint, or DefWindowProc); one that does not is
// validated after its WM_PAINT, so that it is not painted again for the same request.
//
// Invalidating a window invalidates the same area of its children too, unless the window has
// WS_CLIPCHILDREN (then its drawing leaves the children's pixels alone) or RDW_NOCHILDREN is given.
// A window's frame (win32/NonClient.h) is painted anew with WM_NCPAINT, sent before the window's WM_PAINT:
// the window's own after RedrawWindow with RDW_FRAME, a child's whenever its parent's invalid area reaches
// it. The drawing side (platform/gdi) fills in the hooks below when it is loaded.

#include "win32/GdiTypes.h"

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_NOCHILDREN = 0x0040;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_NOFRAME = 0x0800;

// A null rectangle stands for the whole client area.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
// The bounding rectangle of the invalid area; FALSE (and an empty rectangle) when there is none. Erasing
// is left to BeginPaint.
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
// The region counts by its bounding rectangle.
BOOL RedrawWindow(HWND hwnd, const RECT* update, HRGN region, UINT flags);

namespace win32 {

// How DefWindowProc paints, erases and colours when the drawing side is present; any hook left null
// falls back to doing nothing but validating.
struct PaintHooks {
    LRESULT (*paint)(HWND hwnd) = nullptr;
    LRESULT (*eraseBackground)(HWND hwnd, HDC dc) = nullptr;
    LRESULT (*controlColor)(HWND hwnd, UINT message, HDC dc, HWND control) = nullptr;
    BOOL (*regionBox)(HRGN region, LPRECT box) = nullptr;
    // The height of a line of text in the window's font (WM_GETFONT, else the default GUI font); controls
    // lay out their rows with it. 0 without the drawing side.
    int (*lineHeight)(HWND hwnd) = nullptr;
    // The width of the text on one line in the window's font, the same way; 0 without the drawing side.
    int (*textWidth)(HWND hwnd, LPCSTR text, int length) = nullptr;
    // Draws the window's frame (WM_NCPAINT).
    void (*paintFrame)(HWND hwnd) = nullptr;
    // The font of a dialog description (its face and size in points; the standard dialog font for an empty
    // face), kept for the program's life; and a font's dialog base units, as Windows takes them from it:
    // the average width of the letters A to Z and a to z (rounded up by half a pixel), and the height.
    HANDLE (*dialogFont)(LPCSTR face, int points) = nullptr;
    SIZE (*dialogBaseUnits)(HANDLE font) = nullptr;
    // An owner-drawn button's focus changed: its owner draws that change (WM_DRAWITEM with ODA_FOCUS).
    void (*drawButtonFocus)(HWND hwnd) = nullptr;
};
void setPaintHooks(const PaintHooks& hooks);
const PaintHooks& paintHooks();

// Without the drawing side a character of text counts this wide.
constexpr int kUnmeasuredCharWidth = 6;
// The text's width on one line in the window's font, through the textWidth hook; without the drawing
// side kUnmeasuredCharWidth a character.
int measureTextWidth(HWND hwnd, LPCSTR text, int length);
// Without the drawing side a line of text counts this high.
constexpr int kUnmeasuredLineHeight = 13;
// The height of a line in the window's font, through the lineHeight hook; without the drawing side
// kUnmeasuredLineHeight.
int measureLineHeight(HWND hwnd);

// Whether the window or a visible child of it has yet to paint what it was asked to (its client area or its
// frame); what lies inside a hidden or minimised window is not painted.
bool waitsForPaint(HWND hwnd);
// Whether the window is to erase its background before it paints, and clears that request.
bool takeEraseRequest(HWND hwnd);
// Sends WM_NCPAINT when the window's frame is to be painted, and clears that request.
void paintFrameIfDirty(HWND hwnd);
// The window paints the area of its client area now (BeginPaint). Without WS_CLIPCHILDREN its drawing covers
// the children there: a child that painted before it (UpdateWindow of the child alone) is to paint again.
void repaintChildrenUnder(HWND hwnd, const RECT& area);

}  // namespace win32
