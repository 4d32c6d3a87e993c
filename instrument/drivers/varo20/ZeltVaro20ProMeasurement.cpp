// Measuring.

#include "FrameworkIds.h"
#include "ZeltVaro20Pro.h"

using framework_ids::kResultInstrumentError;

// The measurement takes this place; until it exists nothing is measured.
int ZeltVaro20Pro::doMeasurement(std::vector<MeasuringData>& result, HWND /*progress*/) {
    result.clear();
    return kResultInstrumentError;
}

// The measurement takes this place; until it exists nothing is measured.
int ZeltVaro20Pro::doMeasurement_XYZ(std::vector<MeasuringData>& /*result*/, HWND /*progress*/) {
    return kResultInstrumentError;
}
