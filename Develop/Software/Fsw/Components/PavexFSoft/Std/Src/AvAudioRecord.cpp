/*
 * Compares and replaces the audio record as a whole, and normalises mode, channel count and
 * sampling rate when they are set one by one.
 */
#include "AvAudioRecord.h"

int AvAudioRecord::Update(const AvAudioRecord& other) {
    int bits = 0;
    if (fileName != other.fileName || audioOffset != other.audioOffset || audioSize != other.audioSize) {
        bits |= kFileChanged;
    }
    if (mode != other.mode) {
        bits |= kModeChanged;
    }
    if (samplingRate != other.samplingRate) {
        bits |= kSamplingRateChanged;
    }
    if (channelCount != other.channelCount || multichannel != other.multichannel) {
        bits |= kChannelsChanged;
    }
    if (resolution != other.resolution) {
        bits |= kResolutionChanged;
    }
    if (frequencies != other.frequencies) {
        bits |= kFrequencyChanged;
    }
    if (fileAudioField != other.fileAudioField || spare != other.spare) {
        bits |= kFileAudioChanged;
    }
    if (bits != 0) {
        // The assignment also overwrites the mask with the other record's, so the old one is saved
        // and merged: an earlier 4 and a new 2 leave 6.
        const int oldMask = changeMask;
        *this = other;
        SetFileName(other.fileName);
        changeMask = oldMask | bits;
    }
    return bits;
}

// Modes 0 and 1 take two channels, 2 to 11 derive the count, and any other value becomes mode 1.
void AvAudioRecord::SetMode(int m) {
    if (m == 0) {
        mode = 0;
        channelCount = 2;
    } else if (m >= 2 && m <= 11) {
        mode = m;
        UpdateChannelCount();
    } else {
        mode = 1;
        channelCount = 2;
    }
}

void AvAudioRecord::UpdateChannelCount() {
    if (mode == 1) {
        return;
    }
    if (mode == 2 || mode == 3 || (mode >= 6 && mode <= 11)) {
        channelCount = 8;
    } else if (mode == 4 || mode == 5) {
        // These two modes depend on `multichannel`, so the count must be updated again after that
        // field changes.
        channelCount = multichannel > 0 ? 8 : 2;
    } else {
        channelCount = 0;
    }
}

void AvAudioRecord::SetSamplingRateCode(int code) {
    // Codes other than 1 and 2 give 48000.
    samplingRate = code == 1 ? 32000 : code == 2 ? 44100 : 48000;
}

void AvAudioRecord::SetSamplingRateHz(int hz) {
    switch (hz) {
    case 32000: case 44100: case 48000: case 88200: case 96000: case 176400: case 192000:
        samplingRate = hz;
        break;
    default:
        samplingRate = 48000;
        break;
    }
}
