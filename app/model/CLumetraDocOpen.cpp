// Opening a document file, a package or a file of the earlier product line: the package is unpacked
// beside itself first, its records are pointed to the unpacked pictures and its document is saved again;
// the earlier file is converted into documents beside itself and one of them is read.

#include <filesystem>
#include <system_error>

#include "CBaseData.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CTreeListDlg.h"
#include "DocumentPackage.h"
#include "DocumentStrings.h"
#include "EarlierFileOpening.h"
#include "ItemComposite.h"
#include "MainWindowDisplay.h"
#include "PathParts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/CDocTemplate.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "mfc/ResourceHandle.h"
#include "win32/FileOperations.h"

std::vector<CBaseData*> CLumetraDoc::AllRecords() {
    std::vector<CBaseData*> records;
    for (CListManager::EntryList* list : {m_listManager.GetAllSampleList(), m_listManager.GetAllTargetList()}) {
        if (list == nullptr) continue;
        for (ItemComposite* entry : *list) {
            const std::vector<CBaseData*> own = CListManager::RecordsOf(*entry);
            records.insert(records.end(), own.begin(), own.end());
        }
    }
    return records;
}

BOOL CLumetraDoc::OnOpenDocument(LPCTSTR lpszPathName) {
    const BOOL opened = ReadDocumentFile(lpszPathName);
    // However the open ended without a document (refused, failed, not converted, a choice cancelled), the
    // document shown before keeps its object toolbar when this one's window goes.
    if (!opened) KeepToolBarOnClose();
    return opened;
}

void CLumetraDoc::KeepToolBarOnClose() {
    if (CLumetraApp* app = GetLumetraApp()) app->m_bCloseHidesToolBar = false;
}

BOOL CLumetraDoc::ReadDocumentFile(LPCTSTR lpszPathName) {
    UpdatePageSize();
    if (CLumetraApp* app = GetLumetraApp(); app != nullptr && ++app->m_nOpenDocuments > kMaxOpenDocuments) {
        AfxMessageBox(DocumentStrings::kTooManyDocuments, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    CString path(lpszPathName);
    const bool converted = earlier_files::IsEarlierFile(path);
    if (converted) {
        path = earlier_files::ConvertForOpening(path);
        if (path.IsEmpty()) return FALSE;
        m_loadedFilePath = path;
    } else if (path_parts::ExtensionOf(path) == "lmx") {
        return OpenPackage(lpszPathName);
    }
    if (!CDocument::OnOpenDocument(path)) {
        SetModifiedFlag(FALSE);
        return FALSE;
    }
    m_ownFilePath = path;
    // Saved, the document goes to the file that was read, never over the earlier file.
    if (converted) {
        m_pendingPathName = path;
        m_convertedFrom = lpszPathName;
    }
    if (CTreeListDlg* tree = GetActiveTreeList()) tree->AttachDocument(this);
    ShowLoadedDocument(path_parts::FileNameOf(path));
    return TRUE;
}

void CLumetraDoc::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
    // The name the open was asked for is that of the earlier file or the package; any other name given
    // first is the document's own.
    const CString converted = m_convertedFrom == lpszPathName ? m_pendingPathName : CString();
    m_pendingPathName.Empty();
    m_convertedFrom.Empty();
    CDocument::SetPathName(converted.IsEmpty() ? CString(lpszPathName) : converted, bAddToMRU);
}

void CLumetraDoc::ShowLoadedDocument(const CString& rootText) {
    CString key;
    int index = 0;
    m_listManager.GetCurrentListKey(key, index);
    if (CTreeListDlg* tree = GetActiveTreeList()) {
        tree->SetRootItemText(rootText);
        if (!tree->SelectGroup(key)) tree->ReloadGrid();
    }
    InitNameCounters();
    UpdateAllViews(nullptr);
    ApplyEditModeToolBar();
    if (MainWindowDisplay* display = GetMainWindowDisplay()) {
        COLORREF color = m_settings.GetStatusWindowColor();
        display->SetStatusWindowColor(color);
        // The mode pane was last written while the document's window stood empty, before its file was read.
        display->ShowModeStatus(GetMeasurementType());
    }
    UpdatePageSize();
}

BOOL CLumetraDoc::OpenPackage(LPCTSTR lpszPathName) {
    const CString package(lpszPathName);
    const CString folder = path_parts::FolderOf(package);
    const char separator = path_parts::SeparatorOf(package);
    const CString fileName = path_parts::FileNameOf(package);
    const CString base = fileName.Left(std::max(0, fileName.GetLength() - 4));
    const CString target = path_parts::Join(folder, separator, base + ".lmd");
    const CString pictures = path_parts::Join(folder, separator, base);

    // Another window's document is never replaced by the unpacked one, nor held by two windows.
    if (IsOpenElsewhere(target)) {
        CString message;
        AfxFormatString1(message, DocumentStrings::kUnpackedDocumentOpen, base + ".lmd");
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION, DocumentStrings::kUnpackedDocumentOpen);
        return FALSE;
    }
    if (::GetFileAttributes(target) != INVALID_FILE_ATTRIBUTES) {
        CString question;
        AfxFormatString1(question, DocumentStrings::kReplaceUnpacked, base + ".lmd");
        if (AfxMessageBox(question, MB_OKCANCEL | MB_ICONQUESTION, DocumentStrings::kReplaceUnpacked) != IDOK) return FALSE;
    }
    try {
        CFile file(package, CFile::modeRead | CFile::shareDenyWrite);
        if (!DocumentPackage::Read(file, pictures, separator, target)) return FALSE;
    } catch (CException* e) {
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }

    const CString remembered = m_strPathName;
    m_strPathName = target;
    m_loadedFilePath = target;
    if (!CDocument::OnOpenDocument(target)) {
        SetModifiedFlag(FALSE);
        return FALSE;
    }
    if (CTreeListDlg* tree = GetActiveTreeList()) tree->AttachDocument(this);
    for (CBaseData* record : AllRecords()) {
        if (record->GetPicturePath().IsEmpty()) continue;
        const CString name = DocumentPackage::PictureFileName(record->GetPicturePath());
        if (!name.IsEmpty()) record->SetPicturePath(path_parts::Join(pictures, separator, name));
    }
    // The unpacked document keeps the pictures' new places.
    DoSave(target, TRUE);
    m_strPathName = remembered;
    // Saved, the document goes to its unpacked file, never over the package.
    m_pendingPathName = target;
    m_convertedFrom = package;
    ShowLoadedDocument(path_parts::FileNameOf(target));
    return TRUE;
}

bool CLumetraDoc::IsOpenElsewhere(const CString& path) const {
    if (m_pDocTemplate == nullptr) return false;
    for (POSITION docs = m_pDocTemplate->GetFirstDocPosition(); docs != nullptr;) {
        const CDocument* doc = m_pDocTemplate->GetNextDoc(docs);
        if (doc == this || doc->GetPathName().IsEmpty()) continue;
        std::error_code failed;
        if (doc->GetPathName() == path ||
            std::filesystem::equivalent(doc->GetPathName().GetString(), path.GetString(), failed))
            return true;
    }
    return false;
}
