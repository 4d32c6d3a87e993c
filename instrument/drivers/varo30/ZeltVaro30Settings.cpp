// What the strategy declares about the Varo-30, and the reading and writing of its measurement settings.

#include "CsvLine.h"
#include "DriverReply.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "Varo30Ids.h"
#include "Varo30Settings.h"
#include "ZeltVaro30.h"
#include "mfc/CWaitCursor.h"

using namespace zeltvaro30;
using driver_reply::fieldDouble;
using driver_reply::fieldInt;
using driver_text::driverString;
using framework_ids::kResultOk;

namespace {

// Fields of the "STR" reply.
constexpr int kFieldMode = 2;
constexpr int kFieldFrequency = 3;
constexpr int kFieldManualTime = 4;
constexpr int kFieldLens = 8;

// The capability lists, in the order they are offered.
constexpr int kSpeeds[] = {kSpeedAutoSlow, kSpeedAutoFast, kSpeedManual};
constexpr int kSyncs[] = {kSyncInternal, kSyncExternal, kSyncNone};
constexpr int kLenses[] = {kLensStandard, 8, 9, 10};
constexpr int kCalibrationModes[] = {5, 9, 4, 21, 22, 23, 24};
constexpr int kObservers[] = {2, 10};

// The limits of the internal synchronisation frequency (Hz) and of the manual integration time (s).
constexpr int kFrequencyDigits = 2;
constexpr float kFrequencyMin = 20.0f;
constexpr float kFrequencyMax = 250.0f;
constexpr int kTimeDigits = 3;
constexpr float kTimeMin = 0.04f;
constexpr float kTimeMax = 60.0f;

}  // namespace

void ZeltVaro30::initializeInstrument() {
    initializeCapability();
    instrumentId.setName(kModelName);

    setCapabilityMode(kMethodLightSource);
    setupStatus.setMeasurementMethod(kMethodLightSource);
    for (const int speed : kSpeeds)
        setCapabilitySpeed(speed);
    setupStatus.setSpeed(kSpeedAutoSlow);
    for (const int sync : kSyncs)
        setCapabilitySync(sync);
    setupStatus.setSync(kSyncInternal);
    setupCapability.setSyncInternalDigit(kFrequencyDigits);
    setupCapability.setSyncInternalMin(kFrequencyMin);
    setupCapability.setSyncInternalMax(kFrequencyMax);
    setupCapability.setSyncManualDigit(kTimeDigits);
    setupCapability.setSyncManualMin(kTimeMin);
    setupCapability.setSyncManualMax(kTimeMax);
    for (const int lens : kLenses)
        setCapabilityLens(lens);
    setupStatus.setLens(kLensStandard);
    // One area without a name: the instrument has a single measuring field.
    listArea.AddItem(0, CString());
    setupCapability.setListArea(&listArea);
    setupStatus.setMeasurementArea(0);
    for (const int mode : kCalibrationModes)
        setCapabilityCalMode(mode);

    ReadUserCalibrationData();
    // A file that failed to load has already switched its correction off.
    setCalibrationMode(GetIntFromIni(kSectionUser, kKeyWavelength, 0) != 0, GetIntFromIni(kSectionUser, kKeyNd, 0) != 0,
                       GetIntFromIni(kSectionUser, kKeyLevel, 0) != 0);

    calibrationCapability.setZeroCal(false);
    calibrationCapability.setWhiteCal(false);
    calibrationCapability.setSetWhite(true);
    dataFormat.setType(3, framework_ids::kSpectrumPoints);
    dataFormat.setOutput(1);
    dataFormat.setWaveLength(framework_ids::kSpectrumPitchNm, framework_ids::kSpectrumFirstNm,
                             framework_ids::kSpectrumLastNm);
    instrumentCapability.setReflectanceEnable(true);
    instrumentCapability.setUploadData(true, true);
    instrumentCapability.setDownloadData(true);
    instrumentCapability.setDeleteData(true);
    instrumentCapability.setOptionEnable(false);

    for (const int observer : kObservers)
        setCapabilityObserver(observer);
    setupStatus.setObserver(kObservers[0]);
    setupStatus.setIlluminant01(0);
}

