/*
 * Feeds the measurement dialogs under test with measurements and reads back what they show and
 * hold. A reading starts in the scripted meter's list, passes through the Devolux control, and
 * reaches the current dialog when the frame handles kIntervalData. The control, the frame and the
 * dialogs meet only through the application object's pointers, so an instrument has to be
 * installed and a dialog made current before a message can have any effect. The helpers at the end
 * read grids, properties and results for the tests to compare.
 */
#include "MeasuringDialogTestSupport.h"

#include "CLumetraApp.h"
#include "CalculateColorControl.h"
#include "ListItemIterator.h"
#include "enumBANK.h"
#include "grid/CGXGridWnd.h"
#include "CMeasurementAttributeDlg.h"
#include "CMultiMeasurementDlg.h"
#include "mfc/ResourceHandle.h"

namespace measuring_dialog_test {

namespace {

constexpr int kVaro40 = 180;

}  // namespace

BEGIN_MESSAGE_MAP(MeasuringDialogFrame, CMainFrame)
    ON_MESSAGE(kIntervalData, OnIntervalData)
END_MESSAGE_MAP()

LRESULT MeasuringDialogFrame::OnIntervalData(WPARAM, LPARAM) {
    const CResourceScope resources(GetAppResourceHandle());
    CLumetraApp* app = GetLumetraApp();
    if (app == nullptr || app->m_pDevolux == nullptr) return 0;
    // The attribute dialog comes first, the multi-point dialog after the averaged measurement.
    if (app->m_pAttributeDlg != nullptr || (app->m_pAverageDlg == nullptr && app->m_pMultiDlg != nullptr))
        return HandToBankDialog(*app);
    if (app->m_pAverageDlg == nullptr) return 0;
    // Both records are taken before AddMeasurement runs, so they show the dialog as the message
    // found it. Without a status window an empty text is stored, which keeps the two lists at one
    // entry per arrival.
    statusAtArrival.push_back(GetStatusLog().window ? GetStatusLog().window->text : CString());
    bool enabled = false;
    // One enabled button of the three is enough to record true; a missing button counts as
    // disabled.
    for (const int id : {1602, IDOK, IDCANCEL}) {
        const CWnd* button = app->m_pAverageDlg->GetDlgItem(id);
        enabled = enabled || (button != nullptr && button->IsWindowEnabled());
    }
    buttonsEnabledAtArrival.push_back(enabled);
    std::vector<MeasData> data;
    int count = 0;
    if (app->m_pDevolux->getIntervalMesurementData(data, count) == 0) app->m_pAverageDlg->AddMeasurement(data);
    return 0;
}

// Relies on the caller's checks that the control and one of the two dialogs exist. A nonzero fetch
// result drops the measurement, and the dialog is not told.
LRESULT MeasuringDialogFrame::HandToBankDialog(CLumetraApp& app) {
    std::vector<MeasData> data;
    int count = 0;
    if (app.m_pDevolux->getIntervalMesurementData(data, count) != 0) return 0;
    FormatMap format;
    app.m_pDevolux->getDataFormat(format);
    // As the document tells them apart: demonstration or instrument, spectra (types 1 and 3) or colour values.
    const bool spectral = format.type == 1 || format.type == 3;
    // Gives 0 and 1 for demonstration spectra and colour values, 2 and 3 for the instrument's. The
    // scripted meter has type 2, so outside demo mode its data get 2 + 1 = 3.
    const int kind = (app.m_bDemoMode ? 0 : 2) + (spectral ? 0 : 1);
    if (app.m_pAttributeDlg != nullptr)
        app.m_pAttributeDlg->AddMeasuredData(data, format, kind);
    else
        app.m_pMultiDlg->AddMeasuredData(data, format, kind);
    return 0;
}

ScriptedColourMeter* ScriptedColourMeter::live = nullptr;

ScriptedColourMeter::ScriptedColourMeter() {
    instrumentId.setName("Varo-40");
    dataFormat.setType(2, 3);
}

ScriptedColourMeter::~ScriptedColourMeter() {
    // Clearing the pointer makes the next getInstance build a new meter instead of returning a
    // destroyed one.
    if (live == this) live = nullptr;
}

AbstractSensorStrategy* ScriptedColourMeter::getInstance() {
    if (live == nullptr) live = new ScriptedColourMeter;
    return live;
}

// Each call uses up the front reading. Once none are left, the result stays empty and endResult
// decides whether the caller sees success (0) or a failure code.
int ScriptedColourMeter::doMeasurement(std::vector<MeasuringData>& result, HWND) {
    result.clear();
    if (readings.empty()) return endResult;
    MeasuringData reading;
    reading.values = readings.front();
    readings.erase(readings.begin());
    result.push_back(reading);
    return 0;
}

ScriptedColourMeter& MeasuringDialogTest::UseScriptedInstrument() {
    app->m_pDevolux = nullptr;
    control.reset();
    DevoluxDrivers drivers = linkedDevoluxDrivers();
    drivers.getInstance[static_cast<std::size_t>(DevoluxDriver::Varo40)] = &ScriptedColourMeter::getInstance;
    control = std::make_unique<Devolux>(drivers);
    control->changeInstrument(kVaro40);
    app->m_bConnected = true;
    app->m_pDevolux = control.get();
    // Only getInstance fills live, so the control must have asked the replaced driver entry for
    // its meter by now.
    return *ScriptedColourMeter::live;
}

void useLightSourceObserver(CalculateColorControl& calculator) {
    ListItemIterator observers;
    ListItemIterator illuminants;
    observers.AddItem(2, "2");
    illuminants.AddItem(4, "D65");
    calculator.updateColorSpaceList(BANK_NORMAL, 1);
    calculator.setObserverAndIlluminant(&observers, &illuminants);
}

MeasData Reading(std::vector<double> values) {
    MeasData data;
    data.values = std::move(values);
    return data;
}

FormatMap ColourFormat() {
    FormatMap format;
    format.type = 2;
    format.amount = 3;
    return format;
}

int PropertyValue(const MeasData& data, int id) {
    for (const PropertyMap& property : data.properties) {
        if (property.id == id) return property.value;
    }
    return -1;
}

CGXGridWnd* GridAt(HWND dialog, int gridId) {
    return dynamic_cast<CGXGridWnd*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, gridId)));
}

