#pragma once
// The operator of a program on a screen: the person. A dialog waits for what the person does in it;
// message boxes, pop-up menus and file dialogs are shown and answered by the person; the print dialog
// asks where the PDF of the job goes.

#include "mfc/AfxOperator.h"

namespace ui {

class ScreenOperator : public AfxOperator {
public:
    bool dialogIdle(HWND dialog, UINT dialogId, bool modal) override;
    int messageBox(const AfxMessageBoxRequest& request) override;
    bool fileDialog(const AfxFileDialogRequest& request, CString& path) override;
    bool worksFileDialog(const AfxFileDialogRequest& request) override;
    UINT popupMenu(const AfxPopupMenuRequest& request) override;
    bool printDialog(const AfxPrintDialogRequest& request, CString& outputPath) override;
};

}  // namespace ui
