// The object: its one instance, its connection, its capabilities and the slots that only answer.

#include "ZeltVaro10.h"

#include <clocale>
#include <mutex>

#include "CRegistryAccess.h"
#include "Varo10Ids.h"
#include "Varo10Protocol.h"
#include "WhiteCorrection.h"
#include "portavel/SerialPort.h"
#include "win32/Locale.h"
#include "FrameworkIds.h"

using namespace varo10;

namespace {

constexpr const char* kModelName = "Varo-10A";
constexpr const char* kDefaultPort = "COM1";
// The constructor's buffer has one byte more than this for the terminator, 31 in all.
constexpr DWORD kPortNameLength = 30;

// The meter's one frame.
constexpr int kMethodRs232c = 2;
constexpr int kBaudRate = 4800;
constexpr int kByteSize = 7;
constexpr int kParityEven = 2;
constexpr int kTwoStopBits = 2;

using framework_ids::kObserver2;
using framework_ids::kObserver10;
// A new illuminant also needs an entry in the white calibration's list and a slot of its own in
// illuminantSlot; otherwise its calibration is refused and it shares slot 0.
constexpr int kIlluminantA = 1;
using framework_ids::kIlluminantC;
constexpr int kIlluminantD65 = 4;

// Guards g_instance on creation and on destruction. It is not recursive, so nothing the
// constructor runs may call getInstance.
std::mutex g_instanceMutex;
ZeltVaro10* g_instance = nullptr;

}  // namespace

AbstractSensorStrategy* ZeltVaro10::getInstance() {
    std::lock_guard guard(g_instanceMutex);
    if (g_instance == nullptr)
        g_instance = new ZeltVaro10();
    return g_instance;
}

// The order matters: the registry is opened first because the port name is read from it, and the
// port is set up before setComPropertyFromPort reads its values back.
ZeltVaro10::ZeltVaro10()
    : m_registry(std::make_unique<CRegistryAccess>()), m_whiteCorrection(std::make_unique<WhiteCorrection>()) {
    m_registry->OpenAppKey(kApplicationKey);
    // Callers expect the user's number conventions on this thread after creating the strategy.
    setThreadLocale(LC_ALL, "");
    char portName[kPortNameLength + 1] = {};
    m_registry->ReadString(kSection, kValuePort, kDefaultPort, portName, sizeof portName);

    m_port = std::make_unique<SerialPort>(false, false);
    m_port->setAvailableMethod(kMethodRs232c);
    m_port->setAvailableBaudRate(kBaudRate);
    m_port->setAvailableByteSize(kByteSize);
    m_port->setAvailableParity(kParityEven);
    m_port->setAvailableStopBits(kTwoStopBits);
    m_port->setMethod(kMethodRs232c);
    m_port->setPortName(portName);
    m_port->setBaudRate(kBaudRate);
    m_port->setByteSize(kByteSize);
    m_port->setParity(kParityEven);
    m_port->setStopBits(kTwoStopBits);
    // This inherited pointer does not own the port; m_port does. openPort, closePort and
    // doCommunication all work through it.
    connection = m_port.get();
    setComPropertyFromPort();

    // A virtual call from a constructor runs this class's version, even when the object is of a
    // derived class.
    initializeInstrument();
}

ZeltVaro10::~ZeltVaro10() {
    m_registry.reset();
    // Cleared before the port is destroyed, so the pointer does not dangle.
    connection = nullptr;
    m_port.reset();
    std::lock_guard guard(g_instanceMutex);
    // A later getInstance then creates a new object instead of returning the destroyed one.
    if (g_instance == this)
        g_instance = nullptr;
}

void ZeltVaro10::setComPropertyFromPort() {
    instrumentState.setComProperty(m_port->getMethod(), m_port->getPortName(), m_port->getBaudRate(),
                                   m_port->getByteSize(), m_port->getStopBits(), m_port->getParity());
}

