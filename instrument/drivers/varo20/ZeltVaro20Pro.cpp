// The object: its one instance, its settings in the registry, its connection and its capabilities.

#include "ZeltVaro20Pro.h"

#include <algorithm>
#include <mutex>

#include "CRegistryAccess.h"
#include "DriverReply.h"
#include "FrameworkIds.h"
#include "RefCalTable.h"
#include "Varo20Ids.h"
#include "mfc/CWinThread.h"
#include "portavel/UnivSerialBus.h"

using namespace zeltvaro20;
using framework_ids::kResultOk;

namespace {

constexpr int kMethodUsb = 1;

std::mutex g_instanceMutex;
ZeltVaro20Pro* g_instance = nullptr;

// The service command as set, when it is one command line: printable ASCII only (a line end would start
// a command of its own), not empty, not long. Anything else gives the default.
CString readServiceCode(CRegistryAccess& registry) {
    char buffer[kMaxServiceCodeLength + 2] = {};
    registry.ReadString(kModelName, kValueServiceCode, kDefaultServiceCode, buffer, sizeof buffer);
    const CString code(buffer);
    const bool printable = std::all_of(code.view().begin(), code.view().end(),
                                       [](char c) { return c >= 0x20 && c < 0x7F; });
    if (code.IsEmpty() || code.GetLength() > kMaxServiceCodeLength || !printable)
        return CString(kDefaultServiceCode);
    return code;
}

}  // namespace

AbstractSensorStrategy* ZeltVaro20Pro::getInstance() {
    std::lock_guard guard(g_instanceMutex);
    if (g_instance == nullptr)
        g_instance = new ZeltVaro20Pro();
    return g_instance;
}

ZeltVaro20Pro::ZeltVaro20Pro()
    : m_registry(std::make_unique<CRegistryAccess>()),
      m_refCalTable(std::make_unique<RefCalTable>()),
      m_usb(std::make_unique<UnivSerialBus>(kUsbLibraryName)) {
    m_registry->OpenAppKey(kApplicationKey);
    m_refCalTable->clear();
    m_serviceCode = readServiceCode(*m_registry);

    m_usb->setAvailableMethod(kMethodUsb);
    m_usb->setMethod(kMethodUsb);
    connection = m_usb.get();
    instrumentState.setComProperty(kMethodUsb);

    initializeInstrument();
    remoteRunning = false;
}

ZeltVaro20Pro::~ZeltVaro20Pro() {
    // The remote thread works on this object until it has ended.
    if (isRemoteThreadAlive())
        quitRemoteMeasure(true);
    releaseRemoteThread();
    connection = nullptr;
    std::lock_guard guard(g_instanceMutex);
    if (g_instance == this)
        g_instance = nullptr;
}

int ZeltVaro20Pro::checkInstrumentEnable() { return kResultOk; }

int ZeltVaro20Pro::doBlackCalibration() { return kResultOk; }

int ZeltVaro20Pro::doOptionalWaveCalibration() { return kResultOk; }

int ZeltVaro20Pro::doOptionalLevelCalibration() { return kResultOk; }

int ZeltVaro20Pro::doOptionalMatrixCalibration() { return kResultOk; }

int ZeltVaro20Pro::doOptionalSingleCalibration() { return kResultOk; }

bool ZeltVaro20Pro::getCalibrationImage(int /*step*/, CString& /*path*/) { return true; }

void ZeltVaro20Pro::setMeasurementCancel(bool cancel) { m_measurementCancel = cancel; }

int ZeltVaro20Pro::setupInstrumentView() { return kResultOk; }

int ZeltVaro20Pro::setupRSProperty(HWND parent, int flag) { return m_usb->setupPort(parent, flag); }
