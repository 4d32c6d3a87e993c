// The life of the instrument control, its choice of driver and the operations it only forwards.

#include "Devolux.h"

#include <clocale>
#include <new>

#include "ConcreteSensor.h"
#include "DevoluxIds.h"
#include "ZeltDemo.h"
#include "mfc/CWinApp.h"
#include "mfc/VocabrixSession.h"
#include "win32/Module.h"
#include "win32/Locale.h"

namespace {

// Holds the object getInstrumentControl hands out. The destructor sets it back to null when that
// object goes, so a later call builds a new one instead of returning a dangling pointer.
Devolux* g_instrumentControl = nullptr;

// The word library, loaded by the same name the drivers use.


// Demo-mode colour selection of the application -> stored spectrum of the simulated instrument.
int demoColourOf(int colour) {
    // The two numberings differ, so a colour has to pass through here before it reaches ZeltDemo:
    // 1 becomes 4, 2 becomes 1, and 0, 5 or a negative number falls to spectrum 0.
    switch (colour) {
    case 1: return 4;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    default: return 0;
    }
}

}  // namespace

Devolux* Devolux::getInstrumentControl() {
    if (g_instrumentControl == nullptr) {
        auto* control = new (std::nothrow) Devolux();
        // Without even the no-instrument strategy the object is of no use.
        if (control != nullptr && control->m_strategy == nullptr) {
            delete control;
            control = nullptr;
        }
        g_instrumentControl = control;
    }
    return g_instrumentControl;
}

Devolux::Devolux() : Devolux(linkedDevoluxDrivers()) {}

// m_drivers is filled in the initialiser list because selectDriver in the body already looks up
// its getters there.
Devolux::Devolux(const DevoluxDrivers& drivers) : m_drivers(drivers) {
    // Display texts follow the user's locale on this thread only; files and instruments keep "C".
    setThreadLocale(LC_ALL, "");
    m_handedOut.fill(false);
    selectDriver(m_demoMode ? DevoluxDriver::Demo : DevoluxDriver::None);
    m_wordLibrary = LoadLibrary(kVocabrixLibrary);
    CWinApp* app = AfxGetApp();
    // The saved model is only remembered here; its driver is not selected until connect passes the
    // code to changeInstrument. Without an application object the code is that of the Varo20, the
    // same default the profile lookup uses.
    m_instrumentCode = app != nullptr
                           ? static_cast<int>(app->GetProfileInt("Instrument", "Connect", devolux_ids::kInstrumentVaro20))
                           : devolux_ids::kInstrumentVaro20;
}

Devolux::~Devolux() {
    if (m_wordLibrary != nullptr) {
        FreeLibrary(m_wordLibrary);
        m_wordLibrary = nullptr;
    }
    deleteInstrument();
    m_lastResults.clear();
    if (g_instrumentControl == this) {
        g_instrumentControl = nullptr;
    }
}

// Deletes every driver handed out so far, not just the current one, because selectDriver leaves
// the earlier strategies alive when it switches. Only a flag is kept per model, so the getter is
// asked again for the pointer. Afterwards m_strategy is null and none of the forwarding methods
// may be called.
void Devolux::deleteInstrument() {
    for (std::size_t i = 0; i < kDevoluxDriverCount; ++i) {
        if (!m_handedOut[i] || m_drivers.getInstance[i] == nullptr) {
            continue;
        }
        if (AbstractSensorStrategy* strategy = m_drivers.getInstance[i](); strategy != nullptr) {
            ConcreteSensor::deleteInstance(strategy);
        }
        m_handedOut[i] = false;
    }
    m_strategy = nullptr;
}

DevoluxDriver Devolux::driverOfCode(int code) {
    switch (code) {
    case devolux_ids::kInstrumentVaro20: return DevoluxDriver::Varo20;
    case devolux_ids::kInstrumentVaro30: return DevoluxDriver::Varo30;
    case devolux_ids::kInstrumentVaro10: return DevoluxDriver::Varo10;
    case devolux_ids::kInstrumentVaro40: return DevoluxDriver::Varo40;
    default: return DevoluxDriver::None;
    }
}

