/*
 * Supplies the neutral behaviour that a model strategy inherits: operations without a
 * model-specific version report 0 and do nothing to the instrument. The getters return pointers to
 * the strategy's own members, so these are valid only as long as the strategy lives, and changes
 * made through them take effect in it directly. The rule for switching between object colours and
 * light source is here too.
 */
#include "ConcreteSensor.h"

#include <atomic>

namespace {

// One window for all strategies, atomic because the remote thread may read it while another thread
// sets it.
std::atomic<HWND> g_mainWindow{nullptr};

}  // namespace

// The first argument leaves each event unsignalled at the start; the second makes only quitEvent
// manual-reset, so one signal stays visible to every later wait or check.
ConcreteSensor::ConcreteSensor() : getDataEvent(FALSE, FALSE), threadEndedEvent(FALSE, FALSE), quitEvent(FALSE, TRUE) {}

ConcreteSensor::~ConcreteSensor() = default;

void ConcreteSensor::setMainWindow(HWND window) { g_mainWindow = window; }

HWND ConcreteSensor::getMainWindow() { return g_mainWindow; }

int ConcreteSensor::connect() { return 0; }

void ConcreteSensor::disconnect() {}

void ConcreteSensor::setMeasurementType(int /*method*/) {}

void ConcreteSensor::applyObjectOrLightSourceType(int method) {
    constexpr int kReflective = 1;
    constexpr int kTransmissive = 2;
    constexpr int kLightSource = 3;
    // setCapabilityMode appends, so without this a second call would list the modes twice.
    listMode.Clear();
    if (method == kLightSource) {
        setCapabilityMode(kLightSource);
        setupStatus.setMeasurementMethod(kLightSource);
        calibrationCapability.setWhiteCal(false);
    } else {
        setCapabilityMode(kReflective);
        setCapabilityMode(kTransmissive);
        // With method 1 requested, a current 2 is kept because both are object colours, while a
        // current 3 is replaced by 1.
        const int current = setupStatus.getMeasurementMethod();
        if (current != kReflective && current != kTransmissive)
            setupStatus.setMeasurementMethod(method);
        calibrationCapability.setWhiteCal(true);
    }
    // Runs last, so that the model's check sees the new method and the new white calibration flag.
    checkInstrumentState();
}

SetupStatus* ConcreteSensor::getSetupStatus() { return &setupStatus; }

void ConcreteSensor::getSetupStatus(SetupStatus& status) { status = setupStatus; }

SetupCapability* ConcreteSensor::getSetupCapability() { return &setupCapability; }

void ConcreteSensor::setApplicationObserver(int /*observer*/) {}

void ConcreteSensor::setApplicationIlluminant(int /*illuminant*/) {}

void ConcreteSensor::setApplicationLuminance(int luminance) { applicationLuminance = luminance; }

int ConcreteSensor::doOptionalWaveCalibration() { return 0; }

int ConcreteSensor::doOptionalLevelCalibration() { return 0; }

int ConcreteSensor::doOptionalMatrixCalibration() { return 0; }

int ConcreteSensor::doOptionalSingleCalibration() { return 0; }

bool ConcreteSensor::getCalibrationImage(int /*step*/, CString& path) {
    // Success with an empty path: the base has no picture to offer.
    path.Empty();
    return true;
}

int ConcreteSensor::getRemoteData(std::vector<MeasuringData>& /*result*/) { return 0; }

void ConcreteSensor::setMeasurementCancel(bool /*cancel*/) {}

int ConcreteSensor::uploadTargetData(std::vector<DataPack>& targets, ItemIterator* /*observers*/,
                                     ItemIterator* /*illuminants*/) {
    targets.clear();
    return 0;
}

int ConcreteSensor::uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples,
                                     ItemIterator* /*observers*/, ItemIterator* /*illuminants*/) {
    // Both vectors are emptied so that entries from an earlier upload cannot pass for new ones.
    targets.clear();
    samples.clear();
    return 0;
}

int ConcreteSensor::downloadTargetData(DataPack& /*target*/) { return 0; }

CalibrationCapability* ConcreteSensor::getCalibrationCapability() { return &calibrationCapability; }

InstrumentId* ConcreteSensor::getInstrumentId() { return &instrumentId; }

DataFormat* ConcreteSensor::getDataFormat() { return &dataFormat; }

InstrumentCapability* ConcreteSensor::getInstrumentCapability() { return &instrumentCapability; }

InstrumentState* ConcreteSensor::getInstrumentState() { return &instrumentState; }

bool ConcreteSensor::getMeasureEnable() { return true; }

int ConcreteSensor::setupWhiteCalibrationData() { return 0; }

int ConcreteSensor::setupRSProperty(HWND /*parent*/, int /*notConnected*/) { return 0; }

void ConcreteSensor::setErrorVisible(bool visible) { errorVisible = visible; }

int ConcreteSensor::setTriggerEnable(bool /*enable*/, bool /*flag*/) { return 0; }

void ConcreteSensor::createThread() {}
