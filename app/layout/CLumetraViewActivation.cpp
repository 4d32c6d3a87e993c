// A layout view that becomes active makes its document the instrument context of the application: the
// instrument, the status lines, the object toolbar and the group combo follow the document.

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "Devolux.h"
#include "MainWindowDisplay.h"

void CLumetraView::MakeInstrumentContext() {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return;
    CLumetraApp* app = GetLumetraApp();
    Devolux* control = app != nullptr ? app->m_pDevolux : nullptr;
    MainWindowDisplay* display = GetMainWindowDisplay();
    const CSerializeData& settings = doc->GetSerializeData();

    if (control != nullptr) control->setMeasurementType(static_cast<enumBANK>(doc->GetMeasurementType()));
    if (display != nullptr) display->RefreshStatusProperties(control);
    doc->UpdateDrawObjToolBar();
    if (display != nullptr) {
        COLORREF color = settings.GetStatusWindowColor();
        display->SetStatusWindowColor(color);
        int averageTimes = settings.GetAverageTimes();
        display->ShowStatusCountItem(control, 0, settings.IsAverageMeasure(), averageTimes, false);
        display->ShowStatusInterval(control, settings.IsIntervalMeasure(), settings.GetIntervalTimes(),
                                    settings.GetIntervalHour(), settings.GetIntervalMinute(), settings.GetIntervalSecond());
        display->ShowStatusAverage(doc->GetMultiPoint());
        // The mode pane too, which otherwise follows only the focus: a document opened in vain was active
        // while the focus moved, and the one active again keeps the focus it had.
        display->ShowModeStatus(doc->HasBank() ? doc->GetMeasurementType() : 0);
    }
    doc->SyncRemoteMeasure();
    doc->ApplyObserverAndIlluminant();
    if (display != nullptr) {
        display->UpdateStatusStates(control, CString(), app != nullptr && app->m_bDemoMode, 1);
        display->FillGroupCombo();
    }
}