// Makes the strategy of the driver current and falls back to None when its getter is null or
// returns null. If None fails too, m_strategy keeps its old value; in the constructor that is
// null, which getInstrumentControl takes as a failed creation.
void Devolux::selectDriver(DevoluxDriver driver) {
    AbstractSensorStrategy* strategy = nullptr;
    if (const auto getInstance = m_drivers[driver]; getInstance != nullptr) {
        strategy = getInstance();
    }
    // A driver that is not built in, or that could not be created, leaves the control without an
    // instrument rather than without a strategy.
    if (strategy == nullptr && driver != DevoluxDriver::None) {
        driver = DevoluxDriver::None;
        if (const auto getNone = m_drivers[driver]; getNone != nullptr) {
            strategy = getNone();
        }
    }
    if (strategy == nullptr) {
        return;
    }
    // The driver may have been changed to None above, so the flag marks the getter that really
    // delivered the strategy; deleteInstrument relies on that.
    m_handedOut[static_cast<std::size_t>(driver)] = true;
    m_strategy = strategy;
    // Passed on at every switch, so that the setting also holds for a driver selected after
    // setErrorVisible was called.
    m_strategy->setErrorVisible(m_errorVisible);
}

// In demo mode the code is ignored and the simulated instrument stays selected; otherwise an
// unknown code selects None.
void Devolux::changeInstrument(int code) {
    selectDriver(m_demoMode ? DevoluxDriver::Demo : driverOfCode(code));
}

// Turning demo mode off selects None; the remembered model gets its driver again at the next
// connect.
bool Devolux::setDemoMode(bool on) {
    m_demoMode = on;
    selectDriver(on ? DevoluxDriver::Demo : DevoluxDriver::None);
    return true;
}

void Devolux::setErrorVisible(bool visible) {
    m_errorVisible = visible;
    m_strategy->setErrorVisible(visible);
}

// The type is stored even without an instrument, but forwarded only when the strategy has a name
// other than NONE. Every kind except BANK_REFLECTANCE counts as light.
void Devolux::setMeasurementType(enumBANK kind) {
    m_measurementType = kind == BANK_REFLECTANCE ? devolux_ids::kMeasurementTypeReflectance
                                                 : devolux_ids::kMeasurementTypeLight;
    if (m_strategy->getInstrumentId()->getName() != "NONE") {
        m_strategy->setMeasurementType(m_measurementType);
    }
}

void Devolux::setMeasurementColor(int colour) {
    if (!m_demoMode) {
        return;
    }
    // Demo mode does not guarantee a ZeltDemo: selectDriver may have fallen back to None, and then
    // the cast gives null and the colour is dropped.
    if (auto* demo = dynamic_cast<ZeltDemo*>(m_strategy); demo != nullptr) {
        demo->setMeasurementColor(demoColourOf(colour));
    }
}

void Devolux::setApplicationObserver(int observer) {
    m_applicationObserver = observer;
    m_strategy->setApplicationObserver(observer);
}

void Devolux::setApplicationIlluminant(int illuminant) {
    m_applicationIlluminant = illuminant;
    m_strategy->setApplicationIlluminant(illuminant);
}

void Devolux::setApplicationLuminance(int unit) { m_strategy->setApplicationLuminance(unit); }

SetupCapability* Devolux::getSetupCapability() { return m_strategy->getSetupCapability(); }

// The answers come back through the references; the 0 returned here and by the three queries below
// says nothing about them.
int Devolux::getUploadDataEnable(bool& target, bool& sample) {
    const InstrumentCapability* capability = m_strategy->getInstrumentCapability();
    target = capability->isUploadTarget();
    sample = capability->isUploadSample();
    return 0;
}

int Devolux::getDownloadDataEnable(bool& target) {
    target = m_strategy->getInstrumentCapability()->isDownloadTarget();
    return 0;
}

int Devolux::getSetupViewEnable(bool& enable) {
    enable = m_strategy->getInstrumentCapability()->isOptionEnable();
    return 0;
}

int Devolux::getRemoteEnable(bool& enable) {
    enable = m_strategy->getInstrumentCapability()->isRemoteEnable();
    return 0;
}

bool Devolux::isDeleteData() { return m_strategy->getInstrumentCapability()->isDeleteData(); }

bool Devolux::isRemoteMeasure() { return m_remoteMeasuring; }

// Observer 0 in the setup status stands for spectral data; downloadPack skips its observer
// comparison for the same value.
bool Devolux::IsSpectralSensor() const { return m_strategy->getSetupStatus()->getObserver() == 0; }

void Devolux::approveGetData() { m_strategy->approveGetData(); }

int Devolux::getDataGroupList(std::vector<ItemMap>& /*groups*/) { return 0; }

int Devolux::getInstrumentStatus(StatusMap& /*status*/) { return 0; }

int Devolux::getMeasurementTime(CString& /*time*/) { return 0; }
