// The object: its one instance, its settings in the registry, its connection and its capabilities.

#include "ZeltVaro40.h"

#include <mutex>

#include "CRegistryAccess.h"
#include "FrameworkIds.h"
#include "Varo40Ids.h"
#include "mfc/CWinThread.h"
#include "portavel/SerialPort.h"
#include "win32/Module.h"

using namespace varo40;

namespace {

constexpr const char* kApplicationKey = "Lumetra";
constexpr const char* kSection = "Varo-40";
constexpr const char* kValuePort = "MeasurementCOM";
constexpr const char* kValueBaudRate = "MeasurementBaudrate";
constexpr const char* kValueWhiteStd = "WCSFilePath";
constexpr const char* kValueWhiteUser = "WCUFilePath";
constexpr const char* kValueWhiteUserOn = "WCUOnOff";
constexpr const char* kModelName = "Varo-40";

constexpr int kMethodUsbCdc = 3;
constexpr int kDefaultBaudRate = 38400;
constexpr int kByteSize = 8;
constexpr int kParityNone = 0;
constexpr int kOneStopBit = 0;
constexpr DWORD kPortNameLength = 30;
constexpr DWORD kPathLength = 256;

// Guards g_instance. It is not recursive and the constructor runs while it is held, so nothing the
// constructor calls may go back to getInstance() on the same thread.
std::mutex g_instanceMutex;
ZeltVaro40* g_instance = nullptr;

// `length` leaves out the terminating zero, for which the buffer has one more character. The
// buffer starts zeroed.
CString readString(CRegistryAccess& registry, const char* value, const char* defaultText, DWORD length) {
    std::vector<char> buffer(length + 1);
    registry.ReadString(kSection, value, defaultText, buffer.data(), length + 1);
    return CString(buffer.data());
}

}  // namespace

// The object is created at the first call and shared by all later ones. Once it is destroyed, the
// destructor resets the pointer and the next call builds a new one.
AbstractSensorStrategy* ZeltVaro40::getInstance() {
    std::lock_guard guard(g_instanceMutex);
    if (g_instance == nullptr)
        g_instance = new ZeltVaro40();
    return g_instance;
}

// Settings are read from the registry first, then the port is configured from them, and the
// capabilities are filled in last. The port is only configured here.
ZeltVaro40::ZeltVaro40() : m_registry(std::make_unique<CRegistryAccess>()), m_port(std::make_unique<SerialPort>(false, true)) {
    m_registry->OpenAppKey(kApplicationKey);
    const CString portName = readString(*m_registry, kValuePort, "COM1", kPortNameLength);
    const int baudRate = m_registry->ReadInt(kSection, kValueBaudRate, kDefaultBaudRate);
    m_whitePathStd = readString(*m_registry, kValueWhiteStd, "", kPathLength);
    m_whitePathUser = readString(*m_registry, kValueWhiteUser, "", kPathLength);
    m_whiteUserOn = m_registry->ReadInt(kSection, kValueWhiteUserOn, 0);
    // Writing back what was just read puts the defaults into the registry when the values were not
    // there yet.
    m_registry->WriteString(kSection, kValueWhiteStd, m_whitePathStd);
    m_registry->WriteString(kSection, kValueWhiteUser, m_whitePathUser);
    m_registry->WriteInt(kSection, kValueWhiteUserOn, m_whiteUserOn);

    m_port->setAvailableMethod(kMethodUsbCdc);
    m_port->setAvailableBaudRate(kDefaultBaudRate);
    m_port->setAvailableByteSize(kByteSize);
    m_port->setAvailableParity(kParityNone);
    m_port->setAvailableStopBits(kOneStopBit);
    m_port->setMethod(kMethodUsbCdc);
    m_port->setPortName(portName);
    m_port->setBaudRate(baudRate);
    m_port->setByteSize(kByteSize);
    m_port->setParity(kParityNone);
    m_port->setStopBits(kOneStopBit);
    // The state is filled from the port's getters, not from the local values, so it shows what the
    // port holds. setupRSProperty does the same after a change.
    instrumentState.setComProperty(m_port->getMethod(), m_port->getPortName(), m_port->getBaudRate(),
                                   m_port->getByteSize(), m_port->getStopBits(), m_port->getParity());
    // `connection` only borrows the port; m_port owns it, and the destructor clears the borrowed
    // pointer before the port goes.
    connection = m_port.get();

    initializeInstrument();
}

ZeltVaro40::~ZeltVaro40() {
    // The remote thread works on this object until it has ended.
    if (isRemoteThreadAlive())
        quitRemoteMeasure(true);
    releaseRemoteThread();
    connection = nullptr;
    // The lock is taken only after the remote thread has been dealt with, so getInstance() is not
    // blocked during that wait.
    std::lock_guard guard(g_instanceMutex);
    // The pointer is cleared only if it refers to this object, so destroying another instance
    // leaves the shared one in place.
    if (g_instance == this)
        g_instance = nullptr;
}

