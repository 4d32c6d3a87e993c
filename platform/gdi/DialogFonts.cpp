/*
 * Makes dialog fonts on demand, keeps them in a map that callers share under one lock, and
 * measures a font on a screen context to get its dialog base units.
 */
#include "gdi/DialogFonts.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "gdi/DeviceContext.h"
#include "gdi/Fonts.h"
#include "gdi/Painting.h"
#include "gdi/Text.h"
#include "win32/MulDiv.h"

namespace gdi {

namespace {

constexpr const char* kStandardFace = "MS Shell Dlg";
constexpr int kStandardPoints = 8;
constexpr int kPointsPerInch = 72;

}  // namespace

HFONT dialogFont(LPCSTR face, int points) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, int>, HFONT> made;
    const bool standard = !face || !*face;
    // Without a face the given size is ignored too: a null face with 12 points shares the entry of
    // 8 points.
    const std::pair<std::string, int> key{standard ? kStandardFace : face, standard || points <= 0 ? kStandardPoints : points};
    std::lock_guard lock(mutex);
    if (const auto it = made.find(key); it != made.end()) return it->second;
    const HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A negative height asks for the character height without internal leading: 8 points at 96
    // pixels per inch is 8 * 96 / 72, rounded to 11.
    const HFONT font = CreateFont(-MulDiv(key.second, pixelsPerInch, kPointsPerInch), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                  FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, key.first.c_str());
    made.emplace(key, font);
    return font;
}

SIZE dialogBaseUnits(HFONT font) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const HDC dc = GetDC(nullptr);
    SelectObject(dc, font);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    SIZE letters{};
    GetTextExtentPoint32(dc, kLetters, static_cast<int>(sizeof kLetters - 1), &letters);
    ReleaseDC(nullptr, dc);
    // Integer steps: letters 312 pixels wide give 312 / 26 = 12, then 13 / 2 = 6.
    return SIZE{(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

}  // namespace gdi
