// Whether the instrument and measuring commands can be chosen while this document is active.

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CalibrationCap.h"
#include "Devolux.h"
#include "ItemComposite.h"
#include "MeasureStrings.h"
#include "mfc/CCmdUI.h"

namespace {

// The application's instrument control when the instrument is connected; null otherwise.
Devolux* ConnectedControl() {
    // The result is also null when there is no application object. Handlers that use it test for
    // null before they ask the control anything, so a command is disabled instead of reaching an
    // absent instrument.
    const CLumetraApp* app = GetLumetraApp();
    return app != nullptr && app->m_bConnected ? app->m_pDevolux : nullptr;
}

// Without an application object the answer is true. Handlers that need !IsDemo() therefore stay
// disabled in that case, and may use the application pointer once that test has passed.
bool IsDemo() {
    const CLumetraApp* app = GetLumetraApp();
    return app == nullptr || app->m_bDemoMode;
}

// The flag starts as false, so a null control counts as unable to measure.
bool IsMeasurable(Devolux* control) {
    bool enable = false;
    if (control != nullptr) control->getMeasureEnable(enable);
    return enable;
}

// Null is accepted because the remote handlers pass InstrumentControl() on without testing it.
bool CanMeasureRemotely(Devolux* control) {
    bool enable = false;
    if (control != nullptr) control->getRemoteEnable(enable);
    return enable;
}

// A null control yields a default CalibrationCap, so callers test the control as well before they
// rely on its flags.
CalibrationCap Calibrations(Devolux* control) {
    CalibrationCap capability;
    if (control != nullptr) control->getCalibrationCapability(capability);
    return capability;
}

}  // namespace

// One of the two calibrations is enough: a connected instrument with whiteCal but no zeroCal still
// enables the command, unless demo mode is on.
void CLumetraDoc::OnUpdateCalibration(CCmdUI* pCmdUI) {
    Devolux* control = ConnectedControl();
    const CalibrationCap capability = Calibrations(control);
    pCmdUI->Enable(!IsDemo() && control != nullptr && (capability.zeroCal || capability.whiteCal));
}

void CLumetraDoc::OnUpdateMeasure(CCmdUI* pCmdUI) {
    Devolux* control = ConnectedControl();
    bool enable = control != nullptr && IsMeasurable(control);
    // Several points are measured into samples only. With m_multiPoint at 3 the command is
    // disabled while all targets are shown and stays available on a sample list.
    if (m_listManager.IsAllTargetsCurrent() && m_multiPoint > 1) enable = false;
    pCmdUI->Enable(enable);
}

void CLumetraDoc::OnUpdateMeasureSelected(CCmdUI* pCmdUI) {
    Devolux* control = ConnectedControl();
    const int kind = GetMeasurementType();
    // Only kinds 4, 5 and 6 with a single measuring point allow an existing entry to be measured
    // again.
    pCmdUI->Enable(control != nullptr && IsMeasurable(control) && m_listManager.HasListSelection() &&
                   m_multiPoint == 1 && kind >= 4 && kind <= 6);
}

void CLumetraDoc::OnUpdateMeasureAverage(CCmdUI* pCmdUI) {
    Devolux* control = ConnectedControl();
    int bank = 0;
    GetBank(bank);
    // An interval series excludes manual averaging, and so does a bank index above 1.
    pCmdUI->Enable(control != nullptr && IsMeasurable(control) && !m_settings.IsIntervalMeasure() &&
                   m_multiPoint <= 1 && bank <= 1);
}

void CLumetraDoc::OnUpdateRemoteMeasureTarget(CCmdUI* pCmdUI) {
    const CLumetraApp* app = GetLumetraApp();
    const bool enable = !IsDemo() && CanMeasureRemotely(InstrumentControl());
    pCmdUI->Enable(enable);
    // The application pointer is read only when enable is true, which IsDemo() rules out for a
    // null application. A disabled command shows no check mark.
    pCmdUI->SetCheck(enable && app->m_bRemote10314 ? 1 : 0);
}

void CLumetraDoc::OnUpdateRemoteMeasureSample(CCmdUI* pCmdUI) {
    const CLumetraApp* app = GetLumetraApp();
    const bool remote = !IsDemo() && CanMeasureRemotely(InstrumentControl());
    const bool documentAllows = GetMeasurementType() == 2 && m_multiPoint == 1;
    // A document that does not allow it switches a running remote measurement of this toggle off.
    if (remote && !documentAllows && app->m_bRemote10315) OnRemoteMeasureSample();
    // Computed after the possible switch-off, so the check mark below reads the current toggle
    // state.
    const bool enable = remote && documentAllows;
    pCmdUI->Enable(enable);
    pCmdUI->SetCheck(enable && app->m_bRemote10315 ? 1 : 0);
}

void CLumetraDoc::OnUpdateUpload(CCmdUI* pCmdUI) {
    // One handler serves both upload commands; for another id it returns without touching the
    // command's state.
    if (pCmdUI->m_nID != MeasureCommands::kUploadTargets && pCmdUI->m_nID != MeasureCommands::kUploadSamples) return;
    Devolux* control = ConnectedControl();
    bool targets = false;
    bool samples = false;
    if (control != nullptr) control->getUploadDataEnable(targets, samples);
    const bool capable = pCmdUI->m_nID == MeasureCommands::kUploadTargets ? targets : samples;
    pCmdUI->Enable(!IsDemo() && control != nullptr && capable && GetMeasurementType() == 2 && m_multiPoint == 1);
}

void CLumetraDoc::OnUpdateDownloadTargets(CCmdUI* pCmdUI) {
    Devolux* control = ConnectedControl();
    bool capable = false;
    if (control != nullptr) control->getDownloadDataEnable(capable);
    bool enable = !IsDemo() && control != nullptr && capable && GetMeasurementType() == 2;
    // The target list is gathered only once the other conditions hold, and an empty list disables
    // the command.
    if (enable) {
        CListManager::EntryList targets;
        m_listManager.GetDownloadTargets(targets);
        enable = !targets.empty();
    }
    pCmdUI->Enable(enable);
}

void CLumetraDoc::OnUpdateWhiteCalibrationData(CCmdUI* pCmdUI) {
    Devolux* control = ConnectedControl();
    bool enable = !IsDemo() && control != nullptr && Calibrations(control).setWhite;
    // The name is asked only while enable is true, which includes a non-null control. This
    // instrument is refused for kind 3 alone; other kinds keep the command.
    if (enable && GetMeasurementType() == 3 && control->getInstrumentName() == "Varo-30") enable = false;
    pCmdUI->Enable(enable);
}

void CLumetraDoc::OnUpdateEditSpectrum(CCmdUI* pCmdUI) {
    const int kind = GetMeasurementType();
    bool enable = false;
    if (kind == 2 || kind == 3) {
        CListManager::EntryList selected;
        m_listManager.GetSelectedItems(selected);
        // The size test comes first because front() must not be called on an empty list.
        enable = selected.size() == 1 && selected.front()->IsFirstKindFlagged();
    }
    pCmdUI->Enable(enable);
}
