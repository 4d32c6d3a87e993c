#include "GeneratorValueRecords.h"

#include <cmath>

std::int32_t FrameRateMilliHz(std::int32_t code) {
    switch (code) {
    case 0: return 23976;
    case 1: return 24000;
    case 3: return 29970;
    case 4: return 30000;
    case 5: return 50000;
    case 6: return 59940;
    case 7: return 60000;
    case 8: return 100000;
    case 9: return 119880;
    case 10: return 120000;
    default: return 25000;
    }
}

bool PixelAdjustRecord::Differs(const PixelAdjustRecord& other) const {
    return adjustmentOff != other.adjustmentOff || rgb != other.rgb || levels != other.levels ||
           offset != other.offset || resolutionClipping != other.resolutionClipping;
}

void AudioLevelRecord::SetLevelDb(double dB) {
    const double scaled = std::trunc(dB * 10.0);
    // Compared as double first, so that no level however large or NaN reaches the int conversion.
    std::int32_t newTenths = 0;
    if (!(scaled > kLowestTenths)) {
        newTenths = std::isnan(scaled) ? 0 : kLowestTenths;
    } else if (scaled < 0) {
        newTenths = static_cast<std::int32_t>(scaled);
    }
    const bool newFull = newTenths == 0;
    if (newFull != fullLevel || newTenths != tenths) {
        changed = true;
    }
    fullLevel = newFull;
    tenths = newTenths;
}

bool AudioLevelRecord::Differs(const AudioLevelRecord& other) const {
    return fullLevel != other.fullLevel || tenths != other.tenths;
}

bool PlayFileRecord::Differs(const PlayFileRecord& other) const {
    return frameRateCode != other.frameRateCode || samplingRateCode != other.samplingRateCode ||
           value != other.value || doubles != other.doubles || frame.frame != other.frame.frame ||
           reserved != other.reserved;
}
