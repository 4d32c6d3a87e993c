// Commands 10022 and 10021: the document saved as a template, and a template applied to it, each through
// the application's file dialog.

#include "CChildFrame.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraDocFileCommands.h"
#include "CMyFileDialog.h"
#include "PathParts.h"
#include "SaveFolder.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CCmdUI.h"

namespace {

constexpr const char* kTemplatePathEntry = "OptionTemplatePath";
constexpr const char* kTemplateExtension = "ctp";

CString ProfileString(LPCTSTR entry, LPCTSTR defaultValue) {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->GetProfileString(CLumetraApp::kSection, entry, defaultValue) : CString(defaultValue);
}

// The chosen path; empty when the person cancelled.
CString AskForTemplate(BOOL open, const CString& initialName) {
    const CString filter = LoadAppString(DocumentFileStrings::kTemplateFilter);
    const DWORD flags = open ? OFN_HIDEREADONLY : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    CMyFileDialog dialog(open, kTemplateExtension, initialName, flags, filter);
    // A name without a folder (a template folder chosen as empty in the profile) is proposed in the save
    // folder, as File Save As proposes a new document's.
    const CString saveFolder = GetSaveFolder();
    dialog.m_ofn.lpstrInitialDir = saveFolder;
    if (dialog.DoModal() != IDOK) return CString();
    return dialog.GetPathName();
}

// Where templates are saved and applied from, one folder for both, so that a template saved where proposed is
// offered by Apply Template: the person's template folder, else the default one.
CString TemplateFolder() { return ProfileString(kTemplatePathEntry, CLumetraDoc::DefaultTemplateFolder()); }

}  // namespace

CString CLumetraDoc::DefaultTemplateFolder() {
    const CLumetraApp* app = GetLumetraApp();
    const CString program = app != nullptr ? app->m_strProgramFolder : CString();
    // "Lumetra" and "Template" beside the program's folder: for a program installed in a folder named
    // "Lumetra" that is its own "Template" folder. Joined with the program folder's own separator.
    const char separator = path_parts::SeparatorOf(program);
    const CString folder = path_parts::FolderOf(program);
    const int cut = path_parts::LastSeparator(folder);
    CString parent = cut >= 0 ? folder.Left(cut + 1) : CString();
    parent += "Lumetra";
    parent += separator;
    parent += "Template";
    parent += separator;
    return parent;
}

void CLumetraDoc::OnSaveTemplate() {
    // The preview the template carries is the window as it is now.
    if (CLumetraApp* app = GetLumetraApp()) app->m_dib.CaptureThumbnail(CChildFrame::GetActive());
    CString name = GetTitle();
    const int dot = name.ReverseFind('.');
    if (dot >= 0 && name.Mid(dot + 1, 3).CompareNoCase("LMD") == 0) name = name.Left(dot);
    const CString path = AskForTemplate(FALSE, TemplateFolder() + name);
    if (path.IsEmpty()) return;
    SaveTemplateFile(path);
}

void CLumetraDoc::OnLoadTemplate() {
    const CString path = AskForTemplate(TRUE, TemplateFolder() + "*.ctp");
    if (path.IsEmpty()) return;
    if (!IsTemplatePath(path)) {
        AfxMessageBox(DocumentFileStrings::kNoTemplate, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    LoadTemplateDocument(path);
}

void CLumetraDoc::OnUpdateTemplateCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
