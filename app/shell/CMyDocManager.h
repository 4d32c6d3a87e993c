#pragma once
// The application's document manager: File Open and Save As ask through CMyFileDialog. The open dialog
// offers, after the document types, archives and the measurement files of the earlier product line (the
// document converts them on opening); both dialogs start in the save folder, except that Save As of a
// document already saved as a document file starts in its own folder.

#include "mfc/CDocManager.h"

class CMyDocManager : public CDocManager {
public:
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
};
