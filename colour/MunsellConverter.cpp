// The search of the renotation table. Table values are integers (chroma x 100, hue codes); the inverse
// interpolation works in those units.

#include "MunsellConverter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using tintoric::tables::kMunsellLevelCount;
using tintoric::tables::kMunsellPageCount;
using tintoric::tables::munsellLevels;
using tintoric::tables::munsellLightness;

namespace {

constexpr int kHueTurn = 18000;  // 360 degrees in hue-code units
constexpr int kHueOffset = 10000;
constexpr int kHuePerPage = 450;    // 9 degrees
constexpr int kNeutralChroma = 10;  // C*ab below 0.1 is grey
constexpr int kMaxMoves = 8;
constexpr int kMaxWalk = 3 * kMunsellPageCount;
constexpr int kMissesEndingRows = 4;
constexpr double kInsideTolerance = 1e-9;  // rounding of the solution on a cell edge

// Codes of a cell evaluation. Negative codes carry the move towards the sample in their last two digits:
// units 1 page up, 2 page down; tens 1 row up, 2 row down.
constexpr int kInside = 1;
constexpr int kPageUp = -1;
constexpr int kPageDown = -2;
constexpr int kRowUp = -10;
constexpr int kRowDown = -20;
constexpr int kMissingLowerLeft = -101;
constexpr int kMissingLowerRight = -202;
constexpr int kMissingUpper = -320;
constexpr int kNotIncreasing = -420;
constexpr int kNegativeDiscriminant = -520;
constexpr int kDegenerate = -620;
constexpr int kZeroDenominator = -720;
constexpr int kNotBetter = -800;

int wrapPage(int page) { return ((page % kMunsellPageCount) + kMunsellPageCount) % kMunsellPageCount; }

bool fitsShort(long value) { return value >= -32768 && value <= 32767; }

}  // namespace

bool MunsellConverter::convert(const double LCh[3], double HVC[3]) {
    HVC[0] = HVC[1] = HVC[2] = 0.0;
    double value = 0.0;
    if (!setSample(LCh) || !setValue(value))
        return false;
    if (m_sampleChroma < kNeutralChroma) {
        HVC[1] = value;
        return true;
    }

    m_found = m_haveBest = false;
    initialGuess();
    if (!m_found) {
        int code = evaluateCell(m_row, m_page);
        for (int moves = 0; code < 0 && moves < kMaxMoves; ++moves) {
            const int digits = std::abs(code) % 100;
            const int units = digits % 10;
            const int tens = digits / 10;
            if (units == 0 && tens == 0)
                break;
            m_page = static_cast<short>(m_page + (units == 1 ? 1 : units == 2 ? -1 : 0));
            m_row = static_cast<short>(m_row + (tens == 1 ? 1 : tens == 2 ? -1 : 0));
            code = evaluateCell(m_row, m_page);
        }
    }
    if (!m_found) {
        // The nine cells around the last one, page by page.
        const int row0 = m_row;
        const int page0 = m_page;
        for (int page = page0 - 1; page <= page0 + 1 && !m_found; ++page)
            for (int row = row0 - 1; row <= row0 + 1 && !m_found; ++row)
                evaluateCell(row, page);
    }
    if (!m_found)
        return false;

    double hue = m_bestPage / 4.0;
    if (hue <= 0.0)
        hue += 10.0;
    else if (hue > 10.0)
        hue -= 10.0;
    HVC[0] = hue;
    HVC[1] = value;
    HVC[2] = m_bestRow < 4.0 ? m_bestRow : 2.0 * m_bestRow - 4.0;
    return true;
}

bool MunsellConverter::setSample(const double LCh[3]) {
    if (!std::isfinite(LCh[0]) || !std::isfinite(LCh[1]) || !std::isfinite(LCh[2]))
        return false;
    if (std::fabs(LCh[0]) > 300.0 || std::fabs(LCh[1]) > 300.0 || std::fabs(LCh[2]) > 1e6)
        return false;
    const long lightness = std::lround(LCh[0] * 100.0);
    const long chroma = std::lround(LCh[1] * 100.0);
    const long hue = ((std::lround(LCh[2] * 50.0) + 2 * kHueTurn) % kHueTurn + kHueTurn) % kHueTurn + kHueOffset;
    if (!fitsShort(lightness) || !fitsShort(chroma))
        return false;
    m_sampleLightness = static_cast<short>(lightness);
    m_sampleChroma = static_cast<short>(chroma);
    m_sampleHue = static_cast<short>(hue);
    return true;
}

