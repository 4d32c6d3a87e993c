// The remote measurement of the second toggle follows the active document: it runs only for a one-point
// document of measurement kind 2. That of the first toggle serves every document and runs on.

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
    MainWindowDisplay* display = GetMainWindowDisplay();
    if (app->m_bRemote10314) {
        // The toggle, its tick and the driver stay as they are: quitting here would leave the tick on a
        // stopped measurement, and the next press would start it again instead of ending it.
        if (display != nullptr) display->ShowStatusRemote(control, true, MeasureCommands::kRemoteTarget);
        return 0;
    }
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
    if (display != nullptr) display->ShowStatusRemote(control, toggle, MeasureCommands::kRemoteSample);
    return result;
}
