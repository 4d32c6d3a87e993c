#pragma once
// How a graph keeps its texts readable at any size it is drawn: tick labels are thinned to every 2nd, 5th,
// 10th ... tick when they would run into each other, a text longer than its room is cut and ended with
// "...", a text that would cover one already drawn or reach outside the picture is left out, and the plot
// area stays large enough to read; below that the graph shows its frame and "too small" instead.

#include <string>
#include <vector>

#include "gdi/CDC.h"
#include "win32/WinTypes.h"

namespace graphfw {

class CPlotArea;

// The texts of one paint of a graph and the picture they must stay in. A paint opens one around its
// elements' drawing; the elements place every text through it. With none open, texts are drawn as they come.
class CLabelSpace {
public:
    explicit CLabelSpace(const RECT& picture);
    ~CLabelSpace();
    CLabelSpace(const CLabelSpace&) = delete;
    CLabelSpace& operator=(const CLabelSpace&) = delete;

    // The space open on this thread, or null.
    static CLabelSpace* Current();
    // Whether the box (right and bottom exclusive) lies inside the picture, clear of every box taken. The
    // box may reach a quarter of its line's height past the picture's edges.
    bool IsFree(const RECT& box) const;
    // Takes the box when it is free.
    bool Claim(const RECT& box);

private:
    RECT m_picture;
    std::vector<RECT> m_taken;
    CLabelSpace* m_outer;
};

// One tick's label: its steps from the axis' base (negative below it), where it is drawn and its box.
struct TickLabel {
    int index = 0;
    int x = 0;
    int y = 0;
    RECT box{};
    std::string text;
};

// The smallest of 1, 2, 5, 10, 20, 50 ... for which the labels whose index it divides keep `gap` pixels
// between each other and, with `distinct`, no two neighbours read alike (a scale's ticks finer than the
// digits it shows); the largest step tried leaves only the base's label, or none.
int ThinningStep(const std::vector<TickLabel>& labels, int gap, bool distinct = false);

// The box (right and bottom exclusive) of a text drawn at (x, y) with the DC's text alignment and the
// selected font turned by `escapement` tenths of a degree: its advance by the font's height less the
// internal leading above the letters.
RECT TextBox(HDC dc, int x, int y, const std::string& text, int escapement = 0);

// The text as it is when it fits `room` pixels along its line in the selected font; else cut to the
// longest start that fits with "..." after it; empty when not even one character does.
std::string FitText(HDC dc, const std::string& text, int room);

// Draws the text at (x, y) unless the open space refuses its box; answers whether it was drawn.
bool DrawLabel(HDC dc, int x, int y, const std::string& text, int escapement = 0);

// The smallest plot area, in pixels, whose curves can still be followed, and the smallest square plane
// whose points can still be told apart.
inline constexpr SIZE kReadablePlot{60, 40};
inline constexpr SIZE kReadablePlane{40, 40};
bool IsReadablePlot(const RECT& plot, const SIZE& minimum = kReadablePlot);

// Lays a graph out at level 0, 1, 2 ... up to `levels` - 1, each leaving out more of what surrounds the
// plot, and answers the first level whose plot area is readable, or -1. `layout`(level) places the
// elements and answers the plot rectangle (edges inclusive).
template <class Layout>
int FitLayout(int levels, Layout layout, const SIZE& minimum = kReadablePlot) {
    for (int level = 0; level < levels; ++level)
        if (IsReadablePlot(layout(level), minimum)) return level;
    return -1;
}

// What a graph too small for any layout shows: its plot area's frame over the picture, less a margin, and
// "too small" in it when that fits.
void DrawTooSmall(CDC* pDC, CPlotArea& plotArea, const RECT& picture, COLORREF textColor);

}  // namespace graphfw