bool MunsellConverter::setValue(double& value) {
    const int b = m_sampleLightness;
    int i = 2;
    while (i < kMunsellLevelCount && b >= munsellLightness[i])
        ++i;
    const double x = static_cast<double>(b - munsellLightness[i - 1]) / (munsellLightness[i] - munsellLightness[i - 1]);
    // Levels 1..4 are the values 0.2 .. 0.8, levels 5..13 the values 1 .. 9.
    value = i - 1 < 5 ? 0.2 * (x + i - 1) : x + i - 5;
    if (value <= 0.0)
        return false;
    m_f = static_cast<int>(x * 10000.0);
    const auto& lower = munsellLevels[i - 2];
    const auto& upper = munsellLevels[i - 1];
    m_lowerHue = lower.hue;
    m_lowerChroma = lower.chroma;
    m_lowerRows = lower.rowCount;
    m_upperHue = upper.hue;
    m_upperChroma = upper.chroma;
    m_upperRows = upper.rowCount;
    m_rows = std::min(m_lowerRows, m_upperRows);
    return true;
}

// The hue code of a page of one level, continued by a full turn beyond the 40 pages; an entry <= 0 is
// passed on as the level's mark of a page without a colour.
int MunsellConverter::hueEntry(const short (*hue)[kMunsellPageCount], int rowCount, int row, int page) const {
    if (row < 0 || row > rowCount)
        return -1;
    int entry = hue[row][wrapPage(page)];
    if (entry <= 0)
        return entry;
    const int turns = page >= 0 ? page / kMunsellPageCount : -((kMunsellPageCount - 1 - page) / kMunsellPageCount);
    if (turns > 0)
        entry = std::min(entry + turns * kHueTurn, 32767);
    else if (turns < 0)
        entry = std::max(entry + turns * kHueTurn, 1);
    return entry;
}

MunsellConverter::Point MunsellConverter::lowerPoint(int row, int page) const {
    Point p;
    const int hue = hueEntry(m_lowerHue, m_lowerRows, row, page);
    if (hue <= 0)
        return p;
    p.present = true;
    p.hue = hue;
    p.chroma = row == 0 ? 0 : m_lowerChroma[row][wrapPage(page)];
    return p;
}

MunsellConverter::Point MunsellConverter::point(int row, int page) const {
    Point p;
    if (row > m_rows)
        return p;
    const int lowerHue = hueEntry(m_lowerHue, m_lowerRows, row, page);
    const int upperHue = hueEntry(m_upperHue, m_upperRows, row, page);
    if (lowerHue <= 0 || upperHue <= 0)
        return p;
    const long long lowerChroma = row == 0 ? 0 : m_lowerChroma[row][wrapPage(page)];
    const long long upperChroma = row == 0 ? 0 : m_upperChroma[row][wrapPage(page)];
    p.present = true;
    p.hue = lowerHue + (static_cast<long long>(upperHue) - lowerHue) * m_f / 10000;
    p.chroma = lowerChroma + (upperChroma - lowerChroma) * m_f / 10000;
    return p;
}

// Moves page to the last page of the row (on the lower level) whose hue is not above the sample's.
bool MunsellConverter::walkPage(int row, int& page) const {
    int steps = 0;
    for (;; ++steps) {
        if (steps > kMaxWalk)
            return false;
        const int entry = hueEntry(m_lowerHue, m_lowerRows, row, page);
        if (entry <= 0)
            page += std::max(1, -entry);
        else if (entry < m_sampleHue)
            ++page;
        else
            break;
    }
    for (;; ++steps) {
        if (steps > 2 * kMaxWalk)
            return false;
        const int entry = hueEntry(m_lowerHue, m_lowerRows, row, page);
        if (entry <= 0 || entry > m_sampleHue)
            --page;
        else
            return true;
    }
}

void MunsellConverter::initialGuess() {
    int page = (m_sampleHue - kHueOffset) / kHuePerPage;
    if (!walkPage(0, page))
        page = (m_sampleHue - kHueOffset) / kHuePerPage;
    int reached = 0;
    while (reached < m_lowerRows) {
        const Point next = lowerPoint(reached + 1, page);
        if (!next.present || next.chroma > m_sampleChroma)
            break;
        ++reached;
    }
    m_row = static_cast<short>(reached);
    m_page = static_cast<short>(page);

    int misses = 0;
    for (int row = std::max(0, reached - 2); row <= m_lowerRows; ++row) {
        int rowPage = page;
        const Point p = walkPage(row, rowPage) ? lowerPoint(row, rowPage) : Point{};
        // A row whose colours stop short of the sample's hue has no page that brackets it: the walk has
        // passed over pages without colours to a hue far away.
        const bool bracketed = p.present && lowerPoint(row, rowPage + 1).present;
        if (!bracketed || p.chroma > m_sampleChroma) {
            if (++misses == kMissesEndingRows)
                break;
            continue;
        }
        misses = 0;
        m_row = static_cast<short>(row);
        m_page = static_cast<short>(rowPage);
        const Point exact = point(row, rowPage);
        if (exact.present && exact.chroma == m_sampleChroma && exact.hue == m_sampleHue) {
            remember(row, rowPage, 0.0, 0.0);
            m_found = true;
            return;
        }
    }
}

