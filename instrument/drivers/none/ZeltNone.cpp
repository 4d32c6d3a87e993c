#include "ZeltNone.h"

#include <clocale>
#include <new>

#include "FrameworkIds.h"
#include "mfc/VocabrixSession.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Locale.h"

namespace {

// Vocabrix message: no instrument is connected.
constexpr UINT kMessageNotConnected = 23004;

ZeltNone* g_instance = nullptr;

}  // namespace

AbstractSensorStrategy* ZeltNone::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new (std::nothrow) ZeltNone();
    }
    return g_instance;
}

ZeltNone::ZeltNone() {
    // Display texts follow the user's locale on this thread only; files and instruments keep "C".
    setThreadLocale(LC_ALL, "");
    instrumentState.setErrorCode(InstrumentState::kNoError);
    initializeInstrument();
}

ZeltNone::~ZeltNone() {
    // The instrument control deletes the instance at its end; a later request then starts afresh instead
    // of handing out the deleted object.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

void ZeltNone::initializeInstrument() {
    initializeCapability();
    instrumentId.setName("NONE");
    setupStatus.setCalibrationCh(-1);
}

int ZeltNone::checkInstrumentEnable() { return refuse(); }

int ZeltNone::checkSetupStatus() { return refuse(); }

int ZeltNone::setSetupStatus() { return refuse(); }

int ZeltNone::setupInstrument() { return framework_ids::kResultOk; }

int ZeltNone::doBlackCalibration() { return refuse(); }

int ZeltNone::doWhiteCalibration() { return refuse(); }

int ZeltNone::doMeasurement(std::vector<MeasuringData>& /*result*/, HWND /*progress*/) { return refuse(); }

int ZeltNone::doInstrumentOption() { return framework_ids::kResultOk; }

int ZeltNone::deleteInstrumentData() { return framework_ids::kResultOk; }

int ZeltNone::checkInstrumentState() { return refuse(); }

int ZeltNone::setupInstrumentView() { return refuse(); }

int ZeltNone::refuse() {
    viewDisconnectMessage();
    return framework_ids::kResultNoResponse;
}

void ZeltNone::viewDisconnectMessage() {
    if (errorVisible) {
        AfxMessageBox(loadVocabrixString(kMessageNotConnected), MB_OK);
    }
}
