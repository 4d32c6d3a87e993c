// The object: its one instance, its link, its capabilities and the slots that only answer.

#include "ZeltVaro30.h"

#include <clocale>
#include <mutex>
#include <new>

#include "CRegistryAccess.h"
#include "FrameworkIds.h"
#include "Varo30Ids.h"
#include "Varo30Settings.h"
#include "portavel/SerialPort.h"
#include "win32/Locale.h"

using namespace zeltvaro30;
using framework_ids::kResultOk;

namespace {

std::mutex g_instanceMutex;
ZeltVaro30* g_instance = nullptr;

}  // namespace

AbstractSensorStrategy* ZeltVaro30::getInstance() {
    std::lock_guard guard(g_instanceMutex);
    if (g_instance == nullptr) {
        try {
            g_instance = new ZeltVaro30();
        } catch (const std::bad_alloc&) {
            g_instance = nullptr;
        }
    }
    return g_instance;
}

ZeltVaro30::ZeltVaro30() : m_registry(std::make_unique<CRegistryAccess>()) {
    m_registry->OpenAppKey(kApplicationKey);
    // Callers expect the user's number conventions on this thread after creating the strategy.
    setThreadLocale(LC_ALL, "");
    char portName[kPortNameLength] = {};
    m_registry->ReadString(kSection, kValuePort, kDefaultPort, portName, sizeof portName);
    const int baudRate = m_registry->ReadInt(kSection, kValueBaudRate, kDefaultBaudRate);

    m_port = std::make_unique<SerialPort>(false, false);
    m_port->setAvailableMethod(kMethodRs232c);
    for (const int offered : kBaudRates)
        m_port->setAvailableBaudRate(offered);
    m_port->setAvailableByteSize(kByteSize);
    m_port->setAvailableParity(kParityNone);
    m_port->setAvailableStopBits(kOneStopBit);
    m_port->setMethod(kMethodRs232c);
    m_port->setBaudRate(baudRate);
    m_port->setByteSize(kByteSize);
    m_port->setParity(kParityNone);
    m_port->setStopBits(kOneStopBit);
    m_port->setPortName(portName);
    connection = m_port.get();
    setComPropertyFromPort();

    initializeInstrument();
    m_secondVersion = false;
}

ZeltVaro30::~ZeltVaro30() {
    m_registry.reset();
    connection = nullptr;
    m_port.reset();
    std::lock_guard guard(g_instanceMutex);
    if (g_instance == this)
        g_instance = nullptr;
}

void ZeltVaro30::setComPropertyFromPort() {
    instrumentState.setComProperty(m_port->getMethod(), m_port->getPortName(), m_port->getBaudRate(),
                                   m_port->getByteSize(), m_port->getStopBits(), m_port->getParity());
}

int ZeltVaro30::checkInstrumentEnable() { return kResultOk; }

void ZeltVaro30::setApplicationObserver(int observer) {
    m_applicationObserver = observer;
    checkInstrumentState();
}

int ZeltVaro30::doBlackCalibration() { return kResultOk; }

bool ZeltVaro30::getCalibrationImage(int /*step*/, CString& /*path*/) { return true; }

int ZeltVaro30::getRemoteData(std::vector<MeasuringData>& /*result*/) { return kResultOk; }

void ZeltVaro30::setMeasurementCancel(bool cancel) { m_measurementCancel = cancel; }

int ZeltVaro30::doInstrumentOption() { return kResultOk; }

int ZeltVaro30::setupInstrumentView() { return kResultOk; }

WhiteCalibrationData* ZeltVaro30::getWhiteCalibrationData(int method) {
    return method == kMethodReflection ? &m_whiteReflection : &m_whiteTransmission;
}
