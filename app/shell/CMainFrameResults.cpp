// Measurement results announced to the main window by the instrument control.

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "Devolux.h"
#include "ShellStrings.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/ResourceHandle.h"

namespace {

constexpr int kNormalMeasurement = 2;

}  // namespace

// Both arrive while the instrument control's measurement dialog, with its own texts current, may be
// running; the document's new data take their texts from the application's library.
LRESULT CMainFrame::OnRemoteDataReady(WPARAM, LPARAM) {
    const CResourceScope resources(GetAppResourceHandle());
    CLumetraDoc* doc = GetActiveLumetraDoc();
    if (doc != nullptr && doc->GetMultiPoint() <= 1 && doc->GetMeasurementType() == kNormalMeasurement) {
        doc->ReceiveRemoteMeasurement();
    } else {
        AfxMessageBox(ShellStrings::kNoDocumentForResult, MB_OK);
    }
    // The driver's remote thread waits for this whatever became of the result.
    if (CLumetraApp* app = GetLumetraApp(); app != nullptr && app->m_pDevolux != nullptr) app->m_pDevolux->approveGetData();
    return 0;
}

LRESULT CMainFrame::OnIntervalDataReady(WPARAM, LPARAM) {
    const CResourceScope resources(GetAppResourceHandle());
    if (CLumetraDoc* doc = GetActiveLumetraDoc()) {
        doc->ReceiveIntervalMeasurement();
    } else {
        AfxMessageBox(ShellStrings::kNoDocumentForResult, MB_OK);
    }
    return 0;
}
