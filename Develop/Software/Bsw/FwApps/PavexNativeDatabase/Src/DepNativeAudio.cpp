#include "DepNativeAudio.h"

#include "RuleParameters.h"

namespace {

constexpr long kChannels = 8;

enum Reference : long { kMode = 0, kSineWaveSelected = 1, kCommand = 18, kReferenceCount = 19 };

// Channel n (1 to 8) and its edit mark sit side by side after the first two references.
constexpr long levelOf(long channel) {
    return 2 * channel;
}
constexpr long editMarkOf(long channel) {
    return 2 * channel + 1;
}

const char* const kReferenceNames[] = {
    "Audio", "MMISineWaveSelected", "Ch1", "MMIEditCh1", "Ch2", "MMIEditCh2", "Ch3", "MMIEditCh3",
    "Ch4",   "MMIEditCh4",          "Ch5", "MMIEditCh5", "Ch6", "MMIEditCh6", "Ch7", "MMIEditCh7",
    "Ch8",   "MMIEditCh8",          "Command", "",
};
static_assert(std::size(kReferenceNames) == kReferenceCount + 1);

// The command that clears every edit mark.
constexpr long kClearEditMarks = 1;
// The mode in which all channels share one level.
constexpr long kSharedLevelMode = 2;
// Modes 4 to 11 each give one channel (mode - 3) to the front panel.
constexpr long kFirstSingleChannelMode = 4;
constexpr long kLastSingleChannelMode = 11;

void setEditMarks(const RuleParameters& par, long editableChannel) {
    for (long channel = 1; channel <= kChannels; ++channel) {
        par.SetEnum(editMarkOf(channel), editableChannel == 0 || editableChannel == channel ? 1 : 0);
    }
}

void clearEditMarks(const RuleParameters& par) {
    for (long channel = 1; channel <= kChannels; ++channel) par.SetEnum(editMarkOf(channel), 0);
}

void copyLevelToAll(const RuleParameters& par, long from) {
    const double level = par.NumberVal(levelOf(from));
    for (long channel = 1; channel <= kChannels; ++channel) {
        if (channel != from) par.SetNumber(levelOf(channel), level);
    }
}

}  // namespace

void DepNativeAudio::GetReferenceMap(long* count, const char* const** names) {
    *count = kReferenceCount;
    *names = kReferenceNames;
}

void DepNativeAudio::Calculate() {
    const RuleParameters par(m_refMap, m_transaction);
    if (Changed(kMode, kAnyChange) || Changed(kCommand, kAnyChange)) ModeOrCommandChanged(par);
    SharedLevelChanged(par);
}

void DepNativeAudio::ModeOrCommandChanged(const RuleParameters& par) const {
    if (par.EnumVal(kCommand) == kClearEditMarks) {
        clearEditMarks(par);
        return;
    }
    const long mode = par.EnumVal(kMode);
    if (mode == 0 || mode == 1) {
        par.SetEnum(kSineWaveSelected, 0);
        clearEditMarks(par);
    } else if (mode == kSharedLevelMode || mode == 3) {
        par.SetEnum(kSineWaveSelected, 1);
        setEditMarks(par, 0);
        if (mode == kSharedLevelMode) copyLevelToAll(par, 1);
    } else if (mode >= kFirstSingleChannelMode && mode <= kLastSingleChannelMode) {
        par.SetEnum(kSineWaveSelected, 1);
        setEditMarks(par, mode - 3);
    }
}

// Runs whether or not the mode changed: the first changed level, in channel order, wins.
void DepNativeAudio::SharedLevelChanged(const RuleParameters& par) const {
    if (par.EnumVal(kMode) != kSharedLevelMode) return;
    for (long channel = 1; channel <= kChannels; ++channel) {
        if (Changed(levelOf(channel), kAnyChange)) {
            copyLevelToAll(par, channel);
            return;
        }
    }
}
