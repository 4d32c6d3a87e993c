// The Varo-30's correction files, loaded as the driver loads them from its folder, and the correction chain
// that applies them to a measurement: a table read from a file must not move a point outside the
// measurement.

#include <vector>

#include "FuzzArchiveLoad.h"
#include "CorrectionChain.h"
#include "DriverFuzz.h"
#include "DriverReply.h"
#include "FrameworkIds.h"
#include "FuzzInputLines.h"
#include "LevelCorrData.h"
#include "NdCorrData.h"
#include "WavelengthCorrData.h"

using namespace zeltvaro30;

namespace {

// A measurement as the instrument sends one: 401 values rising from 1.
std::vector<double> sampleMeasurement() {
    std::vector<double> values(framework_ids::kSpectrumPoints);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = 1.0 + static_cast<double>(i);
    return values;
}

}  // namespace

int fuzzVaro30Corrections(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > driver_fuzz::kMaxInput) return 0;
    const std::uint8_t* file = data + 1;
    const std::size_t fileSize = size - 1;
    // What a failed load left in the record stays there, so the chain is applied either way.
    std::vector<double> values = sampleMeasurement();
    switch (data[0] % 3) {
    case 0: {
        WavelengthCorrData wavelength;
        wavelength.setValid(testing_support::loadRecord(wavelength, file, fileSize));
        correctWavelength(values, wavelength.getTable());
        break;
    }
    case 1: {
        NdCorrData nd;
        nd.setValid(testing_support::loadRecord(nd, file, fileSize));
        multiplyByFactors(values, [&nd](int index) { return nd.getValue(index); });
        break;
    }
    default: {
        LevelCorrData level;
        level.setValid(testing_support::loadRecord(level, file, fileSize));
        multiplyByFactors(values, [&level](int index) { return level.getValue(index); });
        break;
    }
    }
    (void)driver_reply::allFinite(values);
    return 0;
}