// Declares what the model offers and then sets the starting values, each of which is among the
// modes, speeds, syncs, lenses, areas, filters and observers declared above them. A starting value
// changed here must stay within those lists.
void ZeltVaro40::initializeInstrument() {
    initializeCapability();
    instrumentId.setName(kModelName);

    setCapabilityMode(kMethodLightSource);
    fitSpeedsToRom();
    for (const int sync : {kSyncInternal, kSyncExternal, kSyncNone})
        setCapabilitySync(sync);
    for (const int lens : {kLensStandard, kLensCloseUp})
        setCapabilityLens(lens);
    for (const int area : {kAreaWide, kAreaMiddle, kAreaNarrow})
        setCapabilityArea(area);
    for (const int mode : {kCalWavelength, kCalNd, kCalLevel, kCalWavelengthNd, kCalWavelengthLevel, kCalLevelNd, kCalAll})
        setCapabilityCalMode(mode);
    for (const int nd : {kNdNone, kNdFilter1, kNdFilter2})
        setCapabilityNd(nd);
    for (const int insertNd : {0, 1, 2})
        setCapabilityInsertNd(insertNd);
    // Observer 0 (spectra without an observer) is offered but has no word of its own.
    for (const int observer : {0, 2, 10})
        setCapabilityObserver(observer);

    // Light source is the only measurement method declared here, and for it checkInstrumentState
    // asks for no white calibration.
    setupStatus.setMeasurementMethod(kMethodLightSource);
    setupStatus.setSpeed(kSpeedNormal);
    setupStatus.setSync(kSyncInternal);
    setupStatus.setLens(kLensStandard);
    setupStatus.setMeasurementArea(kAreaWide);
    setupStatus.setNd(kNdNone);
    setupStatus.setObserver(0);

    // Internal sync runs from 20.00 to 200.00 with two decimals. The limits for manual sync are
    // not set here but in fitSpeedsToRom.
    setupCapability.setSyncManualEnable(true);
    setupCapability.setSyncInternalDigit(2);
    setupCapability.setSyncInternalMin(20.0f);
    setupCapability.setSyncInternalMax(200.0f);

    calibrationCapability.setZeroCal(false);
    calibrationCapability.setWhiteCal(false);
    calibrationCapability.setSetWhite(true);

    // Type 3 is the spectral format, so the number of points has to agree with the pitch and the
    // first and last wavelength set below.
    dataFormat.setType(3, framework_ids::kSpectrumPoints);
    dataFormat.setOutput(1);
    dataFormat.setWaveLength(framework_ids::kSpectrumPitchNm, framework_ids::kSpectrumFirstNm,
                             framework_ids::kSpectrumLastNm);

    instrumentCapability.setReflectanceEnable(true);
    instrumentCapability.setUploadData(true, true);
    instrumentCapability.setDownloadData(true);
    instrumentCapability.setRemoteEnable(true);
    instrumentCapability.setOptionEnable(true);
    instrumentCapability.setDeleteData(true);
}

// The list is emptied first, so this can run again once m_romNumber has changed without leaving
// speeds of the other ROM behind. ROM number 109 gives the speeds 3, 2, 7 and 12; 110 gives 3, 2,
// 7, 14 and 13.
void ZeltVaro40::fitSpeedsToRom() {
    listSpeed.Clear();
    setCapabilitySpeed(kSpeedNormal);
    setCapabilitySpeed(kSpeedFast);
    setCapabilitySpeed(kSpeedManual);
    // The manual time is set in microseconds up to two minutes; the multi-integration speeds take a count.
    // One pair of limits serves every speed, so the last one set stands.
    setupCapability.setSyncManualDigit(6);
    setupCapability.setSyncManualMin(0.005f);
    setupCapability.setSyncManualMax(120.0f);
    // Both branches end with these limits, so a whole count from 1 to 16 is what stands when the
    // function returns, in place of the time limits set before.
    const auto countLimits = [this] {
        setupCapability.setSyncManualDigit(0);
        setupCapability.setSyncManualMin(1.0f);
        setupCapability.setSyncManualMax(16.0f);
    };
    if (m_romNumber < kRomBuiltInNd) {
        setCapabilitySpeed(kSpeedMulti);
        countLimits();
    } else {
        setCapabilitySpeed(kSpeedMultiA);
        countLimits();
        setCapabilitySpeed(kSpeedMultiB);
        countLimits();
    }
}

int ZeltVaro40::checkInstrumentEnable() { return 0; }

// The capabilities declare no zero calibration, so there is nothing to carry out.
int ZeltVaro40::doBlackCalibration() { return 0; }

bool ZeltVaro40::getCalibrationImage(int /*step*/, CString& /*path*/) { return true; }

