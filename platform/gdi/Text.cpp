// Text output and measurement.

#include "gdi/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QFontMetricsF>

#include "gdi/Fonts.h"
#include "gdi/TextRendering.h"
#include "win32/CodePage.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

// Per-character advances in device pixels from per-byte logical ones (a two-byte character takes the sum
// of its bytes' entries). Empty when they do not match the text.
std::vector<double> advancesOf(const char* text, int count, const INT* dx, double xScale, double extra, const QString& decoded) {
    std::vector<double> advances;
    if (!dx) return advances;
    // Walks the bytes and not the decoded characters, because dx holds one entry per byte: with 5,
    // 5, 6, a lead byte, its trail byte and a single byte give 10 and 6 before scaling.
    for (int i = 0; i < count; ++i) {
        double a = dx[i];
        if (IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < count) a += dx[++i];
        advances.push_back(a * xScale + extra);
    }
    // drawText needs one advance for each UTF-16 unit; on a mismatch the whole set is dropped and
    // the caller falls back to the font's own widths.
    if (advances.size() != static_cast<std::size_t>(decoded.size())) advances.clear();
    return advances;
}

// Natural advances with the character extra added.
std::vector<double> naturalAdvances(const DeviceFont& font, const QString& text, double extra) {
    std::vector<double> advances;
    const QFontMetricsF metrics(font.font);
    // Each unit is measured on its own, so the sum can differ from the width of the whole string,
    // where the font may kern.
    for (const QChar c : text) advances.push_back(metrics.horizontalAdvance(c) + extra);
    return advances;
}

}  // namespace

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx) {
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    if (!text && count > 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const DcState& s = d->state();
    QRect clip;
    if (rect) clip = deviceRect(s, rect->left, rect->top, rect->right, rect->bottom);
    if (rect && (options & ETO_OPAQUE) && d->canvas) {
        Fill background;
        background.type = Fill::Type::Solid;
        background.colour = s.bkColour;
        d->canvas->fillRect(clip, background);
    }
    // Tested after the fill, so that a call without text still paints its rectangle; the current
    // position stays put.
    if (count == 0) return TRUE;
    // The count goes on as an int, so a larger one is capped here before it could turn negative.
    const int n = static_cast<int>(std::min<UINT>(count, 0x7FFFFFFF));
    const DeviceFont font = selectedFont(*d->dc);
    const QString decoded = decodeText(text, n);
    const double extra = characterExtra(*d->dc);
    std::vector<double> advances = advancesOf(text, n, dx, std::fabs(scaleX(s)), extra, decoded);
    // With no usable dx and no extra the list stays empty, and drawText then measures and draws
    // the run as a whole.
    if (advances.empty() && extra != 0) advances = naturalAdvances(font, decoded, extra);

    const bool updateCp = (s.textAlign & TA_UPDATECP) != 0;
    const POINT at = updateCp ? s.position : POINT{x, y};
    TextPlacement placement;
    placement.reference = toDeviceF(s, at.x, at.y);
    placement.align = s.textAlign;
    placement.angle = selectedAngle(*d->dc);
    placement.opaqueCell = s.bkMode == OPAQUE && !(options & ETO_OPAQUE);
    placement.background = s.bkColour;
    if (rect && (options & ETO_CLIPPED)) placement.clip = clip;
    const double width = drawText(*d, font, decoded, advances, placement);
    if (updateCp) {
        // The signed scale makes the position follow the text on the device: a width of 100 pixels
        // is 50 units at scale 2, but -50 at scale -2, where x runs leftwards.
        const int logicalWidth = roundHalfAway(width / scaleX(s));
        // Centred text leaves the current position where it was.
        if ((s.textAlign & TA_CENTER) != TA_CENTER)
            d->state().position.x += (s.textAlign & TA_RIGHT) ? -logicalWidth : logicalWidth;
    }
    return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) {
    // Must come before the cast, which would turn -1 into 4294967295.
    if (count < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ExtTextOut(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int count, LPSIZE size) {
    const auto found = findDc(dc);
    if (!found || !size || count < 0 || (!text && count > 0)) {
        SetLastError(found ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const DeviceFont font = selectedFont(*found);
    const QString decoded = decodeText(text, count);
    const double width = textWidth(font, decoded, characterExtra(*found));
    // Absolute scales keep the size positive when an axis is mirrored: 40 pixels at scale -2 give
    // 20 units.
    size->cx = roundHalfAway(width / std::fabs(scaleX(found->state)));
    size->cy = roundHalfAway(font.height() / std::fabs(scaleY(found->state)));
    return TRUE;
}

BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, LPSIZE size) { return GetTextExtentPoint32(dc, text, count, size); }

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    const auto found = findDc(dc);
    if (!found || !metrics) {
        SetLastError(found ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const DeviceFont font = selectedFont(*found);
    // Without a selected font an empty LOGFONT is used, as in selectedFont, so the fields copied
    // below belong to the font measured.
    const LOGFONT logFont = found->state.font ? found->state.font->logFont : LOGFONT{};
    const double sx = std::fabs(scaleX(found->state));
    const double sy = std::fabs(scaleY(found->state));
    const auto across = [&](double v) { return roundHalfAway(v / sx); };
    const auto down = [&](double v) { return roundHalfAway(v / sy); };
    *metrics = TEXTMETRIC{};
    metrics->tmAscent = down(font.ascent);
    metrics->tmDescent = down(font.descent);
    // Summed from the rounded parts and not rounded afresh, so that height equals ascent plus
    // descent: 11 and 3 pixels at scale 2 give 6 + 2 = 8, where 14 / 2 would give 7.
    metrics->tmHeight = metrics->tmAscent + metrics->tmDescent;
    metrics->tmInternalLeading = std::max(0, down(font.height() - font.em));
    metrics->tmExternalLeading = down(font.externalLeading);
    metrics->tmAveCharWidth = across(font.averageWidth);
    metrics->tmMaxCharWidth = across(font.maxWidth);
    metrics->tmWeight = logFont.lfWeight <= 0 ? FW_NORMAL : logFont.lfWeight;
    metrics->tmDigitizedAspectX = found->device.dpiX;
    metrics->tmDigitizedAspectY = found->device.dpiY;
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFF;
    metrics->tmDefaultChar = 0x1F;
    metrics->tmBreakChar = 0x20;
    metrics->tmItalic = logFont.lfItalic;
    metrics->tmUnderlined = logFont.lfUnderline;
    metrics->tmStruckOut = logFont.lfStrikeOut;
    metrics->tmCharSet = logFont.lfCharSet;
    // TMPF_FIXED_PITCH set means a variable pitch, as on Windows.
    const bool fixed = QFontMetricsF(font.font).horizontalAdvance(QLatin1Char('i')) ==
                       QFontMetricsF(font.font).horizontalAdvance(QLatin1Char('W'));
    // Only the family bits are kept from the request; the pitch bit comes from the measured widths
    // above.
    metrics->tmPitchAndFamily =
        static_cast<BYTE>((logFont.lfPitchAndFamily & 0xF0) | TMPF_TRUETYPE | TMPF_VECTOR | (fixed ? 0 : TMPF_FIXED_PITCH));
    return TRUE;
}

int GetTextFace(HDC dc, int count, LPSTR faceName) {
    const auto found = findDc(dc);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    const char* face = found->state.font ? found->state.font->logFont.lfFaceName : "";
    // Bounded, so that a name filling the whole array without a terminator is not read past its
    // end.
    const int length = static_cast<int>(strnlen(face, LF_FACESIZE));
    // A null buffer asks for the room needed, terminator included: "Arial" gives 6.
    if (!faceName) return length + 1;
    if (count <= 0) return 0;
    // Leaves room for the terminator, which the result does not count: "Arial" with a count of 4
    // copies "Ari" and returns 3.
    const int copied = std::min(length, count - 1);
    std::memcpy(faceName, face, static_cast<std::size_t>(copied));
    faceName[copied] = '\0';
    return copied;
}

BOOL GetCharWidth32(HDC dc, UINT first, UINT last, INT* widths) {
    const auto found = findDc(dc);
    // Codes are single bytes, hence the limit of 0xFF; widths must have room for last - first + 1
    // entries.
    if (!found || !widths || last < first || last > 0xFF) {
        SetLastError(found ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const DeviceFont font = selectedFont(*found);
    const QFontMetricsF metrics(font.font);
    const double sx = std::fabs(scaleX(found->state));
    for (UINT c = first; c <= last; ++c) {
        const char byte = static_cast<char>(c);
        widths[c - first] = roundHalfAway(metrics.horizontalAdvance(decodeText(&byte, 1)) / sx);
    }
    return TRUE;
}
