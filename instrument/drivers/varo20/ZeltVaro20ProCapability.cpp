// What the Varo-20 offers: its capability lists, limits, flags and data format, the speed list of the
// ROM version found, and the calibration states it reports.

#include "FrameworkIds.h"
#include "RefCalTable.h"
#include "Varo20Digits.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"

using namespace zeltvaro20;
using framework_ids::kResultOk;

namespace {

constexpr int kSpeedNormal = 1;
constexpr int kSpeedAuto = 10;
constexpr int kSyncInternal = 3;
constexpr int kSyncNone = 8;
constexpr int kLensStandard = 1;
constexpr int kAreaFirst = 21;
using framework_ids::kObserver2;

// Speeds in the order the list shows them; the ROM versions from 1.10 add the automatic speeds in front.
constexpr int kSpeeds[] = {5, 2, 4, 6, 7};
// Code 1 and the codes 10 and 11 exclude each other: a ROM before 1.10 lists 1, 5, 2, 4, 6, 7, a
// later one 10, 11, 5, 2, 4, 6, 7.
constexpr int kSpeedsBeforeAuto[] = {1};
constexpr int kSpeedsWithAuto[] = {10, 11};

constexpr float kManualMinSeconds = 0.0F;
constexpr float kManualMaxSeconds = 60.0F;
constexpr float kSyncMinHz = 40.0F;
constexpr float kSyncMaxHz = 200.0F;
constexpr int kSyncDecimals = 2;

}  // namespace

// Fills the capability lists and the starting settings before any instrument has been identified.
// Whatever depends on the body found is provisional here: connect() later replaces the speed list
// through fitSpeedsToRom() and the observer with the one the instrument reports. Each starting
// setting is a member of the list filled beside it, so a list that loses its default needs a new
// one.
void ZeltVaro20Pro::initializeInstrument() {
    initializeCapability();
    instrumentId.setName(kModelName);

    setCapabilityMode(kMethodLightSource);
    setupStatus.setMeasurementMethod(kMethodLightSource);

    // With no ROM version read yet, the list starts as the one for the older ROMs, which contains
    // the default speed set below.
    for (const int speed : kSpeedsBeforeAuto)
        setCapabilitySpeed(speed);
    for (const int speed : kSpeeds)
        setCapabilitySpeed(speed);
    setupCapability.setSyncManualEnable(true);
    setupCapability.setSyncManualMin(kManualMinSeconds);
    setupCapability.setSyncManualMax(kManualMaxSeconds);
    setupCapability.setSyncManualDigit(0);
    setupStatus.setSpeed(kSpeedNormal);

    setCapabilitySync(kSyncNone);
    setCapabilitySync(kSyncInternal);
    setupStatus.setSync(kSyncNone);
    setupCapability.setSyncInternalEnable(true);
    setupCapability.setSyncInternalMin(kSyncMinHz);
    setupCapability.setSyncInternalMax(kSyncMaxHz);
    setupCapability.setSyncInternalDigit(kSyncDecimals);

    // Lens codes run from 1 to 6 and area codes from 21 to 24; both loops include their upper end.
    for (int lens = 1; lens <= 6; ++lens)
        setCapabilityLens(lens);
    setupStatus.setLens(kLensStandard);
    for (int area = kAreaFirst; area <= 24; ++area)
        setCapabilityArea(area);
    setupStatus.setMeasurementArea(kAreaFirst);

    for (const int mode : {7, 1, 2})
        setCapabilityCalMode(mode);

    calibrationCapability.setZeroCal(false);
    calibrationCapability.setWhiteCal(false);
    calibrationCapability.setSetWhite(true);

    dataFormat.setType(2, 3);
    dataFormat.setOutput(1);
    dataFormat.setWaveLength(0, 0, 0);

    instrumentCapability.setReflectanceEnable(true);
    instrumentCapability.setUploadData(true, true);
    instrumentCapability.setDownloadData(true);
    instrumentCapability.setRemoteEnable(true);
    instrumentCapability.setOptionEnable(true);
    instrumentCapability.setDeleteData(true);

    for (const int observer : {2, 10, 90, 91})
        setCapabilityObserver(observer);
    setupStatus.setObserver(kObserver2);
    for (int illuminant = 1; illuminant <= 17; ++illuminant)
        setCapabilityIlluminant(illuminant);
    for (const int illuminant : {101, 102, 103})
        setCapabilityIlluminant(illuminant);
    setupStatus.setIlluminant01(0);
}

// Needs the ROM version that checkInstrumentId() stores, so it may run only after that call has
// succeeded. The list is cleared first, because the entries from initializeInstrument() or from an
// earlier connection would otherwise stay in it.
void ZeltVaro20Pro::fitSpeedsToRom() {
    listSpeed.Clear();
    // The dotted text is compared as a number: "1.10" counts as 110.
    const bool automatic = romNumberOf(instrumentId.getRomVersion()) >= kRomAutoSpeeds;
    if (automatic) {
        for (const int speed : kSpeedsWithAuto)
            setCapabilitySpeed(speed);
    } else {
        for (const int speed : kSpeedsBeforeAuto)
            setCapabilitySpeed(speed);
    }
    for (const int speed : kSpeeds)
        setCapabilitySpeed(speed);
    // The chosen speed is reset on every call, since the earlier one may no longer be listed: 10
    // exists only in the automatic list and 1 only in the other.
    setupStatus.setSpeed(automatic ? kSpeedAuto : kSpeedNormal);
}

void ZeltVaro20Pro::setMeasurementType(int method) {
    applyObjectOrLightSourceType(method);
}

// The calibration state is worked out again because a reflective white calibration is looked up by
// observer and illuminant, so a new observer can turn "done" into "required" or back.
void ZeltVaro20Pro::setApplicationObserver(int observer) {
    m_applicationObserver = observer;
    checkInstrumentState();
}

void ZeltVaro20Pro::setApplicationIlluminant(int illuminant) {
    m_applicationIlluminant = illuminant;
    checkInstrumentState();
}

// Derives the calibration states from the current measurement method and the reference table, and
// returns kResultOk in every case. It has to run again after a change of method, observer,
// illuminant or table, as nothing here follows such a change by itself.
int ZeltVaro20Pro::checkInstrumentState() {
    instrumentState.clearCalibration();
    instrumentState.setBlackCal(InstrumentState::kCalNotNeeded);
    const auto state = [](bool calibrated) {
        return calibrated ? InstrumentState::kCalDone : InstrumentState::kCalRequired;
    };
    switch (setupStatus.getMeasurementMethod()) {
    case kMethodLightSource:
        instrumentState.setWhiteCal(InstrumentState::kCalNotNeeded);
        break;
    case kMethodReflective:
        // Looked up for the application's observer and illuminant, not for the observer held in
        // setupStatus.
        instrumentState.setWhiteCal(state(m_refCalTable->isCalibrated(m_applicationObserver, m_applicationIlluminant)));
        break;
    // Transmissive measurement has a single calibration, valid whatever the observer and
    // illuminant.
    case kMethodTransmissive:
        instrumentState.setWhiteCal(state(m_refCalTable->isSingleCalibrated()));
        break;
    // For another method the white state stays as clearCalibration() left it.
    default:
        break;
    }
    return kResultOk;
}
