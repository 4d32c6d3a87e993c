#include "MeasuringDialogTestSupport.h"

#include "CLumetraApp.h"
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
    statusAtArrival.push_back(GetStatusLog().window ? GetStatusLog().window->text : CString());
    bool enabled = false;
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

LRESULT MeasuringDialogFrame::HandToBankDialog(CLumetraApp& app) {
    std::vector<MeasData> data;
    int count = 0;
    if (app.m_pDevolux->getIntervalMesurementData(data, count) != 0) return 0;
    FormatMap format;
    app.m_pDevolux->getDataFormat(format);
    // As the document tells them apart: demonstration or instrument, spectra (types 1 and 3) or colour values.
    const bool spectral = format.type == 1 || format.type == 3;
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
    if (live == this) live = nullptr;
}

AbstractSensorStrategy* ScriptedColourMeter::getInstance() {
    if (live == nullptr) live = new ScriptedColourMeter;
    return live;
}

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
    return *ScriptedColourMeter::live;
}

}  // namespace measuring_dialog_test
