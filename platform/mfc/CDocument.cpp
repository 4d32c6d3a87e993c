/*
 * Holds a document's title, path, modified flag and list of views, and carries it through loading,
 * saving and closing. Save commands go through DoSave, which settles the path, then
 * OnSaveDocument, which writes the file through Serialize. Closing by command asks SaveModified
 * first and then calls OnCloseDocument, which takes down the views' windows. Losing the last view
 * also closes the document, so with m_bAutoDelete set, RemoveView and OnCloseDocument can delete
 * the object; callers must not touch it afterwards.
 */
#include "mfc/CDocument.h"

#include <algorithm>

#include "mfc/AfxFrameworkTexts.h"
#include "mfc/IndexPosition.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxRes.h"
#include "mfc/CArchive.h"
#include "mfc/CDocTemplate.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CView.h"
#include "mfc/CWaitCursor.h"
#include "mfc/CWinApp.h"
#include "mfc/CFileDialog.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument() {
    // Views still attached lose their document.
    for (CView* view : m_viewList) view->m_pDocument = nullptr;
    m_viewList.clear();
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle) {
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
    m_strPathName = lpszPathName;
    // ReverseFind gives -1 when there is no separator, so a bare name is kept whole. For
    // "C:\data\a.lum" the last separator is at 7 and the title starts at 8, "a.lum".
    const int at = std::max(m_strPathName.ReverseFind('\\'), m_strPathName.ReverseFind('/'));
    SetTitle(m_strPathName.Mid(at + 1));
    if (bAddToMRU) {
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
    }
}

BOOL CDocument::IsModified() { return m_bModified; }

void CDocument::SetModifiedFlag(BOOL bModified) { m_bModified = bModified; }

POSITION CDocument::GetFirstViewPosition() const { return mfc::detail::firstPosition(m_viewList); }

CView* CDocument::GetNextView(POSITION& rPosition) const { return mfc::detail::nextAt(m_viewList, rPosition); }

