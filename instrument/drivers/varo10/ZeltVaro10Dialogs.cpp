// The operations that show the driver's dialogs: the settings and the white calibration.

#include <algorithm>
#include <cstddef>
#include <string>

#include "CCalibrationDlg.h"
#include "CInstrumentSettingDlg.h"
#include "CRegistryAccess.h"
#include "FrameworkIds.h"
#include "Varo10Ids.h"
#include "Varo10Protocol.h"
#include "Varo10Text.h"
#include "WhiteCorrection.h"
#include "ZeltVaro10.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CWaitCursor.h"
#include "win32/Locale.h"

using namespace varo10;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

constexpr DWORD kWhiteTextLength = 256;
// The white calibration needs the meter's own conditions: observer 2 under illuminant A, C or D65.
constexpr int kCalibrationObserver = 2;
constexpr int kCalibrationIlluminants[] = {1, 2, 4};
// Method 2 calibrates against this white, in XYZ.
constexpr const char* kFixedWhite = "100.00";

// Starting texts for the second and third value; the first starts at 100.00 in each colour space.
struct WhiteDefaults {
    const char* second;
    const char* third;
};

WhiteDefaults whiteDefaultsOf(int colorSpace) {
    switch (colorSpace) {
    case kColorSpaceXyz: return {"100.00", "100.00"};
    // The equal-energy white in u', v': with x = y = 1/3 the divisor -2x + 12y + 3 is 6.3333, so
    // u' = 4x / 6.3333 = 0.2105 and v' = 9y / 6.3333 = 0.4737.
    case kColorSpaceLvuv: return {"0.2105", "0.4737"};
    default: return {"0.3333", "0.3333"};  // the equal-energy white in x, y
    }
}

bool isCalibrationIlluminant(int illuminant) {
    return std::find(std::begin(kCalibrationIlluminants), std::end(kCalibrationIlluminants), illuminant) !=
           std::end(kCalibrationIlluminants);
}

}  // namespace

int ZeltVaro10::setupInstrument() {
    // Copied before the dialog gets a pointer to the live settings, so that they can be put back
    // when the meter refuses the new ones.
    const SetupStatus kept = setupStatus;
    DriverResourceScope resources;
    zeltvaro10::CInstrumentSettingDlg dialog;
    dialog.setSetupCapability(&setupCapability);
    dialog.setSetupStatus(&setupStatus);
    dialog.setSpeed(m_registry->ReadInt(kSection, kValueSpeed, kSpeedFast));
    dialog.setCalibrationMode(m_registry->ReadInt(kSection, kValueCalibrationMode, kCalibrationNone));
    dialog.setMeasurementMode(setupStatus.getMeasurementMethod());
    // Only a confirmed dialog reaches the registry and the meter; cancelling is not an error.
    if (dialog.DoModal() != IDOK)
        return kResultOk;

    m_registry->WriteInt(kSection, kValueMode, setupStatus.getMeasurementMethod());
    m_registry->WriteInt(kSection, kValueSpeed, setupStatus.getSpeed());
    m_registry->WriteInt(kSection, kValueCalibrationMode, setupStatus.getCalibrationMode());
    const int result = setSetupStatus();
    if (result != kResultOk) {
        setupStatus = kept;
        // The calibration state was worked out for the refused settings.
        checkInstrumentState();
    }
    return result;
}

void ZeltVaro10::readWhiteValues(int method, int& colorSpace, CString (&values)[3]) {
    // Transmission takes neither the colour space nor the values from the registry: the dialog
    // starts at 100.00 for X, Y and Z.
    if (method == kMethodTransmission) {
        colorSpace = kColorSpaceXyz;
        for (CString& value : values)
            value = kFixedWhite;
        return;
    }
    colorSpace = m_registry->ReadInt(kSectionCommon, kValueColorSpace, kColorSpaceLvxy);
    // The fallbacks follow the stored colour space, since a value such as 0.3333 means something
    // only together with it.
    const WhiteDefaults defaults = whiteDefaultsOf(colorSpace);
    const char* const fallbacks[3] = {"100.00", defaults.second, defaults.third};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        char text[kWhiteTextLength] = {};
        m_registry->ReadString(kSection, kValueWhite[i], fallbacks[i], text, kWhiteTextLength);
        values[i] = text;
    }
}