void ZeltVaro10::initializeInstrument() {
    initializeCapability();
    instrumentId.setName(kModelName);

    setCapabilityMode(kMethodLightSource);
    setupStatus.setMeasurementMethod(kMethodLightSource);
    setCapabilitySpeed(kSpeedFast);
    setCapabilitySpeed(kSpeedSlow);
    // Only a starting value: connect replaces the speed and the calibration mode with the ones
    // kept in the registry.
    setupStatus.setSpeed(kSpeedFast);
    setupStatus.setSync(0);
    setupStatus.setLens(0);
    // One area without a name: the meter has a single measuring field.
    listArea.AddItem(0, CString());
    setupCapability.setListArea(&listArea);
    setupStatus.setMeasurementArea(0);
    setCapabilityCalMode(kCalibrationNone);
    setCapabilityCalMode(kCalibrationUser);
    setupStatus.setCalibrationMode(kCalibrationNone);

    calibrationCapability.setZeroCal(false);
    calibrationCapability.setWhiteCal(false);
    calibrationCapability.setSetWhite(false);
    dataFormat.setType(2, 3);
    dataFormat.setOutput(1);
    dataFormat.setWaveLength(0, 0, 0);
    instrumentCapability.setUploadData(false, false);
    instrumentCapability.setDownloadData(false);
    instrumentCapability.setOptionEnable(false);

    setCapabilityObserver(kObserver2);
    setCapabilityObserver(kObserver10);
    setupStatus.setObserver(kObserver2);
    for (const int illuminant : {kIlluminantC, kIlluminantA, kIlluminantD65})
        setCapabilityIlluminant(illuminant);
    setupStatus.setIlluminant01(0);
}

// The varo10:: prefix is needed: without it the name finds this member, which takes no argument.
// The slot is worked out at each use, so a new illuminant selects its own white at once.
int ZeltVaro10::illuminantSlot() const { return varo10::illuminantSlot(m_applicationIlluminant); }

int ZeltVaro10::checkInstrumentEnable() { return 0; }

int ZeltVaro10::checkSetupStatus() { return 0; }

// doWhiteCalibration refuses to run unless this is 2, and the starting value 0 does not qualify.
void ZeltVaro10::setApplicationObserver(int observer) { m_applicationObserver = observer; }

// The white state follows at the next checkInstrumentState.
void ZeltVaro10::setApplicationIlluminant(int illuminant) { m_applicationIlluminant = illuminant; }

int ZeltVaro10::doBlackCalibration() { return 0; }

bool ZeltVaro10::getCalibrationImage(int /*step*/, CString& /*path*/) { return true; }

int ZeltVaro10::getRemoteData(std::vector<MeasuringData>& /*result*/) { return 0; }

int ZeltVaro10::uploadTargetData(std::vector<DataPack>& /*targets*/, ItemIterator* /*observers*/,
                                 ItemIterator* /*illuminants*/) {
    return 0;
}

int ZeltVaro10::uploadSampleData(std::vector<DataPack>& /*targets*/, std::vector<DataPack>& /*samples*/,
                                 ItemIterator* /*observers*/, ItemIterator* /*illuminants*/) {
    return 0;
}

int ZeltVaro10::downloadTargetData(DataPack& /*target*/) { return 0; }

int ZeltVaro10::doInstrumentOption() { return 0; }

int ZeltVaro10::deleteInstrumentData() { return 0; }

int ZeltVaro10::setupInstrumentView() { return 0; }

int ZeltVaro10::setupRSProperty(HWND parent, int notConnected) {
    const int result = m_port->setupPort(parent, notConnected);
    // A result other than 0 counts as accepted here, the reverse of the measuring methods, where 0
    // is success. Only the port name is stored, as the frame is fixed.
    if (result != 0) {
        m_registry->WriteString(kSection, kValuePort, m_port->getPortName());
        setComPropertyFromPort();
    }
    return result;
}

void ZeltVaro10::setMeasurementType(int method) {
    applyObjectOrLightSourceType(method);
}

// Works the calibration state out afresh from the method, the illuminant and the stored whites, so
// it must run again after one of them changes. The outcome is in instrumentState; the return value
// is 0 in all cases.
int ZeltVaro10::checkInstrumentState() {
    instrumentState.clearCalibration();
    instrumentState.setBlackCal(InstrumentState::kCalNotNeeded);
    switch (setupStatus.getMeasurementMethod()) {
    case kMethodReflection:
        // Reflection keeps one white per illuminant slot: a white stored under C (slot 1) does not
        // count for D65 (slot 2).
        instrumentState.setWhiteCal(m_whiteCorrection->isCalibrated(illuminantSlot()) ? InstrumentState::kCalDone
                                                                                        : InstrumentState::kCalRequired);
        break;
    case kMethodTransmission:
        // Transmission has a single white, whatever the illuminant.
        instrumentState.setWhiteCal(m_whiteCorrection->isCalibratedSingle() ? InstrumentState::kCalDone
                                                                             : InstrumentState::kCalRequired);
        break;
    default:
        instrumentState.setWhiteCal(InstrumentState::kCalNotNeeded);
        break;
    }
    return 0;
}
