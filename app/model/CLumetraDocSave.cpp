// Saving: File Save and Save As under the application's save lock, the save dialog, and the package of a
// document with its pictures. Every file is written beside its name and then takes it, so a failed save
// leaves the old file whole.

#include <algorithm>
#include <optional>
#include <vector>

#include "CChildFrame.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMyDocManager.h"
#include "CTreeListDlg.h"
#include "DocumentFileStrings.h"
#include "DocumentPackage.h"
#include "DocumentStrings.h"
#include "PackagePictures.h"
#include "PathParts.h"
#include "ReplacingFile.h"
#include "SaveFailureText.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxRes.h"
#include "mfc/AfxSync.h"
#include "mfc/CCmdUI.h"
#include "mfc/CDocTemplate.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "mfc/CFileDialog.h"
#include "mfc/CWaitCursor.h"
#include "mfc/ResourceHandle.h"
#include "win32/FileOperations.h"

namespace {

// Locks the application's save lock, when there is an application, for a scope.
class SaveLock {
public:
    SaveLock() {
        if (CLumetraApp* app = GetLumetraApp()) m_lock.emplace(&app->GetSaveLock(), TRUE);
    }

private:
    std::optional<CSingleLock> m_lock;
};

// What a package was saved without, one picture a line, each with its reason.
CString LeftOutText(const CString& package, const std::vector<DocumentPackage::LeftOutPicture>& leftOut) {
    CString text;
    AfxFormatString1(text, DocumentFileStrings::kPicturesLeftOut, package);
    for (const DocumentPackage::LeftOutPicture& picture : leftOut) {
        UINT reason = DocumentFileStrings::kLeftOutUnreadable;
        if (picture.reason == DocumentPackage::LeftOut::NotAPicture)
            reason = DocumentFileStrings::kLeftOutNotAPicture;
        if (picture.reason == DocumentPackage::LeftOut::TooLarge) reason = DocumentFileStrings::kLeftOutTooLarge;
        CString line;
        AfxFormatString1(line, reason, picture.path);
        text += "\r\n" + line;
    }
    return text;
}

}  // namespace

void CLumetraDoc::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) {
    if (!bSaving) {
        CDocument::ReportSaveLoadException(lpszPathName, e, bSaving, nIDPDefault);
        return;
    }
    if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CUserException))) return;
    AfxMessageBox(SaveFailureText(lpszPathName, e), MB_OK | MB_ICONEXCLAMATION);
}

BOOL CLumetraDoc::OnSaveDocument(LPCTSTR lpszPathName) {
    if (IsOpenElsewhere(lpszPathName)) return FALSE;
    const BOOL saved = path_parts::ExtensionOf(lpszPathName) == "lmx" ? SavePackage(lpszPathName)
                                                                       : CDocument::OnSaveDocument(lpszPathName);
    if (!saved) return FALSE;
    if (CChildFrame* frame = CChildFrame::GetActive()) frame->OnUpdateFrameTitle(TRUE);
    return TRUE;
}