void ZeltVaro30::setMeasurementType(int method) { applyObjectOrLightSourceType(method); }

int ZeltVaro30::checkInstrumentState() {
    instrumentState.clearCalibration();
    instrumentState.setBlackCal(InstrumentState::kCalNotNeeded);
    const int method = setupStatus.getMeasurementMethod();
    if (method == kMethodLightSource)
        instrumentState.setWhiteCal(InstrumentState::kCalNotNeeded);
    else
        instrumentState.setWhiteCal(getWhiteCalibrationData(method)->isValid() ? InstrumentState::kCalDone
                                                                                : InstrumentState::kCalRequired);
    return kResultOk;
}

void ZeltVaro30::setCalibrationMode(bool wavelength, bool nd, bool level) {
    setCalibrationMode(calibrationModeOf(wavelength, nd, level));
}

void ZeltVaro30::setCalibrationMode(int mode) { setupStatus.setCalibrationMode(mode); }

int ZeltVaro30::getCalibrationMode() { return setupStatus.getCalibrationMode(); }

int ZeltVaro30::checkSetupStatus() {
    CString reply;
    const int result = doCommunication(kCommandReadSettings, reply, kTimeoutCommand, true);
    if (result != kResultOk)
        return result;
    const CsvLine fields(reply);
    const ModeSettings mode = settingsOfMode(fieldInt(fields.getField(kFieldMode)));
    setupStatus.setSync(mode.sync);
    if (mode.manualTime)
        setupStatus.setSpeed(kSpeedManual);
    setupStatus.setSyncInternalParam(static_cast<float>(fieldDouble(fields.getField(kFieldFrequency))));
    setupStatus.setSyncManualParam(static_cast<float>(fieldDouble(fields.getField(kFieldManualTime))));
    // A spectrum is tied to no observer.
    setupStatus.setObserver(0);
    setupStatus.setLens(lensOfCode(fieldInt(fields.getField(kFieldLens))));

    // Only the second model knows "SPR"; the first one's refusal is no error.
    setErrorVisible(false);
    const int speedRead = doCommunication(kCommandReadSpeed, reply, kTimeoutCommand, true);
    setErrorVisible(true);
    if (speedRead != kResultOk) {
        instrumentState.setErrorCode(kNoError);
        setWarningMessage(kNoError);
        instrumentId.setVariation(driverString(kTextFirstModel));
        instrumentId.setVariationCode(kVariationFirstModel);
        m_secondVersion = false;
        return kResultOk;
    }
    m_secondVersion = true;
    instrumentId.setVariation(driverString(kTextSecondModel));
    instrumentId.setVariationCode(kVariationSecondModel);
    if (setupStatus.getSpeed() != kSpeedManual)
        setupStatus.setSpeed(valueFromFourthCharacter(reply) == 0.0 ? kSpeedAutoSlow : kSpeedAutoFast);
    return kResultOk;
}

int ZeltVaro30::setSetupStatus() {
    CWaitCursor wait;
    const int speed = setupStatus.getSpeed();
    CString reply;
    int result = doCommunication(measurementModeCommand(setupStatus.getSync(), speed,
                                                        setupStatus.getSyncInternalParam(),
                                                        setupStatus.getSyncManualParam()),
                                 reply, kTimeoutCommand, true);
    if (result == kResultOk && m_secondVersion) {
        setErrorVisible(false);
        result = doCommunication(speed == kSpeedAutoSlow ? kCommandSpeedSlow : kCommandSpeedFast, reply,
                                 kTimeoutCommand, true);
        setErrorVisible(true);
    }
    return result;
}
