// Measurement, white calibration and the stored data of the instrument.

#include "FrameworkIds.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"

using framework_ids::kResultInstrumentError;

// TODO(measurement): the measurement with its progress messages and white-reference correction.
int ZeltVaro40::doMeasurement(std::vector<MeasuringData>& result, HWND /*progress*/) {
    result.clear();
    return kResultInstrumentError;
}

// TODO(white calibration): the white-calibration dialog; until then it ends as if cancelled.
int ZeltVaro40::doWhiteCalibration() { return IDCANCEL; }

// TODO(stored data): the clear-selection dialog; until then it ends as if cancelled.
int ZeltVaro40::deleteInstrumentData() { return kResultInstrumentError; }
