// Command 57612: the document saved under a name the person chooses, then handed to the mail program.

#include <algorithm>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraDocFileCommands.h"
#include "CMyFileDialog.h"
#include "CTreeListDlg.h"
#include "MailAttachment.h"
#include "PackagePictures.h"
#include "PathParts.h"
#include "SaveFolder.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/ResourceHandle.h"
#include "win32/FileOperations.h"

void CLumetraDoc::OnFileSendMail() {
    const BOOL wasModified = IsModified();
    CString name = m_strPathName.IsEmpty() ? m_strTitle : path_parts::FileNameOf(m_strPathName);
    // Only an extension goes: a new document's title ("Lumetra1") has none.
    const int dot = name.ReverseFind('.');
    if (dot >= 0 && dot >= name.GetLength() - 4) name = name.Left(dot);
    PackagePictures pictures(AllRecords(), name);
    const bool hasPictures = !pictures.GetFiles().empty();

    CString filter = LoadAppString(DocumentFileStrings::kDocumentFilter);
    filter = filter.Left(std::max(0, filter.GetLength() - 1)) + LoadAppString(DocumentFileStrings::kPackageFilter);
    CMyFileDialog dialog(FALSE, hasPictures ? "lmx" : "lmd", name,
                         OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN, filter);
    dialog.m_ofn.nFilterIndex = hasPictures ? 2 : 1;
    // As in Save As, the file of another window's document is refused while the dialog is open.
    dialog.SetPathRefusal([this](const CString& path) { return RefusesFileOfOtherDocument(path); });
    // Where Save As starts: the folder of the document's own file, else the save folder, never wherever the
    // program was started.
    const DWORD attributes = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributes(m_strPathName);
    const bool hasFile = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    const CString startFolder = hasFile ? path_parts::FolderOf(m_strPathName) : GetSaveFolder();
    dialog.m_ofn.lpstrInitialDir = startFolder;
    const CString previousTitle = m_strTitle;
    bool sent = false;
    bool package = false;
    if (dialog.DoModal() == IDOK) {
        const CString chosen = dialog.GetPathName();
        package = path_parts::ExtensionOf(chosen) == "lmx";
        SetTitle(chosen);
        // A plain document goes without its pictures: its records name them as a package would.
        if (chosen.Find("lmd") >= 0 && hasPictures) pictures.PointRecordsToStoredNames();
        if (DoSave(chosen, TRUE)) {
            sent = true;
            SendSavedFile(chosen);
        }
    }
    pictures.RestoreRecords();
    SetModifiedFlag(wasModified);
    // A package sent leaves the document its own name, as Save As does; a document sent goes on under the
    // name it was saved as, in the tree as in the caption.
    if (!sent || package) {
        SetTitle(previousTitle);
        if (CTreeListDlg* tree = GetActiveTreeList()) tree->SetRootItemText(previousTitle);
    } else {
        TakeDocumentName();
    }
}

void CLumetraDoc::SendSavedFile(const CString& path) {
    const std::string program = mail_attachment::FindProgram();
    if (!program.empty() && mail_attachment::Attach(program, path.GetString())) return;
    CString message;
    AfxFormatString1(message, DocumentFileStrings::kMailNotStarted, path);
    AfxMessageBox(message, MB_OK | MB_ICONINFORMATION, DocumentFileStrings::kMailNotStarted);
}