int ZeltVaro10::doWhiteCalibration() {
    // Checked before the method, so a light source setup is refused too under the wrong
    // conditions. Observer 10 fails, and so do the starting values 0 until the application has set
    // both.
    if (!isCalibrationIlluminant(m_applicationIlluminant) || m_applicationObserver != kCalibrationObserver) {
        // Shown whatever the error display says: the user asked for the calibration.
        AfxMessageBox(driverString(kTextCannotCalibrate), MB_OK);
        return kResultInstrumentError;
    }
    DriverResourceScope resources;
    const int method = setupStatus.getMeasurementMethod();
    // A light source is measured without a white, so the state is refreshed and no dialog opens.
    if (method == kMethodLightSource) {
        checkInstrumentState();
        return kResultOk;
    }

    zeltvaro10::CCalibrationDlg dialog;
    dialog.setMeasurementType(method);
    dialog.setMethodText(listMode.Search(method));
    dialog.setObserverText(listObserver.Search(m_applicationObserver));
    dialog.setIlluminantText(listIlluminant.Search(m_applicationIlluminant));
    int colorSpace = kColorSpaceLvxy;
    CString values[3];
    readWhiteValues(method, colorSpace, values);
    dialog.setColorSpaceCode(colorSpace);
    for (std::size_t i = 0; i < std::size(values); ++i)
        dialog.setValue(static_cast<int>(i), values[i]);

    if (dialog.DoModal() == IDOK) {
        m_registry->WriteInt(kSectionCommon, kValueColorSpace, dialog.getColorSpaceCode());
        const zeltvaro10::CCalibrationDlg::Values entered = dialog.getValues();
        // The "C" locale keeps the decimal point whatever the thread's locale, which the
        // constructor sets to the user's. Four decimals are kept, so 0.33333 is stored as 0.3333.
        for (std::size_t i = 0; i < entered.size(); ++i)
            m_registry->WriteString(kSection, kValueWhite[i], formatInCLocale("%.4lf", entered[i]).c_str());
        // A failure returns with the correction unchanged; the dialog's values are already in the
        // registry by then.
        const int result = storeWhiteCalibration(method, dialog.getTargetXYZ());
        if (result != kResultOk)
            return result;
    }
    checkInstrumentState();
    return kResultOk;
}

// The target is what the white should read, the measured value what the meter gave; later readings
// are multiplied by their quotient. Both are stored only after the checks have passed.
int ZeltVaro10::storeWhiteCalibration(int method, const Triplet& target) {
    std::vector<MeasuringData> results;
    int result = kResultOk;
    {
        CWaitCursor wait;
        // Without a progress window the reading comes uncorrected.
        result = doMeasurement(results, nullptr);
    }
    if (result != kResultOk)
        return result;
    if (results.empty() || results.front().values.size() < 3)
        return kResultInstrumentError;
    const std::vector<double>& xyz = results.front().values;
    const Triplet measured{xyz[0], xyz[1], xyz[2]};
    // A dark reading cannot be a white: dividing by it would make every later measurement infinite.
    for (const double component : measured) {
        // Written as a negation so that NaN is refused along with 0 and negative values.
        if (!(component > 0.0))
            return kResultInstrumentError;
    }
    if (method == kMethodReflection) {
        // The target goes first: setMeasuredWhite marks the slot as calibrated, so the mark is set
        // when both whites are in place.
        m_whiteCorrection->setTargetWhite(target, illuminantSlot());
        m_whiteCorrection->setMeasuredWhite(measured, illuminantSlot());
    } else if (method == kMethodTransmission) {
        m_whiteCorrection->setTargetWhiteSingle(target);
        m_whiteCorrection->setMeasuredWhiteSingle(measured);
    }
    return kResultOk;
}