BOOL CLumetraDoc::SavePackage(LPCTSTR lpszPathName) {
    const CString package(lpszPathName);
    const BOOL wasModified = IsModified();
    CString document;
    try {
        document = MakeTemporaryFileBeside(package, "lmd");
    } catch (CException* e) {
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    const CString fileName = path_parts::FileNameOf(package);
    PackagePictures pictures(AllRecords(), fileName.Left(std::max(0, fileName.GetLength() - 4)));
    const CString remembered = m_strPathName;
    m_strPathName = document;
    pictures.PointRecordsToStoredNames();
    BOOL saved = CDocument::OnSaveDocument(document);
    pictures.RestoreRecords();
    m_strPathName = remembered;
    std::vector<DocumentPackage::LeftOutPicture> leftOut;
    if (saved) {
        try {
            WriteReplacing(package,
                           [&](CFile& out) { leftOut = DocumentPackage::Write(out, pictures.GetFiles(), document); });
        } catch (CException* e) {
            ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
            e->Delete();
            saved = FALSE;
        }
    }
    ::DeleteFile(document);
    // The document's own file was not written: its changes are still to be saved there.
    SetModifiedFlag(wasModified);
    // A picture the package could not take stays behind; the person hears which and why.
    if (saved && !leftOut.empty())
        AfxMessageBox(LeftOutText(path_parts::FileNameOf(package), leftOut), MB_OK | MB_ICONEXCLAMATION,
                      DocumentFileStrings::kPicturesLeftOut);
    return saved;
}

BOOL CLumetraDoc::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
    // The preview the file carries.
    if (CLumetraApp* app = GetLumetraApp()) app->m_dib.CaptureThumbnail(CChildFrame::GetActive());
    CString name = lpszPathName != nullptr ? lpszPathName : "";
    if (name.IsEmpty()) {
        name = m_strPathName;
        if (name.IsEmpty() && bReplace) {
            name = m_strTitle;
            const int cut = name.FindOneOf(":/\\");
            if (cut >= 0) name = name.Left(cut);
            CString extensions;
            if (m_pDocTemplate != nullptr && m_pDocTemplate->GetDocString(extensions, CDocTemplate::filterExt) &&
                !extensions.IsEmpty()) {
                const int end = extensions.Find(';');
                name += end < 0 ? extensions : extensions.Left(end);
            }
        }
        CWinApp* app = AfxGetApp();
        const UINT title = bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY;
        const DWORD flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
        auto* manager = app != nullptr ? dynamic_cast<CMyDocManager*>(app->m_pDocManager) : nullptr;
        const BOOL named =
            manager != nullptr
                ? manager->PromptSaveFileName(name, title, flags, m_pDocTemplate,
                                              [this](const CString& path) { return RefusesFileOfOtherDocument(path); })
                : app != nullptr && app->DoPromptFileName(name, title, flags, FALSE, m_pDocTemplate);
        if (!named) return FALSE;
    }
    if (RefusesFileOfOtherDocument(name)) return FALSE;
    try {
        CWaitCursor wait;
        if (!OnSaveDocument(name)) return FALSE;
    } catch (CException* e) {
        AfxMessageBox(SaveFailureText(name, e), MB_OK | MB_ICONEXCLAMATION);
        e->Delete();
        return FALSE;
    }
    if (!bReplace) return TRUE;
    // A package goes out beside the document, which keeps its own name and file, so that File Save never
    // writes a document of the package's name; the package, a file that opens again, is listed.
    if (path_parts::ExtensionOf(name) == "lmx") {
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(name);
    } else {
        m_ownFilePath = name;
        SetPathName(name);
    }
    return TRUE;
}

BOOL CLumetraDoc::RefusesFileOfOtherDocument(const CString& path) const {
    if (!IsOpenElsewhere(path)) return FALSE;
    CString message;
    AfxFormatString1(message, DocumentStrings::kSavedOverOpenDocument, path_parts::FileNameOf(path));
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION, DocumentStrings::kSavedOverOpenDocument);
    return TRUE;
}

bool CLumetraDoc::MayWriteInPlace() const {
    if (m_strPathName.IsEmpty() || m_strPathName == m_ownFilePath) return true;
    return ::GetFileAttributes(m_strPathName) == INVALID_FILE_ATTRIBUTES;
}

void CLumetraDoc::OnFileSave() {
    // A file that is not this document's own is saved with Save As.
    if (!MayWriteInPlace()) {
        AfxMessageBox(DocumentStrings::kOtherFileKind, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const SaveLock lock;
    if (DoFileSave()) TakeDocumentName();
}

BOOL CLumetraDoc::DoFileSave() {
    // A name without a file behind it (a document made from a template, named in the template folder) is
    // asked for, as is a read-only file and a file that is not the document's own; closing a changed
    // document saves the same way.
    const DWORD attributes = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributes(m_strPathName);
    const bool ask =
        attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) != 0 || !MayWriteInPlace();
    return DoSave(ask ? nullptr : m_strPathName.GetString());
}

void CLumetraDoc::OnFileSaveAs() {
    const SaveLock lock;
    if (DoSave(nullptr, TRUE)) TakeDocumentName();
}

void CLumetraDoc::TakeDocumentName() {
    // A document without a file keeps the title its root shows.
    if (m_strPathName.IsEmpty()) return;
    if (CTreeListDlg* tree = GetActiveTreeList()) tree->SetRootItemText(path_parts::FileNameOf(m_strPathName));
}

void CLumetraDoc::OnUpdateFileSave(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
