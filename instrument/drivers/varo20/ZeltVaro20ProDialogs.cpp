// The operations that open the driver's dialogs.

#include "FrameworkIds.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"

using framework_ids::kResultOk;

// The settings dialog takes this place; until it exists the settings stay as they are.
int ZeltVaro20Pro::setupInstrument() { return kResultOk; }

// The calibration-channel editor takes this place; until it exists nothing is edited.
int ZeltVaro20Pro::setupWhiteCalibrationData() { return kResultOk; }

// The reference calibration takes this place; until it exists the calibration is cancelled.
int ZeltVaro20Pro::doWhiteCalibration() { return IDCANCEL; }

// The standalone configuration dialog takes this place; until it exists nothing changes.
int ZeltVaro20Pro::doInstrumentOption() { return kResultOk; }

// The deletion of stored data takes this place; until it exists nothing is deleted.
int ZeltVaro20Pro::deleteInstrumentData() { return kResultOk; }
