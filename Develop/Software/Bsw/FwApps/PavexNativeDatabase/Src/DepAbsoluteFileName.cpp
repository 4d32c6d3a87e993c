/*
 * When the selected file name changes, reads the file's video record and adapts the dependent
 * parameters to it. The frame rate comes first, then the loop length, the colour settings and the
 * HDMI/DVI choice. A file that is missing or cannot be read leaves all of these alone, yet the
 * load command is still set. The reader lives only inside the file branch, so it is released
 * before that command is written.
 */
#include "DepAbsoluteFileName.h"

#include <string>

#include "AvFileFormat.h"
#include "AvreloReader.h"
#include "MediaNames.h"
#include "RuleParameters.h"
#include "generator/PavexCommon.h"

namespace {

enum Reference : long {
    kAbsoluteFileName = 0,
    kTimingVideoFrameRate,
    kCommand,
    kInterfaceSettingsComponentColor,
    kVideoColor,
    kInterfaceSettingsHdmiDvi,
    kLoopFrame,
    kReferenceCount
};

// Indexed by Reference, so both lists must change together; the assertion below checks the count
// but not the order.
const char* const kReferenceNames[] = {
    "AbsoluteFileName", "TimingVideoFrameRate", "Command",   "InterfaceSettingsComponentColor",
    "VideoColor",       "InterfaceSettingsHdmiDvi", "LoopFrame", "",
};
static_assert(std::size(kReferenceNames) == kReferenceCount + 1);

constexpr long kLoad = 1;
constexpr long kDviOutput = 1;

// Leaves valid only the rates that suit the file's format. If the format does not allow the file's
// own rate, or the record asks for a single rate, that one rate stays valid and is selected.
void fitFrameRates(const RuleParameters& par, const AVRELO_VIDEO_INFO& video) {
    const bool interlaced = video.iInterlaced != 0;
    const long rate = FrameRateValueOf(video.iRateNumerator, video.iRateDenominator);
    const bool allowed = IsRateAllowed(rate, video.iWidth, video.iHeight, interlaced);
    if (!allowed) PavexCommon::SignalError(PavexError::ERR_VIDEO_FORMAT_NOT_CARRIED);

    CDbParEnumScalar frameRate = par.Enum(kTimingVideoFrameRate);
    frameRate.SetValidityAll(false);
    if (!allowed || video.iSingleRate != 0) {
        frameRate.SetValidity(rate, true);
        frameRate.SetVal(rate);
        return;
    }
    // The file's rate is made valid before it is selected, as everything was just made invalid.
    // The loop then opens the other allowed rates: a progressive picture of height 1080 gets
    // values 0 to 7.
    if (frameRate.Val() != rate) {
        frameRate.SetValidity(rate, true);
        frameRate.SetVal(rate);
    }
    for (long value = 0; value < kFrameRateValueCount; ++value) {
        frameRate.SetValidity(value, IsRateAllowed(value, video.iWidth, video.iHeight, interlaced));
    }
}

// Component-colour frames may go out in every colour form; RGB frames cannot take the interface's first.
void fitColor(const RuleParameters& par, const AVRELO_VIDEO_INFO& video) {
    if (video.iColor != 0) {
        par.SetEnum(kVideoColor, 0);
        par.Enum(kInterfaceSettingsComponentColor).SetValidity(0, true);
    } else {
        par.SetEnum(kVideoColor, 1);
        // The component colour moves to 1 before 0 becomes invalid, so the selected value is not
        // the one being withdrawn.
        par.SetEnum(kInterfaceSettingsComponentColor, 1);
        par.Enum(kInterfaceSettingsComponentColor).SetValidity(0, false);
    }
}

}  // namespace

void DepAbsoluteFileName::GetReferenceMap(long* count, const char* const** names) {
    *count = kReferenceCount;
    *names = kReferenceNames;
}

void DepAbsoluteFileName::Calculate() {
    const RuleParameters par(m_refMap, m_transaction);
    if (!Changed(kAbsoluteFileName, kAnyChange)) return;

    const std::string name = ForwardSlashes(par.TextVal(kAbsoluteFileName));
    if (MediaFileExists(name)) {
        AvreloReader reader;
        AVRELO_VIDEO_INFO video;
        if (reader.Open(name) && reader.ReadVideo(video)) {
            fitFrameRates(par, video);
            const double frames = video.iFrameCount > 0 ? video.iFrameCount : 1;
            // The comparison uses the file's count but the write uses at least 1, so a count of 0
            // sets the loop to 1.
            if (par.NumberVal(kLoopFrame) != video.iFrameCount) par.SetNumber(kLoopFrame, frames);
            fitColor(par, video);
            const long rate = FrameRateValueOf(video.iRateNumerator, video.iRateDenominator);
            // Only a setting of 0 is switched to DVI; another choice is kept.
            if (IsComputerFormat(rate, video.iWidth, video.iHeight, video.iInterlaced != 0) &&
                par.EnumVal(kInterfaceSettingsHdmiDvi) == 0) {
                par.SetEnum(kInterfaceSettingsHdmiDvi, kDviOutput);
            }
        }
    }
    par.SetEnum(kCommand, kLoad);
}