std::vector<std::string> ShownBankRow(HWND dialog, int gridId, ROWCOL row) {
    std::vector<std::string> texts;
    CGXGridWnd* grid = GridAt(dialog, gridId);
    // Without a grid each text is "?", which a test can tell from an empty cell.
    for (const ROWCOL col : {0, 2, 3, 4}) texts.push_back(grid != nullptr ? grid->GetValueRowCol(row, col).str() : "?");
    return texts;
}

BankResults ResultsOf(const CMultiMeasurementDlg& dialog, int point) {
    BankResults results;
    dialog.GetResults(results.data, results.formats, results.kinds, point);
    return results;
}

BankResults ResultsOf(const CMeasurementAttributeDlg& dialog) {
    BankResults results;
    dialog.GetResults(results.data, results.formats, results.kinds);
    return results;
}

void BankMeasuringTest::SetUp() {
    MeasuringDialogTest::SetUp();
    useLightSourceObserver(calculator);
}

void BankMeasuringTest::ScriptSingleReadings(const std::vector<std::vector<double>>& readings, int endResult) {
    ScriptedColourMeter& meter = UseScriptedInstrument();
    // Overwrites the whole list, so readings left from an earlier script are not carried over.
    meter.readings = readings;
    meter.endResult = endResult;
    control->setIntervalTime(1, 0, 0, 0);
}

std::vector<ItemMap> BankMeasuringTest::Banks() {
    std::vector<ItemMap> banks;
    if (control) control->getBankList(BANK_RGB_CONTRAST, banks);
    return banks;
}

}  // namespace measuring_dialog_test
