#include "framework/LabelFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "framework/DcGuards.h"
#include "framework/PlotArea.h"
#include "gdi/Fonts.h"
#include "gdi/Text.h"
#include "win32/CodePage.h"

namespace graphfw {
namespace {

thread_local CLabelSpace* t_space = nullptr;

bool overlap(const RECT& a, const RECT& b, int gap) {
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap;
}

// Rows of text are whole pixels; a text's drawn advance can be a fraction wider than its measured extent,
// so side by side texts keep a pixel between them.
bool crowds(const RECT& a, const RECT& b) {
    return a.left < b.right + 1 && b.left < a.right + 1 && a.top < b.bottom && b.top < a.bottom;
}

SIZE extentOf(HDC dc, const std::string& text) {
    SIZE size{};
    ::GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

// Where each character of a code-page text starts, and the end: a cut never splits a double-byte character.
std::vector<std::size_t> characterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        starts.push_back(i);
        if (::IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size()) ++i;
    }
    starts.push_back(text.size());
    return starts;
}

const char kEllipsis[] = "...";

}  // namespace

CLabelSpace::CLabelSpace(const RECT& picture) : m_picture(picture), m_outer(t_space) { t_space = this; }

CLabelSpace::~CLabelSpace() { t_space = m_outer; }

CLabelSpace* CLabelSpace::Current() { return t_space; }

bool CLabelSpace::IsFree(const RECT& box) const {
    // A text may reach past the picture by a quarter of its line's height: what is cut there is the space
    // above and below its letters.
    const LONG slack = std::min(box.right - box.left, box.bottom - box.top) / 4;
    if (box.left < m_picture.left - slack || box.top < m_picture.top - slack || box.right > m_picture.right + slack ||
        box.bottom > m_picture.bottom + slack)
        return false;
    return std::none_of(m_taken.begin(), m_taken.end(), [&box](const RECT& taken) { return crowds(box, taken); });
}

bool CLabelSpace::Claim(const RECT& box) {
    if (!IsFree(box)) return false;
    m_taken.push_back(box);
    return true;
}

int ThinningStep(const std::vector<TickLabel>& labels, int gap, bool distinct) {
    int largest = 0;
    for (const TickLabel& label : labels) largest = std::max(largest, std::abs(label.index));
    std::vector<const TickLabel*> kept;
    int step = 1;
    for (int decade = 1;; decade *= 10) {
        for (const int factor : {1, 2, 5}) {
            step = decade * factor;
            kept.clear();
            for (const TickLabel& label : labels)
                if (label.index % step == 0) kept.push_back(&label);
            std::sort(kept.begin(), kept.end(), [](const TickLabel* a, const TickLabel* b) { return a->index < b->index; });
            bool apart = true;
            for (std::size_t i = 1; i < kept.size() && apart; ++i)
                apart = !overlap(kept[i - 1]->box, kept[i]->box, gap) && !(distinct && kept[i - 1]->text == kept[i]->text);
            if (apart && (!kept.empty() || step > largest)) return step;
            if (step > largest) return step;
        }
    }
}

RECT TextBox(HDC dc, int x, int y, const std::string& text, int escapement) {
    const SIZE size = extentOf(dc, text);
    const UINT align = ::GetTextAlign(dc);
    double u0 = 0;
    if ((align & TA_CENTER) == TA_CENTER) u0 = -size.cx / 2.0;
    else if (align & TA_RIGHT) u0 = -size.cx;
    TEXTMETRIC metrics{};
    ::GetTextMetrics(dc, &metrics);
    double v0 = 0;
    if ((align & TA_BASELINE) == TA_BASELINE) v0 = -metrics.tmAscent;
    else if (align & TA_BOTTOM) v0 = -size.cy;
    // The rows of the em square: the internal leading above the letters is left to overlap.
    const double leading = std::clamp<double>(metrics.tmInternalLeading, 0, size.cy);
    v0 += leading;
    const double height = size.cy - leading;
    // Tenths of a degree counter-clockwise, with device rows growing downwards.
    const double angle = escapement / 10.0 * 3.14159265358979323846 / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const double u : {u0, u0 + size.cx})
        for (const double v : {v0, v0 + height}) {
            const double px = x + u * c + v * s;
            const double py = y - u * s + v * c;
            left = std::min(left, px);
            right = std::max(right, px);
            top = std::min(top, py);
            bottom = std::max(bottom, py);
        }
    const auto pixel = [](double v) { return static_cast<LONG>(std::lround(v)); };
    return RECT{pixel(left), pixel(top), pixel(right), pixel(bottom)};
}

std::string FitText(HDC dc, const std::string& text, int room) {
    if (text.empty() || extentOf(dc, text).cx <= room) return text;
    const std::vector<std::size_t> starts = characterStarts(text);
    // The longest start of at least one character that fits with the ellipsis: the fit only gets worse as
    // the start grows, so halve the range of character counts.
    std::size_t low = 0;                  // fits (none is taken as fitting)
    std::size_t high = starts.size() - 1; // the whole text does not fit
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        if (extentOf(dc, text.substr(0, starts[middle]) + kEllipsis).cx <= room) low = middle;
        else high = middle;
    }
    if (low == 0) return {};
    return text.substr(0, starts[low]) + kEllipsis;
}

bool DrawLabel(HDC dc, int x, int y, const std::string& text, int escapement) {
    if (text.empty()) return false;
    if (CLabelSpace* space = CLabelSpace::Current()) {
        if (!space->Claim(TextBox(dc, x, y, text, escapement))) return false;
    }
    ::TextOut(dc, x, y, text.c_str(), static_cast<int>(text.size()));
    return true;
}

bool IsReadablePlot(const RECT& plot, const SIZE& minimum) {
    return plot.right - plot.left + 1 >= minimum.cx && plot.bottom - plot.top + 1 >= minimum.cy;
}

void DrawTooSmall(CDC* pDC, CPlotArea& plotArea, const RECT& picture, COLORREF textColor) {
    constexpr int kMargin = 2;
    const RECT frame{picture.left + kMargin, picture.top + kMargin, picture.right - 1 - kMargin,
                     picture.bottom - 1 - kMargin};
    if (frame.right <= frame.left || frame.bottom <= frame.top) return;
    plotArea.SetRect(&frame);
    plotArea.Draw(pDC);

    const HDC dc = pDC->m_hDC;
    LOGFONT font{};
    font.lfHeight = -pointsToPixels(pDC, 9);
    font.lfWeight = 400;
    font.lfOutPrecision = 8;
    font.lfPitchAndFamily = 16;
    std::strcpy(font.lfFaceName, "Arial");
    const SelectedObject selected(dc, ::CreateFontIndirect(&font));
    const BkModeScope bkMode(dc, TRANSPARENT);
    const TextColorScope color(dc, textColor);
    const TextAlignScope alignment(dc, TA_CENTER | TA_TOP);
    const std::string text = "too small";
    const SIZE size = extentOf(dc, text);
    if (size.cx > frame.right - frame.left - 2 * kMargin || size.cy > frame.bottom - frame.top - 2 * kMargin) return;
    DrawLabel(dc, (frame.left + frame.right + 1) / 2, (frame.top + frame.bottom + 1 - size.cy) / 2, text);
}

}  // namespace graphfw