void CDocument::AddView(CView* pView) {
    // Adding null or a view already in the list changes nothing, so a view is never listed twice.
    if (!pView || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end()) return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    const auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end()) return;
    m_viewList.erase(it);
    // Has to come before OnChangedViewList, which may delete this document.
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::OnChangedViewList() {
    // A document whose last view went away goes too.
    if (m_bAutoDelete && m_viewList.empty()) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts() {
    for (CView* view : m_viewList) {
        if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    // A view may go away while it updates; the list is taken first.
    const std::vector<CView*> views = m_viewList;
    for (CView* view : views) {
        // A view that has left the list may be deleted, so its pointer is only compared, never
        // followed.
        if (view != pSender && std::find(m_viewList.begin(), m_viewList.end(), view) != m_viewList.end()) {
            view->OnUpdate(pSender, lHint, pHint);
        }
    }
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
    CFileException error;
    CFile file;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(lpszPathName, &error, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    // Only now that the file is open is the old content dropped; a file that cannot be opened
    // leaves the document as it was.
    DeleteContents();
    SetModifiedFlag(TRUE);
    try {
        CWaitCursor wait;
        // With bNoFlushOnDelete the archive's destructor does not flush when an exception leaves
        // the block, hence the explicit Close calls on the normal path.
        CArchive archive(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        archive.m_pDocument = this;
        Serialize(archive);
        archive.Close();
        file.Close();
    } catch (CException* e) {
        file.Abort();
        // Serialize may have stopped halfway, so what was read up to then is cleared.
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Writes to a neighbouring file first, for "a.lum" to "a.lum.saving", and renames it only once it
// is complete and closed. If Serialize or closing fails, the file under the real name has not been
// touched. The modified flag is cleared only after the rename.
BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
    const CString target(lpszPathName);
    const CString temporary = target + ".saving";
    CFileException error;
    CFile file;
    if (!file.Open(temporary, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error)) {
        ReportSaveLoadException(lpszPathName, &error, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    try {
        CWaitCursor wait;
        CArchive archive(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        archive.m_pDocument = this;
        Serialize(archive);
        archive.Close();
        file.Close();
        CFile::Rename(temporary, target);
    } catch (CException* e) {
        // The file has to be closed before it can be removed. A failure to remove it is swallowed,
        // so the user hears of the first error only.
        file.Abort();
        try {
            CFile::Remove(temporary);
        } catch (CException* removeError) {
            removeError->Delete();
        }
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The exception only decides whether to speak; the message is built from nIDPDefault and the path.
void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL, UINT nIDPDefault) {
    // The user was told already.
    if (e && e->IsKindOf(RUNTIME_CLASS(CUserException))) return;
    AfxMessageBox(AfxFormatFrameworkText(nIDPDefault, lpszPathName), MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument() {
    // Closing the views would delete the document midway.
    const BOOL autoDelete = m_bAutoDelete;
    // With the flag still set, removing the last view would enter OnCloseDocument again through
    // OnChangedViewList and delete the object while this loop is using it.
    m_bAutoDelete = FALSE;
    // Each pass gets rid of the front view: with its frame, by its own window, or straight from
    // the list if it has no window. One frame may take several views along, so the list is read
    // afresh each time.
    while (!m_viewList.empty()) {
        CView* view = m_viewList.front();
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && frame->m_hWnd) {
            PreCloseFrame(frame);
            frame->DestroyWindow();
        } else if (view->m_hWnd) {
            view->DestroyWindow();
        } else {
            RemoveView(view);
        }
        // A view that stays (it did not go with its window) is let go.
        if (!m_viewList.empty() && m_viewList.front() == view) RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    // Called here and not left to the destructor, where a derived class's override would no longer
    // be reached.
    DeleteContents();
    if (m_bAutoDelete) delete this;
}

// TRUE means the caller may go on. Yes counts only if the save succeeds, so a cancelled file
// prompt or a write error also holds the closing back; No goes on and leaves the changes unsaved.
BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    // The document as its window's caption names it: its title, which for a saved document is its file's
    // name; a path's folders never show.
    CString name = m_strTitle;
    if (name.IsEmpty()) {
        const int slash = std::max(m_strPathName.ReverseFind('/'), m_strPathName.ReverseFind('\\'));
        name = m_strPathName.Mid(slash + 1);
    }
    if (name.IsEmpty()) name = AfxLoadFrameworkText(AFX_IDS_UNTITLED);
    switch (AfxMessageBox(AfxFormatFrameworkText(AFX_IDP_ASK_TO_SAVE, name), MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;
    }
}

// The user is asked only when every view lies in pFrame, that is, when closing it would take the
// document's last view.
BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
    for (CView* view : m_viewList) {
        if (view->GetParentFrame() != pFrame) return TRUE;  // another frame still shows the document
    }
    return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
    CString path = lpszPathName ? lpszPathName : "";
    if (path.IsEmpty()) {
        // The suggestion is the current path, or the title of a document never saved. If it has no
        // dot, the template's first extension is added: "Plan" with ".lum;.lut" becomes
        // "Plan.lum".
        path = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        CString ext;
        if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty() &&
            path.Find('.') < 0) {
            path += ext.Left(ext.Find(';') < 0 ? ext.GetLength() : ext.Find(';'));
        }
        CWinApp* app = AfxGetApp();
        if (!app || !app->DoPromptFileName(path, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate)) {
            return FALSE;
        }
    }
    if (!OnSaveDocument(path)) return FALSE;
    // The document takes the new path and title only after a successful save.
    if (bReplace) SetPathName(path);
    return TRUE;
}

// A document without a path passes null, which makes DoSave ask for a name.
BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString()); }

// Commands the document does not handle go on to its template.
BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::Serialize(CArchive&) {}

void CDocument::OnFileClose() {
    if (!SaveModified()) return;
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

// Null asks for a name even when the document already has a path.
void CDocument::OnFileSaveAs() { DoSave(nullptr); }
