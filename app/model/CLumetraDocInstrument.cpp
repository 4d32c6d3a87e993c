// Working the instrument without measuring a record: calibration and the two remote toggles.

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "Devolux.h"
#include "MainWindowDisplay.h"
#include "MeasureStrings.h"
#include "MeasureIds.h"

namespace {

// The black calibration's answer when a remote result was waiting; white calibration still runs.
constexpr int kRemoteResultDropped = -7;

// `mine` is the toggle of the pressed command, `other` the other one; `running` follows the driver.
void PressRemoteToggle(Devolux& control, bool& mine, bool& other, bool& running) {
    if (mine && running) {
        mine = false;
        if (!other) {
            control.quitRemoteMeasure();
            running = false;
        }
        return;
    }
    mine = true;
    if (other) {
        // The running remote measurement now belongs to this command.
        other = false;
    } else if (control.remoteMeasure() != 0) {
        mine = false;
    } else {
        running = true;
    }
}

}  // namespace

void CLumetraDoc::OnCalibration() {
    Devolux* control = InstrumentControl();
    if (control == nullptr) return;
    const CString calibrating = LoadAppString(MeasureStrings::kCalibrating);
    ShowMeasuringStatus(calibrating, false);
    const int black = control->doBlackCalibration(true);
    if (black == MeasureIds::kInstrumentLost) DisconnectLostInstrument();
    ShowMeasuringStatus(CString(), black == MeasureIds::kInstrumentLost);
    if (black != 0 && black != kRemoteResultDropped) return;

    ShowMeasuringStatus(calibrating, false);
    ApplyObserverAndIlluminant();
    const int white = control->doWhiteCalibration(true);
    if (white == MeasureIds::kInstrumentLost) DisconnectLostInstrument();
    ShowMeasuringStatus(CString(), white == MeasureIds::kInstrumentLost);
}

void CLumetraDoc::OnRemoteMeasureTarget() {
    CLumetraApp* app = GetLumetraApp();
    Devolux* control = InstrumentControl();
    if (app == nullptr || control == nullptr) return;
    PressRemoteToggle(*control, app->m_bRemote10314, app->m_bRemote10315, app->m_bRemoteRunning);
    if (MainWindowDisplay* display = GetMainWindowDisplay())
        display->ShowStatusRemote(control, app->m_bRemote10314, MeasureCommands::kRemoteTarget);
}

void CLumetraDoc::OnRemoteMeasureSample() {
    CLumetraApp* app = GetLumetraApp();
    Devolux* control = InstrumentControl();
    if (app == nullptr || control == nullptr) return;
    PressRemoteToggle(*control, app->m_bRemote10315, app->m_bRemote10314, app->m_bRemoteRunning);
    if (MainWindowDisplay* display = GetMainWindowDisplay())
        display->ShowStatusRemote(control, app->m_bRemote10315, MeasureCommands::kRemoteSample);
}
