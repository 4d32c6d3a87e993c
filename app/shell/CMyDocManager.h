#pragma once
// The application's document manager: File Open and Save As ask through CMyFileDialog. The open dialog
// offers, after the document types, archives and the measurement files of the earlier product line (the
// document converts them on opening); both dialogs start in the save folder, except that Save As of a
// document already saved as a document file starts in its own folder. The types the program opens by their
// extension (the documents, the open dialog's other types, templates, the files of its tools) are registered
// for every file dialog as the templates are added, so that no save dialog names a file as one of them that
// is not.

#include <functional>

#include "mfc/CDocManager.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CMyDocManager : public CDocManager {
public:
    void AddDocTemplate(CDocTemplate* pTemplate) override;
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
    // The save prompt of DoPromptFileName, whose dialog stays open on a path `refuses` answers TRUE for (it
    // tells the person why).
    BOOL PromptSaveFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, CDocTemplate* pTemplate,
                            const std::function<BOOL(const CString& path)>& refuses);

private:
    BOOL PromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog, CDocTemplate* pTemplate,
                        const std::function<BOOL(const CString& path)>& refuses);
};
