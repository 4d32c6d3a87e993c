// The remote measurement of the second toggle follows the active document: it runs only for a one-point
// document of measurement kind 2.

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "Devolux.h"
#include "MainWindowDisplay.h"
#include "MeasureStrings.h"

int CLumetraDoc::SyncRemoteMeasure() {
    const int kind = GetMeasurementType();
    if (kind == 0) return 0;
    CLumetraApp* app = GetLumetraApp();
    Devolux* control = InstrumentControl();
    if (app == nullptr || control == nullptr) return 0;
    bool& toggle = app->m_bRemote10315;
    bool& running = app->m_bRemoteRunning;
    int result = 0;
    if (kind == 2 && m_multiPoint == 1) {
        if (toggle && running) {
            if (!control->isRemoteMeasure()) {
                result = control->remoteMeasure();
                toggle = running = result == 0;
            }
        } else if (control->isRemoteMeasure()) {
            result = control->quitRemoteMeasure();
            toggle = running = false;
        }
    } else if (toggle) {
        // Both stay set only when the driver refused to stop.
        result = control->quitRemoteMeasure();
        toggle = running = result != 0;
    } else {
        running = false;
    }
    if (MainWindowDisplay* display = GetMainWindowDisplay())
        display->ShowStatusRemote(control, toggle, MeasureCommands::kRemoteSample);
    return result;
}
