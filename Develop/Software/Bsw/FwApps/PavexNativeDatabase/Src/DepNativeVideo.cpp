/*
 * Keeps amplifications, internal levels and shown levels consistent in both directions. A changed
 * amplification is limited and then rewrites the shown levels from the internal ones; an edited
 * shown level is divided by its amplification to give a new internal level. YCbCr is handled
 * before RGB, and in each group amplifications come before levels. The flags passed between the
 * steps make the amplification win when it changes together with a level. A reset replaces all of
 * this and ends the calculation.
 */
#include "DepNativeVideo.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "RuleParameters.h"
#include "VideoLevelRounding.h"

namespace {

// The order must match kReferenceNames, and the reset walks from kAmplificationYCbCr to
// kInternalB, so an entry inserted between them is reset too.
enum Reference : long {
    kAdjustment = 0,
    kAmplificationYCbCr,  // A
    kChromaAmplification, // C
    kAmplificationRgb,    // B
    kYLevel,
    kCbLevel,
    kCrLevel,
    kRLevel,
    kGLevel,
    kBLevel,
    kInternalY,
    kInternalCb,
    kInternalCr,
    kInternalR,
    kInternalG,
    kInternalB,
    kReset,
    kOffset,
    kResolutionClipping,
    kReferenceCount
};

const char* const kReferenceNames[] = {
    "VideoAdjustment",       "VideoOverallAmplificationYcbCr", "VideoChromaAmplification",
    "VideoOverallAmplificationRGB", "VideoYLevel",            "VideoCbPbLevel",
    "VideoCrPrLevel",        "VideoRLevel",                    "VideoGLevel",
    "VideoBLevel",           "VideoInternalYLevel",            "VideoInternalCbPbLevel",
    "VideoInternalCrPrLevel", "VideoInternalRLevel",           "VideoInternalGLevel",
    "VideoInternalBLevel",   "VideoReset",                     "VideoOffset",
    "VideoResolutionClipping", "",
};
static_assert(std::size(kReferenceNames) == kReferenceCount + 1);

// No product of amplification and internal level may exceed this.
constexpr double kLevelLimit = 200.0;

// One level an amplification drives: the amplified level, and what the limit is divided by to find the
// amplification that reaches it.
struct Limited {
    double product;
    double divisor;
};

// Each level gives a candidate: the amplification itself, or, when its level passes the limit, the
// amplification that reaches the limit rounded to thousandths. The smallest candidate wins.
double limitedAmplification(double amplification, std::initializer_list<Limited> levels) {
    double smallest = std::numeric_limits<double>::infinity();
    for (const Limited& level : levels) {
        smallest = std::min(smallest, level.product > kLevelLimit ? round3(kLevelLimit / level.divisor) : amplification);
    }
    return smallest;
}

// A shown level, the internal level behind it, and whether an amplification step already wrote it.
struct LevelPair {
    long shown;
    long internal;
    bool written;
};

}  // namespace

void DepNativeVideo::GetReferenceMap(long* count, const char* const** names) {
    *count = kReferenceCount;
    *names = kReferenceNames;
}

void DepNativeVideo::Calculate() {
    const RuleParameters par(m_refMap, m_transaction);

    if (Changed(kReset, kAnyChange) && par.EnumVal(kReset) == 1) {
        par.Enum(kReset).SetVal(1);  // written again even though it holds 1
        // Covers the three amplifications and all shown and internal levels; the adjustment switch
        // is left as it is.
        for (long index = kAmplificationYCbCr; index <= kInternalB; ++index) {
            par.SetNumber(index, par.Number(index).Default());
        }
        par.SetNumber(kOffset, par.Number(kOffset).Default());
        par.SetEnum(kResolutionClipping, 0);
        // Leaving here keeps the coupling steps from recalculating the defaults just written.
        return;
    }

    // A step that writes a shown level sets its flag, and a later step leaves that level alone.
    Flags flags;
    // Overall runs before chroma because the chroma step reads the overall amplification after it
    // has been limited. If both changed, the chroma step writes Cb and Cr a second time.
    if (Changed(kAmplificationYCbCr, kAnyChange)) OverallChanged(par, flags);
    if (Changed(kChromaAmplification, kAnyChange)) ChromaChanged(par, flags);
    YCbCrLevelsChanged(par, flags);
    if (Changed(kAmplificationRgb, kAnyChange)) RgbChanged(par, flags);
    RgbLevelsChanged(par, flags);
}

// Scales Y by the overall amplification, and Cb and Cr by overall times chroma. Internal levels
// are only read here, so the rounding of the shown levels does not reach them.
void DepNativeVideo::OverallChanged(const RuleParameters& par, Flags& flags) const {
    double a = par.NumberVal(kAmplificationYCbCr);
    const double c = par.NumberVal(kChromaAmplification);
    const double iY = par.NumberVal(kInternalY);
    const double iCb = par.NumberVal(kInternalCb);
    const double iCr = par.NumberVal(kInternalCr);
    if (a > 0) {
        // With a = 3, c = 1, iY = 100 and both chroma levels at 50, only Y passes the limit (300).
        // Its candidate 200 / 100 = 2 is the smallest, so a becomes 2, Y shows 200 and the chroma
        // levels show 100.
        a = limitedAmplification(a, {{a * iY, iY}, {a * (iCb * c), c * iCb}, {a * (iCr * c), c * iCr}});
        par.SetNumber(kAmplificationYCbCr, a);
    }
    par.SetNumber(kYLevel, round1(a * iY));
    par.SetNumber(kCbLevel, round1(a * (iCb * c)));
    par.SetNumber(kCrLevel, round1(a * (iCr * c)));
    flags.y = flags.cb = flags.cr = true;
}

