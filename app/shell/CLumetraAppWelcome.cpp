// The welcome dialog: what new documents start from, and whether the dialog greets the next start.

#include "CLumetraApp.h"
#include "CSelectDocumentDlg.h"
#include "ProfileEntries.h"

namespace {

constexpr const char* kDocumentType = "DocumentType";
constexpr const char* kMultiPoint = "Multi-Point";

}  // namespace

void CLumetraApp::OnWelcome() {
    CSelectDocumentDlg dlg(m_pMainWnd);
    dlg.SetDocumentType(static_cast<int>(GetProfileInt(kSection, kDocumentType, 2)));
    dlg.SetMultiPoint(static_cast<int>(GetProfileInt(kSection, kMultiPoint, 1)));
    dlg.SetWelcomeStartFlag(static_cast<int>(GetProfileInt(kSection, kWelcomeStartFlag, 0)));
    // The dialog makes no document: File New reads what it stored.
    if (dlg.DoModal() != IDOK) return;
    WriteProfileInt(kSection, kWelcomeStartFlag, dlg.GetWelcomeStartFlag() != 0 ? 1 : 0);
    WriteProfileInt(kSection, kDocumentType, dlg.GetDocumentType());
    WriteProfileInt(kSection, kMultiPoint, dlg.GetMultiPoint());
}