int MunsellConverter::evaluateCell(int row, int page) {
    if (row < 0)
        return kRowUp;
    if (row > m_rows - 1)
        return kRowDown;
    Point corners[4] = {point(row, page), point(row, page + 1), point(row + 1, page), point(row + 1, page + 1)};
    Point& lowerLeft = corners[0];
    Point& lowerRight = corners[1];
    Point& upperLeft = corners[2];
    Point& upperRight = corners[3];
    if (!lowerLeft.present)
        return kMissingLowerLeft;
    if (!lowerRight.present)
        return kMissingLowerRight;
    // A cell at the edge of the colours of a row is completed as a parallelogram.
    if (!upperLeft.present && !upperRight.present)
        return kMissingUpper;
    if (!upperLeft.present)
        upperLeft = {true, lowerLeft.chroma + upperRight.chroma - lowerRight.chroma,
                     lowerLeft.hue + upperRight.hue - lowerRight.hue};
    if (!upperRight.present)
        upperRight = {true, lowerRight.chroma + upperLeft.chroma - lowerLeft.chroma,
                      lowerRight.hue + upperLeft.hue - lowerLeft.hue};
    if (lowerRight.hue <= lowerLeft.hue || upperRight.hue <= upperLeft.hue || upperLeft.chroma <= lowerLeft.chroma ||
        upperRight.chroma <= lowerRight.chroma)
        return kNotIncreasing;

    double s = 0.0;
    double t = 0.0;
    const int failure = solveCell(corners, s, t);
    if (failure != 0)
        return failure;

    int code = 0;
    if (t < -kInsideTolerance)
        code = kPageDown;
    else if (t > 1.0 + kInsideTolerance)
        code = kPageUp;
    if (s > 1.0 + kInsideTolerance)
        code += kRowUp;
    else if (s < -kInsideTolerance)
        code += kRowDown;
    if (code == 0) {
        remember(row, page, std::clamp(s, 0.0, 1.0), std::clamp(t, 0.0, 1.0));
        m_found = true;
        return kInside;
    }
    const double distance = (s - 0.5) * (s - 0.5) + (t - 0.5) * (t - 0.5);
    if (!m_haveBest || distance < m_bestDistance) {
        remember(row, page, s, t);
        m_bestDistance = distance;
        return code;
    }
    return code + kNotBetter;
}

// Solves lowerLeft + s B + t C + s t D = sample for (s, t), s along the chroma rows and t along the hue
// pages; 0 when solved, else the failure code.
int MunsellConverter::solveCell(const Point corners[4], double& s, double& t) const {
    auto cross = [](double ax, double ay, double bx, double by) { return ax * by - ay * bx; };
    const double ax = static_cast<double>(corners[0].chroma), ay = static_cast<double>(corners[0].hue);
    const double bx = corners[2].chroma - ax, by = corners[2].hue - ay;  // along the rows
    const double cx = corners[1].chroma - ax, cy = corners[1].hue - ay;  // along the pages
    const double dx = ax - corners[1].chroma - corners[2].chroma + corners[3].chroma;
    const double dy = ay - corners[1].hue - corners[2].hue + corners[3].hue;
    const double ex = m_sampleChroma - ax, ey = m_sampleHue - ay;

    // (E - t C) x (B + t D) = 0 gives a t^2 + b t + c = 0.
    const double a = -cross(cx, cy, dx, dy);
    const double b = cross(ex, ey, dx, dy) - cross(cx, cy, bx, by);
    const double c = cross(ex, ey, bx, by);

    double roots[2];
    int rootCount = 0;
    if (std::fabs(a) <= 1e-12 * std::max({std::fabs(b), std::fabs(c), 1.0})) {
        if (b == 0.0)
            return kDegenerate;
        roots[rootCount++] = -c / b;
    } else {
        const double discriminant = b * b - 4.0 * a * c;
        if (discriminant < 0.0)
            return kNegativeDiscriminant;
        const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
        roots[rootCount++] = q / a;
        if (q != 0.0)
            roots[rootCount++] = c / q;
    }

    bool solved = false;
    double bestScore = 0.0;
    for (int i = 0; i < rootCount; ++i) {
        const double rt = roots[i];
        const double ux = bx + rt * dx, uy = by + rt * dy;
        const double denominator = ux * ux + uy * uy;
        if (denominator == 0.0)
            continue;
        const double rs = ((ex - rt * cx) * ux + (ey - rt * cy) * uy) / denominator;
        // Prefer the root inside the cell, else the one nearest its centre.
        const bool inside = rs >= -kInsideTolerance && rs <= 1.0 + kInsideTolerance && rt >= -kInsideTolerance &&
                            rt <= 1.0 + kInsideTolerance;
        const double score = inside ? -1.0 : (rs - 0.5) * (rs - 0.5) + (rt - 0.5) * (rt - 0.5);
        if (!solved || score < bestScore) {
            solved = true;
            bestScore = score;
            s = rs;
            t = rt;
        }
    }
    return solved ? 0 : kZeroDenominator;
}

void MunsellConverter::remember(int row, int page, double s, double t) {
    m_haveBest = true;
    m_bestRow = row + s;
    m_bestPage = page + t;
}
