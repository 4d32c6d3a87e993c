#pragma once
// Inside the grid library only: how one cell of a grid is drawn on a device context. The window's paint
// and the printed pages draw their cells here, so a cell looks the same on the screen and on paper.

#include <map>
#include <string>
#include <tuple>

#include "grid/CGXStyle.h"
#include "win32/GdiTypes.h"
#include "win32/Geometry.h"

class CGXGridWnd;

namespace grid::detail {

// Colours and sizes of the grid's own look, in unzoomed screen pixels.
constexpr COLORREF kGridLineColour = RGB(128, 128, 128);
constexpr COLORREF kHeaderFaceColour = RGB(212, 208, 200);
constexpr int kScreenDpi = 96;
// Texts keep this distance from the cell's sides.
constexpr int kTextInset = 2;
// The frame around the current cell.
constexpr int kCurrentCellFrame = 2;

// A cell whose control is registered as a check box, the kit's own or one derived from it.
bool isCheckBoxCell(const CGXGridWnd& grid, const CGXStyle& style);
// The style's alignment; without one, header cells are centred and numbers stand at the right.
DWORD horizontalAlignment(const CGXStyle& style, bool header);

// What the cell is at the moment it is drawn (only the window shows these).
struct CellState {
    bool selected = false;
    // The current cell is never highlighted; it is framed while the grid has the focus.
    bool current = false;
    bool framed = false;
};

// Draws cells on one device context. Sizes given in screen pixels are scaled by dotsPerInch / 96: the
// printer's resolution on paper, the zoom on the screen. Fonts and the pen are made once and deleted
// with the painter.
class CellPainter {
public:
    CellPainter(HDC dc, int dotsPerInchX, int dotsPerInchY);
    ~CellPainter();
    CellPainter(const CellPainter&) = delete;
    CellPainter& operator=(const CellPainter&) = delete;

    // The cell (a covered range's top left cell) in `rect`: interior, grid lines, borders of its style,
    // its text or check box, and the state's highlight and frame. `text` is what the cell shows.
    void drawCell(CGXGridWnd& grid, ROWCOL row, ROWCOL col, const CRect& rect, const CString& text, CellState state);
    // The width the cell needs to show the text whole (or its check box), at the painter's scale.
    int cellWidth(CGXGridWnd& grid, ROWCOL row, ROWCOL col, const CString& text);
    // A font for the cell font, at the painter's scale.
    HFONT font(const CGXFont& font);
    int scaledX(int screenPixels) const { return screenPixels * m_dpiX / kScreenDpi; }
    int scaledY(int screenPixels) const { return screenPixels * m_dpiY / kScreenDpi; }

private:
    HDC m_dc;
    int m_dpiX;
    int m_dpiY;
    HPEN m_linePen;
    std::map<std::tuple<std::string, LONG, LONG, BOOL>, HFONT> m_fonts;
};

}  // namespace grid::detail