// Only sets the flag; the code that measures has to look at it for the cancel to take effect.
void ZeltVaro40::setMeasurementCancel(bool cancel) { m_measurementCancel = cancel; }

int ZeltVaro40::setupInstrumentView() { return 0; }

void ZeltVaro40::setCalibrationMode(bool wavelength, bool nd, bool level) {
    // Indexed by wavelength 1 + ND 2 + level 4.
    static constexpr int kModes[] = {kCalNone, kCalWavelength, kCalNd, kCalWavelengthNd,
                                     kCalLevel, kCalWavelengthLevel, kCalLevelNd, kCalAll};
    // Each flag adds its own bit, so every combination has one index: wavelength and level without
    // ND give 1 + 4 = 5, which is kCalWavelengthLevel. The order of the table must follow these
    // weights.
    setCalibrationMode(kModes[(wavelength ? 1 : 0) + (nd ? 2 : 0) + (level ? 4 : 0)]);
}

void ZeltVaro40::setCalibrationMode(int mode) { setupStatus.setCalibrationMode(mode); }

int ZeltVaro40::getCalibrationMode() const { return setupStatus.getCalibrationMode(); }

// The value is held twice, in the member and in the status, so it should be changed through this
// method to keep the two equal.
void ZeltVaro40::setInsertNd(int nd) {
    m_insertNd = nd;
    setupStatus.setInsertNd(nd);
}

// Member and registry are updated together, so the new path applies at once and is read again by
// the next constructor. The two setters below work the same way.
void ZeltVaro40::SetWhiteCalirationPathStdToReg(CString& path) {
    m_whitePathStd = path;
    m_registry->WriteString(kSection, kValueWhiteStd, path);
}

void ZeltVaro40::SetWhiteCalibrationPathUserToReg(CString& path) {
    m_whitePathUser = path;
    m_registry->WriteString(kSection, kValueWhiteUser, path);
}

void ZeltVaro40::SetWhiteCalibrationUserOnToReg(int on) {
    m_whiteUserOn = on;
    m_registry->WriteInt(kSection, kValueWhiteUserOn, on);
}

CString ZeltVaro40::GetAppFolderPath() const { return CString(moduleFolder(thisModule())); }

// Beside the program nothing may be written: the driver keeps its files in the user's Lumetra folder.
CString ZeltVaro40::GetVaro40SystemFolderPath() const { return CString(lumetraHome()) + "Varo40/"; }

// A result of 0 leaves registry and state as they were. Only port name and baud rate are saved,
// because the constructor sets the method, byte size, parity and stop bits from constants.
int ZeltVaro40::setupRSProperty(HWND parent, int notConnected) {
    const int result = m_port->setupPort(parent, notConnected);
    if (result != 0) {
        m_registry->WriteString(kSection, kValuePort, m_port->getPortName());
        m_registry->WriteInt(kSection, kValueBaudRate, m_port->getBaudRate());
        instrumentState.setComProperty(m_port->getMethod(), m_port->getPortName(), m_port->getBaudRate(),
                                       m_port->getByteSize(), m_port->getStopBits(), m_port->getParity());
    }
    return result;
}

void ZeltVaro40::setMeasurementType(int method) {
    applyObjectOrLightSourceType(method);
}

void ZeltVaro40::setApplicationObserver(int observer) {
    m_applicationObserver = observer;
    checkInstrumentState();
}

// Rebuilds the calibration state from the current method and angle, so it has to run again after
// either changes. White becomes 0 for a light source, where none is needed, 1 when valid white
// data exists for the method and m_mesAng, and 2 when it does not.
int ZeltVaro40::checkInstrumentState() {
    instrumentState.clearCalibration();
    const int method = setupStatus.getMeasurementMethod();
    instrumentState.setBlackCal(0);
    if (method == kMethodLightSource) {
        instrumentState.setWhiteCal(0);
    } else {
        instrumentState.setWhiteCal(isWhiteDataValid(method, m_mesAng) ? 1 : 2);
    }
    return 0;
}

bool ZeltVaro40::isWhiteDataValid(int method, int angle) const {
    // The cast is needed because getWhiteData hands out data that can be changed and so is not
    // const; here the data is only read.
    const WhiteCalibrationData* white = const_cast<ZeltVaro40*>(this)->getWhiteData(method, angle);
    return white != nullptr && white->isValid();
}

// Angles 0 to 2 index the stored data, and any other gives null, which callers must check.
// Reflective has its own set and all other methods share the second: method 2 at angle 1 gives
// m_whiteOther[1]. The pointer refers to a member and must not be deleted or outlive this object.
WhiteCalibrationData* ZeltVaro40::getWhiteData(int method, int angle) {
    if (angle < 0 || angle > 2)
        return nullptr;
    auto& perAngle = method == kMethodReflective ? m_whiteReflective : m_whiteOther;
    return &perAngle[static_cast<std::size_t>(angle)];
}
