/*
 * Chooses an installed family for a LOGFONT, sizes a Qt font for the device and measures it.
 * deviceFont is the way in: it answers from a cache shared by all threads and calls makeDeviceFont
 * on a miss, which uses familyFor for the family and cellPerEm to turn a cell height into an em
 * size. decodeText separately turns narrow text into the Qt strings such fonts draw.
 */
#include "gdi/FontEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include <QFontMetrics>
#include <QFontMetricsF>

#include "gdi/QtApplication.h"
#include "win32/AsciiCase.h"
#include "win32/CodePage932.h"

namespace gdi::detail {

namespace {

constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kMono = "Liberation Mono";
constexpr const char* kGothic = "IPAGothic";

struct FaceMapping {
    const char* face;  // code page 932 bytes
    const char* family;
};

// Searched from the top without regard to case, and a match here overrides the character set and
// pitch.
constexpr FaceMapping kFaces[] = {
    {"Arial", kSans},
    {"MS Sans Serif", kSans},
    {"MS Shell Dlg", kSans},
    {"MS Shell Dlg 2", kSans},
    {"Microsoft Sans Serif", kSans},
    {"Tahoma", kSans},
    {"Helvetica", kSans},
    {"Times New Roman", kSerif},
    {"Times", kSerif},
    {"MS Serif", kSerif},
    {"Courier New", kMono},
    {"Courier", kMono},
    {"Terminal", kMono},
    {"Fixedsys", kMono},
    {"MS UI Gothic", kGothic},
    {"MS Gothic", kGothic},
    {"MS PGothic", kGothic},
    {"MS Mincho", kGothic},
    {"MS PMincho", kGothic},
    {"\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e", kGothic},          // ＭＳ ゴシック
    {"\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", kGothic},  // ＭＳ Ｐゴシック
    {"\x82\x6c\x82\x72 \x96\xbe\x92\xa9", kGothic},                          // ＭＳ 明朝
    {"\x82\x6c\x82\x72 \x82\x6f\x96\xbe\x92\xa9", kGothic},                  // ＭＳ Ｐ明朝
};

// Cell height (ascent + descent) per pixel of em, measured once per family.
double cellPerEm(const QString& family) {
    static std::mutex mutex;
    static std::map<QString, double> known;
    std::lock_guard lock(mutex);
    if (const auto it = known.find(family); it != known.end()) return it->second;
    QFont probe(family);
    // A large probe keeps the rounding of the metrics small against the ratio.
    probe.setPixelSize(1000);
    const QFontMetricsF metrics(probe);
    // The lower bound keeps the later division from failing or giving a huge em when a font
    // reports hardly any height.
    const double ratio = std::max(0.5, (metrics.ascent() + metrics.descent()) / 1000.0);
    known.emplace(family, ratio);
    return ratio;
}

}  // namespace

QString familyFor(const LOGFONT& logFont) {
    // One byte longer than the field and zeroed, so a name that fills all 32 bytes still ends.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, logFont.lfFaceName, LF_FACESIZE);
    for (const FaceMapping& m : kFaces)
        if (win32::equalNoCase(face, m.face)) return QString::fromLatin1(m.family);
    // Tested before pitch and family, so a fixed-pitch Shift-JIS font with an unknown face gets
    // the Gothic family, not the monospaced one.
    if (logFont.lfCharSet == SHIFTJIS_CHARSET) return QString::fromLatin1(kGothic);
    if ((logFont.lfPitchAndFamily & 0x03) == FIXED_PITCH || (logFont.lfPitchAndFamily & 0xF0) == FF_MODERN)
        return QString::fromLatin1(kMono);
    if ((logFont.lfPitchAndFamily & 0xF0) == FF_ROMAN) return QString::fromLatin1(kSerif);
    return QString::fromLatin1(kSans);
}

namespace {

DeviceFont makeDeviceFont(const LOGFONT& logFont, double xScale, double yScale, int dpiY);

// Fonts are asked for on every text call; making one (matching, metrics) costs far more than drawing.
struct FontKey {
    std::string logFont;
    double xScale;
    double yScale;
    int dpiY;
    bool operator<(const FontKey& o) const {
        return std::tie(logFont, xScale, yScale, dpiY) < std::tie(o.logFont, o.xScale, o.yScale, o.dpiY);
    }
};

}  // namespace

DeviceFont deviceFont(const LOGFONT& logFont, double xScale, double yScale, int dpiY) {
    static std::mutex mutex;
    static std::map<FontKey, DeviceFont> cache;
    constexpr std::size_t kCacheSize = 256;
    // The LOGFONT is compared byte by byte, so leftovers behind the face name's terminator cost an
    // extra entry but never give a wrong font. Scales lose their sign because only their size
    // affects the font.
    const FontKey key{std::string(reinterpret_cast<const char*>(&logFont), sizeof logFont), std::fabs(xScale),
                      std::fabs(yScale), dpiY};
    {
        std::lock_guard lock(mutex);
        if (const auto it = cache.find(key); it != cache.end()) return it->second;
    }
    // Made without the lock, so a slow font does not hold up other threads. Two threads may make
    // the same one; emplace keeps the first.
    DeviceFont made = makeDeviceFont(logFont, xScale, yScale, dpiY);
    std::lock_guard lock(mutex);
    // Emptying the whole cache is harmless to callers, since they hold copies.
    if (cache.size() >= kCacheSize) cache.clear();
    cache.emplace(key, made);
    return made;
}

namespace {

DeviceFont makeDeviceFont(const LOGFONT& logFont, double xScale, double yScale, int dpiY) {
    // Must precede the font metrics below, which need a running Qt application.
    ensureQt();
    const QString family = familyFor(logFont);
    int em = 0;
    const double height = std::fabs(static_cast<double>(logFont.lfHeight) * yScale);
    // A negative height is the em itself: -16 at scale 1.5 gives 24. A positive one is divided by
    // the cell ratio: 16 at scale 1 with ratio 1.25 gives 12.8, so 13. Zero means 9 points, 12
    // pixels at 96 dpi.
    if (logFont.lfHeight < 0) em = static_cast<int>(std::floor(height + 0.5));
    else if (logFont.lfHeight > 0) em = static_cast<int>(std::floor(std::floor(height + 0.5) / cellPerEm(family) + 0.5));
    else em = static_cast<int>(std::floor(9.0 * dpiY / 72.0 + 0.5));
    em = std::clamp(em, 1, 20000);

    DeviceFont result;
    result.em = em;
    QFont& font = result.font;
    font.setFamily(family);
    font.setPixelSize(em);
    // Zero and negative weights count as normal; others are held to the range Qt accepts.
    const int weight = logFont.lfWeight <= 0 ? FW_NORMAL : std::clamp<int>(logFont.lfWeight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    // The stretch is a percentage of the unstretched average width, so it is measured after size
    // and weight are set: 6 wanted against 8 natural gives 75.
    if (logFont.lfWidth != 0) {
        const QFontMetricsF natural(font);
        const double wanted = std::fabs(static_cast<double>(logFont.lfWidth) * xScale);
        if (natural.averageCharWidth() > 0)
            font.setStretch(std::clamp(static_cast<int>(std::floor(100.0 * wanted / natural.averageCharWidth() + 0.5)), 1, 4000));
    }
    // Measured last, so the widths include the stretch.
    const QFontMetrics metrics(font);
    result.ascent = metrics.ascent();
    result.descent = metrics.descent();
    result.externalLeading = std::max(0, metrics.leading());
    result.averageWidth = metrics.averageCharWidth();
    result.maxWidth = metrics.maxWidth();
    return result;
}

}  // namespace

// The count is in bytes, so a double-byte character takes two. A negative count gives an empty
// string, not a search for the terminator.
QString decodeText(const char* text, int count) {
    if (!text || count <= 0) return QString();
    const std::u16string wide = win32::cp932ToUtf16(std::string_view(text, static_cast<std::size_t>(count)));
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

}  // namespace gdi::detail
