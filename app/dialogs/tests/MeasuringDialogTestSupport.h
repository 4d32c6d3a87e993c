#pragma once
// The kit of the measurement dialogs' tests: the dialog kit with an instrument control (the simulated
// instrument in demo mode on the kit's manual clock, or a scripted driver), and a main window that on
// message 1526 fetches the interval result and hands it to the application's current attribute,
// averaged-measurement or multi-point dialog, as the document's handler does. It writes down the status
// text shown at each arrival.

#include <memory>
#include <string>
#include <vector>

#include "CMainFrame.h"
#include "CMeasureAverageDlg.h"
#include "CalculateColorControl.h"
#include "ConcreteSensor.h"
#include "Devolux.h"
#include "DialogTestSupport.h"
#include "mfc/MessageMap.h"

class CGXGridWnd;
class CLumetraApp;
class CMeasurementAttributeDlg;
class CMultiMeasurementDlg;

namespace measuring_dialog_test {

constexpr UINT kIntervalData = 1526;
constexpr UINT kDevoluxMeasurementDialog = 5301;

class MeasuringDialogFrame : public CMainFrame {
public:
    // The status window's text when each measurement arrived, and whether the dialog's Measure, OK and
    // Cancel buttons could be pressed then.
    std::vector<CString> statusAtArrival;
    std::vector<bool> buttonsEnabledAtArrival;

protected:
    LRESULT OnIntervalData(WPARAM, LPARAM);
    // To the current attribute or multi-point dialog, with the data format and the kind of the data.
    LRESULT HandToBankDialog(CLumetraApp& app);
    DECLARE_MESSAGE_MAP()
};

// A colour meter whose readings are given by the test, one per driver measurement; when they run out it
// answers `endResult`.
class ScriptedColourMeter : public ConcreteSensor {
public:
    ScriptedColourMeter();
    ~ScriptedColourMeter() override;

    int checkInstrumentEnable() override { return 0; }
    int checkSetupStatus() override { return 0; }
    int setSetupStatus() override { return 0; }
    int setupInstrument() override { return 0; }
    int doBlackCalibration() override { return 0; }
    int doWhiteCalibration() override { return 0; }
    int doMeasurement(std::vector<MeasuringData>& result, HWND) override;
    int doInstrumentOption() override { return 0; }
    int deleteInstrumentData() override { return 0; }
    int checkInstrumentState() override { return 0; }
    int remoteMeasure() override { return 0; }
    int quitRemoteMeasure(bool) override { return 0; }
    bool runRemote() override { return false; }
    int getRemoteData(std::vector<MeasuringData>&) override { return 10; }
    void approveGetData() override {}

    std::vector<std::vector<double>> readings;
    int endResult = 0;

    static ScriptedColourMeter* live;
    static AbstractSensorStrategy* getInstance();

protected:
    void initializeInstrument() override {}
};

class MeasuringDialogTest : public dialog_test::DialogTest {
protected:
    void TearDown() override {
        DialogTest::TearDown();
        control.reset();
    }
    CMainFrame* MakeMainFrame() override { return new MeasuringDialogFrame; }
    MeasuringDialogFrame& Frame() { return *static_cast<MeasuringDialogFrame*>(main); }

    // The simulated instrument, connected as the first model it offers (a colour meter of X, Y, Z under
    // the 2-degree observer, as the documents of these tests have it).
    void UseDemoInstrument() {
        // The drivers are the process's single objects: the old control lets go of them first.
        app->m_pDevolux = nullptr;
        control.reset();
        control = std::make_unique<Devolux>();
        control->setApplicationObserver(2);
        control->setDemoMode(true);
        control->connect();
        app->m_bDemoMode = true;
        app->m_bConnected = true;
        app->m_pDevolux = control.get();
    }
    // The scripted colour meter in place of the linked Varo-40.
    ScriptedColourMeter& UseScriptedInstrument();

    // Runs the dialog as the document does: the application's current averaged-measurement dialog while it
    // runs.
    INT_PTR RunAsCurrent(CMeasureAverageDlg& dialog) {
        app->m_pAverageDlg = &dialog;
        const INT_PTR result = dialog.DoModal();
        app->m_pAverageDlg = nullptr;
        return result;
    }

    std::unique_ptr<Devolux> control;
};

// As a document of light sources has it: the 2-degree observer and D65, under which the calculator takes
// the readings' X, Y and Z as given.
void useLightSourceObserver(CalculateColorControl& calculator);

MeasData Reading(std::vector<double> values);
// Colour values, three of them.
FormatMap ColourFormat();
// The value of the first property of that id; -1 when there is none.
int PropertyValue(const MeasData& data, int id);

CGXGridWnd* GridAt(HWND dialog, int gridId);
// Columns 0 and 2 to 4 of a row of a bank result grid (column 1 holds the time of measuring).
std::vector<std::string> ShownBankRow(HWND dialog, int gridId, ROWCOL row);

// What the multi-point and the attribute measurement report.
struct BankResults {
    std::vector<MeasData> data;
    std::vector<FormatMap> formats;
    std::vector<int> kinds;
};
BankResults ResultsOf(const CMultiMeasurementDlg& dialog, int point);
BankResults ResultsOf(const CMeasurementAttributeDlg& dialog);

// Runs the dialog modally as the document does: the application's current dialog of its kind meanwhile.
template <class Dialog>
INT_PTR runAsCurrent(Dialog& dialog, Dialog*& current) {
    current = &dialog;
    const INT_PTR result = dialog.DoModal();
    current = nullptr;
    return result;
}

// The kit of the dialogs that measure bank by bank: the light-source calculator and a scripted colour
// meter that gives one reading per Measure.
class BankMeasuringTest : public MeasuringDialogTest {
protected:
    void SetUp() override;
    void ScriptSingleReadings(const std::vector<std::vector<double>>& readings, int endResult = 0);
    // The five banks of the instrument control.
    std::vector<ItemMap> Banks();

    CalculateColorControl calculator;
};

}  // namespace measuring_dialog_test
