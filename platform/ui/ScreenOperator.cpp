/*
 * Runs message boxes, pop-up menus and the print job's save dialog as windows on the screen, each
 * call returning with the person's answer.
 */
#include "ui/ScreenOperator.h"

#include "mfc/CFileDialog.h"
#include "ui/MenuTracking.h"
#include "ui/MessageBoxDialog.h"

namespace ui {

bool ScreenOperator::dialogIdle(HWND, UINT, bool) { return false; }

int ScreenOperator::messageBox(const AfxMessageBoxRequest& request) { return detail::runMessageBox(request); }

bool ScreenOperator::fileDialog(const AfxFileDialogRequest&, CString&) { return false; }

bool ScreenOperator::worksFileDialog(const AfxFileDialogRequest&) { return true; }

UINT ScreenOperator::popupMenu(const AfxPopupMenuRequest& request) {
    return detail::trackPopupMenu(request.menu, request.owner, request.point);
}

bool ScreenOperator::printDialog(const AfxPrintDialogRequest& request, CString& outputPath) {
    CFileDialog dialog(FALSE, "pdf", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, "PDF (*.pdf)|*.pdf||");
    // The m_ofn fields only borrow the request's strings, so the request must outlive DoModal; an
    // empty printer name leaves the title null.
    dialog.m_ofn.lpstrTitle = request.printerName.IsEmpty() ? nullptr : request.printerName.GetString();
    if (!request.outputFolder.IsEmpty()) dialog.m_ofn.lpstrInitialDir = request.outputFolder.GetString();
    // A cancelled dialog leaves outputPath as the caller passed it.
    if (dialog.DoModal() != IDOK) return false;
    outputPath = dialog.GetPathName();
    return true;
}

}  // namespace ui
