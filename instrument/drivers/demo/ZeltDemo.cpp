// The simulated instrument's life, its models and its calibrations.

#include "ZeltDemo.h"

#include <clocale>
#include <new>

#include "CDemoConnectionDlg.h"
#include "DemoIds.h"
#include "FrameworkIds.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/ResourceHandle.h"
#include "win32/Clock.h"
#include "win32/Module.h"
#include "win32/Locale.h"

namespace {

using namespace demo_ids;

// Null while no simulation exists: getInstance fills it and the destructor empties it, so
// getInstance cannot hand out a destroyed object.
ZeltDemo* g_instance = nullptr;

}  // namespace

AbstractSensorStrategy* ZeltDemo::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new (std::nothrow) ZeltDemo();
    }
    return g_instance;
}

ZeltDemo::ZeltDemo() {
    // Display texts follow the user's locale on this thread only; files and instruments keep "C".
    setThreadLocale(LC_ALL, "");
    // Gives the state an unconnected instrument has: model none, name "NONE" and both calibrations
    // undone.
    setCapabilityNone();
    instrumentState.setErrorCode(InstrumentState::kNoError);
    // The colour is still 0 here, so the working spectrum starts as the undimmed white table.
    InputData();
    // Seeding from the tick count gives each run its own jitter.
    m_random.seed(GetTickCount());
}