// Works like the overall step but searches for c while a stays fixed. Y does not depend on c, so
// it is neither written nor flagged, and an edit of it is still handled afterwards.
void DepNativeVideo::ChromaChanged(const RuleParameters& par, Flags& flags) const {
    const double a = par.NumberVal(kAmplificationYCbCr);
    double c = par.NumberVal(kChromaAmplification);
    const double iCb = par.NumberVal(kInternalCb);
    const double iCr = par.NumberVal(kInternalCr);
    if (c > 0) {
        // With a = 2, c = 3, iCb = 50 and iCr = 20 the products are 300 and 120; 200 / (2 * 50)
        // lowers c to 2, and the levels show 200 and 80.
        c = limitedAmplification(c, {{a * (iCb * c), a * iCb}, {a * (iCr * c), a * iCr}});
        par.SetNumber(kChromaAmplification, c);
    }
    par.SetNumber(kCbLevel, round1(a * (iCb * c)));
    par.SetNumber(kCrLevel, round1(a * (iCr * c)));
    flags.cb = flags.cr = true;
}

// One amplification drives all three colours, so the largest internal level decides. With b = 4
// and internal levels 80, 50 and 20, R would reach 320; b drops to 2.5 and the levels show 200,
// 125 and 50.
void DepNativeVideo::RgbChanged(const RuleParameters& par, Flags& flags) const {
    double b = par.NumberVal(kAmplificationRgb);
    const double iR = par.NumberVal(kInternalR);
    const double iG = par.NumberVal(kInternalG);
    const double iB = par.NumberVal(kInternalB);
    if (b > 0) {
        b = limitedAmplification(b, {{b * iR, iR}, {b * iG, iG}, {b * iB, iB}});
        par.SetNumber(kAmplificationRgb, b);
    }
    par.SetNumber(kRLevel, round1(iR * b));
    par.SetNumber(kGLevel, round1(iG * b));
    par.SetNumber(kBLevel, round1(iB * b));
    flags.r = flags.g = flags.bl = true;
}

// Turns edited shown levels back into internal ones while the amplifications stay fixed. Y needs
// only a above 0, the chroma levels need both a and c, so each level is checked for itself.
void DepNativeVideo::YCbCrLevelsChanged(const RuleParameters& par, const Flags& flags) const {
    const double a = par.NumberVal(kAmplificationYCbCr);
    const double c = par.NumberVal(kChromaAmplification);
    // A zero amplification would make the internal level infinite or undefined: the levels then stay.
    if (Changed(kYLevel, kAnyChange) && !flags.y && a > 0) {
        // With a = 2, an entered 150 gives the internal level 75. An entered 240 would give 120,
        // is held at 200 / 2 = 100, and the shown level returns to 200.
        double s = par.NumberVal(kYLevel) / a;
        if (a * s > kLevelLimit) s = kLevelLimit / a;
        par.SetNumber(kInternalY, s);
        par.SetNumber(kYLevel, round1(s * a));
    }
    const LevelPair chroma[] = {{kCbLevel, kInternalCb, flags.cb}, {kCrLevel, kInternalCr, flags.cr}};
    for (const LevelPair& level : chroma) {
        if (!Changed(level.shown, kAnyChange) || level.written || a <= 0 || c <= 0) continue;
        // Both amplifications act on a chroma level, so both are divided out: with a = 2 and c =
        // 2, a shown 100 gives 25.
        double s = par.NumberVal(level.shown) / (a * c);
        if (a * c * s > kLevelLimit) s = kLevelLimit / (a * c);
        par.SetNumber(level.internal, s);
        par.SetNumber(level.shown, round1(a * (s * c)));
    }
}

void DepNativeVideo::RgbLevelsChanged(const RuleParameters& par, const Flags& flags) const {
    const double b = par.NumberVal(kAmplificationRgb);
    // Every RGB level is divided by b, so one check covers all three.
    if (b <= 0) return;
    const LevelPair rgb[] = {{kRLevel, kInternalR, flags.r}, {kGLevel, kInternalG, flags.g},
                             {kBLevel, kInternalB, flags.bl}};
    for (const LevelPair& level : rgb) {
        if (!Changed(level.shown, kAnyChange) || level.written) continue;
        double s = par.NumberVal(level.shown) / b;
        if (b * s > kLevelLimit) s = kLevelLimit / b;
        par.SetNumber(level.internal, s);
        par.SetNumber(level.shown, round1(s * b));
    }
}
