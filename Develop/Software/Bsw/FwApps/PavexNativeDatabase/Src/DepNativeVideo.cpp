#include "DepNativeVideo.h"

#include <algorithm>

#include "RuleParameters.h"
#include "VideoLevelRounding.h"

namespace {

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
        for (long index = kAmplificationYCbCr; index <= kInternalB; ++index) {
            par.SetNumber(index, par.Number(index).Default());
        }
        par.SetNumber(kOffset, par.Number(kOffset).Default());
        par.SetEnum(kResolutionClipping, 0);
        return;
    }

    // A step that writes a shown level sets its flag, and a later step leaves that level alone.
    Flags flags;
    if (Changed(kAmplificationYCbCr, kAnyChange)) OverallChanged(par, flags);
    if (Changed(kChromaAmplification, kAnyChange)) ChromaChanged(par, flags);
    YCbCrLevelsChanged(par, flags);
    if (Changed(kAmplificationRgb, kAnyChange)) RgbChanged(par, flags);
    RgbLevelsChanged(par, flags);
}

void DepNativeVideo::OverallChanged(const RuleParameters& par, Flags& flags) const {
    double a = par.NumberVal(kAmplificationYCbCr);
    const double c = par.NumberVal(kChromaAmplification);
    const double iY = par.NumberVal(kInternalY);
    const double iCb = par.NumberVal(kInternalCb);
    const double iCr = par.NumberVal(kInternalCr);
    if (a > 0) {
        double forY = a, forCb = a, forCr = a;
        if (a * iY > kLevelLimit) forY = round3(kLevelLimit / iY);
        if (a * (iCb * c) > kLevelLimit) forCb = round3(kLevelLimit / (c * iCb));
        if (a * (iCr * c) > kLevelLimit) forCr = round3(kLevelLimit / (c * iCr));
        a = std::min({forY, forCb, forCr});
        par.SetNumber(kAmplificationYCbCr, a);
    }
    par.SetNumber(kYLevel, round1(a * iY));
    par.SetNumber(kCbLevel, round1(a * (iCb * c)));
    par.SetNumber(kCrLevel, round1(a * (iCr * c)));
    flags.y = flags.cb = flags.cr = true;
}

void DepNativeVideo::ChromaChanged(const RuleParameters& par, Flags& flags) const {
    const double a = par.NumberVal(kAmplificationYCbCr);
    double c = par.NumberVal(kChromaAmplification);
    const double iCb = par.NumberVal(kInternalCb);
    const double iCr = par.NumberVal(kInternalCr);
    if (c > 0) {
        double forCb = c, forCr = c;
        if (a * (iCb * c) > kLevelLimit) forCb = round3(kLevelLimit / (a * iCb));
        if (a * (iCr * c) > kLevelLimit) forCr = round3(kLevelLimit / (a * iCr));
        c = std::min(forCb, forCr);
        par.SetNumber(kChromaAmplification, c);
    }
    par.SetNumber(kCbLevel, round1(a * (iCb * c)));
    par.SetNumber(kCrLevel, round1(a * (iCr * c)));
    flags.cb = flags.cr = true;
}

void DepNativeVideo::RgbChanged(const RuleParameters& par, Flags& flags) const {
    double b = par.NumberVal(kAmplificationRgb);
    const double iR = par.NumberVal(kInternalR);
    const double iG = par.NumberVal(kInternalG);
    const double iB = par.NumberVal(kInternalB);
    if (b > 0) {
        double forR = b, forG = b, forB = b;
        if (b * iR > kLevelLimit) forR = round3(kLevelLimit / iR);
        if (b * iG > kLevelLimit) forG = round3(kLevelLimit / iG);
        if (b * iB > kLevelLimit) forB = round3(kLevelLimit / iB);
        b = std::min({forR, forG, forB});
        par.SetNumber(kAmplificationRgb, b);
    }
    par.SetNumber(kRLevel, round1(iR * b));
    par.SetNumber(kGLevel, round1(iG * b));
    par.SetNumber(kBLevel, round1(iB * b));
    flags.r = flags.g = flags.bl = true;
}

void DepNativeVideo::YCbCrLevelsChanged(const RuleParameters& par, const Flags& flags) const {
    const double a = par.NumberVal(kAmplificationYCbCr);
    const double c = par.NumberVal(kChromaAmplification);
    // A zero amplification would make the internal level infinite or undefined: the levels then stay.
    if (Changed(kYLevel, kAnyChange) && !flags.y && a > 0) {
        double s = par.NumberVal(kYLevel) / a;
        if (a * s > kLevelLimit) s = kLevelLimit / a;
        par.SetNumber(kInternalY, s);
        par.SetNumber(kYLevel, round1(s * a));
    }
    const LevelPair chroma[] = {{kCbLevel, kInternalCb, flags.cb}, {kCrLevel, kInternalCr, flags.cr}};
    for (const LevelPair& level : chroma) {
        if (!Changed(level.shown, kAnyChange) || level.written || a <= 0 || c <= 0) continue;
        double s = par.NumberVal(level.shown) / (a * c);
        if (a * c * s > kLevelLimit) s = kLevelLimit / (a * c);
        par.SetNumber(level.internal, s);
        par.SetNumber(level.shown, round1(a * (s * c)));
    }
}

void DepNativeVideo::RgbLevelsChanged(const RuleParameters& par, const Flags& flags) const {
    const double b = par.NumberVal(kAmplificationRgb);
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