ZeltDemo::~ZeltDemo() {
    // Deleted by the instrument control at its end; a later request starts a new simulation.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

void ZeltDemo::setMeasurementColor(int colour) {
    // InputData uses the stored number as a table index without checking it again, so this test is
    // what keeps that index in range. A new colour shows from the next measurement on.
    if (colour >= 0 && colour <= kColourDimmedWhite) {
        m_measurementColor = colour;
    }
}

void ZeltDemo::initializeInstrument() {}

// With both done flags false, doMeasurement stops at its calibration test and returns the
// instrument error before it looks at the model.
void ZeltDemo::setCapabilityNone() {
    m_model = kModelNone;
    instrumentId.setName("NONE");
    initializeCapability();
    setupStatus.setCalibrationCh(-1);
    m_zeroDone = false;
    m_whiteDone = false;
}

// Number and name must change together: measurements and setMeasurementType go by the number,
// checkInstrumentEnable by the name.
void ZeltDemo::beginModel(int model, const char* name) {
    m_model = model;
    instrumentId.setName(name);
    // The sync offers stay as they are: only the Varo-20 sets them, and the other models keep whatever is there.
    initializeCapability();
}

// The amount is the number of values in one record: 3 for X, Y, Z or 401 for a spectrum. The
// colour meters have no wavelength grid and pass zeros for the last three.
void ZeltDemo::finishModel(int type, int amount, int pitch, int shortWave, int longWave) {
    setupStatus.setIlluminant01(0);
    dataFormat.setType(type, amount);
    dataFormat.setOutput(1);
    dataFormat.setWaveLength(pitch, shortWave, longWave);
    // No simulated model needs a calibration, so a connected simulation never asks for one.
    calibrationCapability.setZeroCal(false);
    calibrationCapability.setWhiteCal(false);
    // Without both flags doMeasurement refuses to run; with them checkInstrumentState reports both
    // calibrations as done.
    m_zeroDone = true;
    m_whiteDone = true;
}

void ZeltDemo::setCapabilityVaro20() {
    beginModel(kModelVaro20, "Varo-20");
    setupStatus.clearStatus();
    // The speeds are added in this order, not by number. The 1 selected below is one of them.
    for (const int speed : {1, 5, 2, 4, 6, 7}) {
        setCapabilitySpeed(speed);
    }
    setupStatus.setSpeed(1);
    setCapabilitySync(8);
    setCapabilitySync(3);
    setupStatus.setSync(8);
    setupCapability.setSyncManualEnable(true);
    setupCapability.setSyncManualDigit(0);
    setupCapability.setSyncManualMin(0.0F);
    setupCapability.setSyncManualMax(60.0F);
    setupCapability.setSyncInternalEnable(true);
    setupCapability.setSyncInternalDigit(2);
    setupCapability.setSyncInternalMin(40.0F);
    setupCapability.setSyncInternalMax(250.0F);
    for (int lens = 1; lens <= 6; ++lens) {
        setCapabilityLens(lens);
    }
    setupStatus.setLens(1);
    for (int area = 21; area <= 24; ++area) {
        setCapabilityArea(area);
    }
    setupStatus.setMeasurementArea(21);
    for (const int mode : {7, 1, 2}) {
        setCapabilityCalMode(mode);
    }
    setupStatus.setCalibrationMode(7);
    setupStatus.setCalibrationCh(0);
    setCapabilityObserver(2);
    setCapabilityObserver(10);
    // The selected 2 agrees with the 2-degree functions createMeasuringDataXYZ integrates with.
    setupStatus.setObserver(2);
    calibrationCapability.setSetWhite(false);
    instrumentCapability.setUploadData(false, false);
    instrumentCapability.setDownloadData(false);
    instrumentCapability.setRemoteEnable(false);
    instrumentCapability.setOptionEnable(false);
    finishModel(2, 3, 0, 0, 0);
}

void ZeltDemo::setCapabilityVaro10() {
    beginModel(kModelVaro10, "Varo-10A");
    setupStatus.clearStatus();
    setCapabilitySpeed(2);
    setupStatus.setSpeed(2);
    setCapabilityCalMode(7);
    setupStatus.setCalibrationMode(7);
    setupStatus.setCalibrationCh(-1);
    setupStatus.setObserver(2);
    // This holds only until the next checkInstrumentState, which finds the done flags set by
    // finishModel and reports done instead.
    instrumentState.setBlackCal(InstrumentState::kCalNotNeeded);
    instrumentState.setWhiteCal(InstrumentState::kCalNotNeeded);
    finishModel(2, 3, 0, 0, 0);
}

void ZeltDemo::setCapabilityVaro30() {
    beginModel(kModelVaro30, "Varo-30");
    setCapabilitySpeed(9);
    setupStatus.setSpeed(9);
    setCapabilitySync(8);
    setupStatus.setSync(8);
    setCapabilityLens(1);
    setupStatus.setLens(1);
    // One angle without a name: the instrument has a fixed field of view.
    listArea.AddItem(0, CString());
    setupStatus.setMeasurementArea(0);
    setupStatus.setCalibrationMode(0);
    setupStatus.setCalibrationCh(-1);
    setupStatus.setObserver(0);  // spectral data
    instrumentState.setBlackCal(InstrumentState::kCalNotNeeded);
    instrumentState.setWhiteCal(InstrumentState::kCalNotNeeded);
    // Both ends count: 380 to 780 nm in steps of 1 nm make 401 points.
    finishModel(3, framework_ids::kSpectrumPoints, framework_ids::kSpectrumPitchNm, framework_ids::kSpectrumFirstNm,
                framework_ids::kSpectrumLastNm);
}

void ZeltDemo::applyModel(int model) {
    switch (model) {
    case kModelVaro20: setCapabilityVaro20(); break;
    case kModelVaro10: setCapabilityVaro10(); break;
    case kModelVaro30: setCapabilityVaro30(); break;
    default: setCapabilityNone(); break;
    }
}

int ZeltDemo::connect() {
    // Makes this module's resources current before the dialog is built. Its end restores the
    // caller's on both return paths.
    const CResourceScope resources(thisModule());
    const std::vector<DemoModel> models = {
        {kModelVaro20, "Varo-20"}, {kModelVaro10, "Varo-10A"}, {kModelVaro30, "Varo-30"}};
    zeltdemo::CDemoConnectionDlg dialog(m_model, models);
    // Anything but OK leaves the connected model and its capabilities as they were.
    if (dialog.DoModal() != IDOK) {
        return framework_ids::kResultNoResponse;
    }
    // The list counts from 0 and the models from 1, so entry 2 becomes model 3, the Varo-30. The
    // table above must therefore stay in the order of the model numbers.
    applyModel(dialog.getSelectedIndex() + 1);
    return framework_ids::kResultOk;
}

void ZeltDemo::disconnect() {
    // Must come first: the state is derived from the flags reset here, and the other way round the
    // calibrations would still be reported as done.
    setCapabilityNone();
    checkInstrumentState();
}

int ZeltDemo::checkInstrumentEnable() {
    return instrumentId.getName() == "NONE" ? framework_ids::kResultNoResponse : framework_ids::kResultOk;
}

void ZeltDemo::setMeasurementType(int method) {
    // Cleared before the early return, so a simulation without a model has an empty mode list.
    listMode.Clear();
    if (m_model == kModelNone) {
        return;
    }
    // Method 3 is offered alone and selected at once, whatever was selected before.
    if (method == 3) {
        setCapabilityMode(3);
        setupStatus.setMeasurementMethod(3);
        return;
    }
    setCapabilityMode(1);
    setCapabilityMode(2);
    const int current = setupStatus.getMeasurementMethod();
    // A selection that is still on offer survives. With method 1 requested, a current 2 stays 2,
    // but a current 3 becomes 1.
    if (current != 1 && current != 2) {
        setupStatus.setMeasurementMethod(method);
    }
}

int ZeltDemo::checkSetupStatus() { return framework_ids::kResultOk; }

int ZeltDemo::setSetupStatus() { return framework_ids::kResultOk; }

int ZeltDemo::setupInstrument() { return framework_ids::kResultOk; }

void ZeltDemo::setApplicationObserver(int observer) { m_applicationObserver = observer; }

// doMeasurement writes this into the record of a colour meter unless the method is 3; a Varo-30
// record does not take it.
void ZeltDemo::setApplicationIlluminant(int illuminant) { m_applicationIlluminant = illuminant; }

// The result is OK in both branches; a zero calibration that is not offered shows only in the
// error message.
int ZeltDemo::doBlackCalibration() {
    if (calibrationCapability.isZeroCal()) {
        m_zeroDone = true;
    } else {
        const CResourceScope resources(thisModule());
        CString text;
        text.LoadString(kTextZeroNotDone);
        instrumentState.setErrorMessage(text);
    }
    return framework_ids::kResultOk;
}

int ZeltDemo::doWhiteCalibration() {
    if (!calibrationCapability.isWhiteCal()) {
        return framework_ids::kResultOk;
    }
    // White needs the zero calibration first. Without it the flag stays unset and the result is
    // still OK, so callers learn the outcome from the instrument state.
    if (m_zeroDone) {
        m_whiteDone = true;
    } else if (errorVisible) {
        showMessage(kTextZeroNotDoneBox);
    }
    return framework_ids::kResultOk;
}

// runProgress reads the flag after each progress step. doMeasurement clears it on entry, so a
// cancel given before the start is lost.
void ZeltDemo::setMeasurementCancel(bool cancel) { m_cancel = cancel; }

int ZeltDemo::doInstrumentOption() { return framework_ids::kResultOk; }

int ZeltDemo::deleteInstrumentData() { return framework_ids::kResultOk; }

int ZeltDemo::checkInstrumentState() {
    instrumentState.clearState();
    if (calibrationCapability.isZeroCal()) {
        instrumentState.setBlackCal(InstrumentState::kCalRequired);
    }
    if (calibrationCapability.isWhiteCal()) {
        instrumentState.setWhiteCal(InstrumentState::kCalRequired);
    }
    // The done tests follow the required ones on purpose: the later write wins, so a finished
    // calibration replaces the request for it.
    if (m_zeroDone) {
        instrumentState.setBlackCal(InstrumentState::kCalDone);
    }
    if (m_whiteDone) {
        instrumentState.setWhiteCal(InstrumentState::kCalDone);
    }
    return framework_ids::kResultOk;
}

// For a kind other than 0 or 1 the path stays as the caller passed it, and the result is still
// true.
bool ZeltDemo::getCalibrationImage(const int& kind, CString& path) {
    if (kind == 0) {
        path = "PIC\\DemoZero.jpg";
    } else if (kind == 1) {
        path = "PIC\\DemoWhite.jpg";
    }
    return true;
}

int ZeltDemo::setupInstrumentView() { return framework_ids::kResultOk; }

int ZeltDemo::setupRSProperty(HWND /*parent*/) { return framework_ids::kResultOk; }

void ZeltDemo::showMessage(UINT textId) {
    // The text id is looked up in this module's resources, so the scope must last until the box
    // closes.
    const CResourceScope resources(thisModule());
    AfxMessageBox(textId, MB_OK);
}
