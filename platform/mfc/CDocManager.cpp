/*
 * Keeps the list of document templates and picks the one that serves a file command. For a path,
 * the templates are asked in list order how well it fits, and the best match opens it unless a
 * document is already open under it. The File Open command gets its name from DoPromptFileName and
 * passes it to the application object instead of opening it here. The order of registration
 * matters: the front template makes new documents, and the earlier one wins a tie.
 */
#include "mfc/CDocManager.h"

#include "mfc/AfxFrameworkTexts.h"
#include "mfc/IndexPosition.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDocTemplate.h"
#include "mfc/CDocument.h"
#include "mfc/CFileDialog.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CView.h"
#include "mfc/CWinApp.h"

namespace {

// "Name (*.ext)|*.ext|" of a template, for the file dialog's filter.
CString filterOf(const CDocTemplate& docTemplate) {
    // A template without a filter name or extension gives an empty string and so adds no entry. An
    // extension string of ".lum;.lut" becomes "*.lum;*.lut": the first star is put in front, the
    // others follow each semicolon.
    CString name;
    CString ext;
    if (!docTemplate.GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
        !docTemplate.GetDocString(ext, CDocTemplate::filterExt) || ext.IsEmpty()) {
        return CString();
    }
    CString patterns = "*" + ext;
    patterns.Replace(";", ";*");
    return name + "|" + patterns + "|";
}
}  // namespace

CDocManager::CDocManager() = default;

CDocManager::~CDocManager() {
    for (CDocTemplate* docTemplate : m_templateList) {
        if (docTemplate->m_bAutoDelete) delete docTemplate;
    }
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
    if (pTemplate) m_templateList.push_back(pTemplate);
}

POSITION CDocManager::GetFirstDocTemplatePosition() const { return mfc::detail::firstPosition(m_templateList); }

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const { return mfc::detail::nextAt(m_templateList, pos); }

int CDocManager::GetOpenDocumentCount() {
    int count = 0;
    for (CDocTemplate* docTemplate : m_templateList) {
        for (POSITION pos = docTemplate->GetFirstDocPosition(); pos; docTemplate->GetNextDoc(pos)) ++count;
    }
    return count;
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName) {
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    for (CDocTemplate* docTemplate : m_templateList) {
        CDocument* open = nullptr;
        const CDocTemplate::Confidence match = docTemplate->MatchDocType(lpszFileName, open);
        if (match == CDocTemplate::yesAlreadyOpen && open) {
            POSITION pos = open->GetFirstViewPosition();
            if (CView* view = pos ? open->GetNextView(pos) : nullptr) {
                if (CFrameWnd* frame = view->GetParentFrame()) frame->ActivateFrame();
            }
            return open;
        }
        // Strictly greater, so the first of equally good templates stays chosen; one that answers
        // noAttempt is never used.
        if (match > bestMatch) {
            bestMatch = match;
            best = docTemplate;
        }
    }
    return best ? best->OpenDocumentFile(lpszFileName) : nullptr;
}

// Stops at the first refusal, for instance a cancelled prompt; documents saved up to then stay
// saved.
BOOL CDocManager::SaveAllModified() {
    for (CDocTemplate* docTemplate : m_templateList) {
        if (!docTemplate->SaveAllModified()) return FALSE;
    }
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession) {
    for (CDocTemplate* docTemplate : m_templateList) docTemplate->CloseAllDocuments(bEndSession);
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate) {
    CString filter;
    CString defaultExt;
    if (pTemplate) {
        filter = filterOf(*pTemplate);
        pTemplate->GetDocString(defaultExt, CDocTemplate::filterExt);
    } else {
        for (CDocTemplate* docTemplate : m_templateList) filter += filterOf(*docTemplate);
    }
    // The entry for all files comes last, and its double bar ends the filter list.
    filter += AfxLoadFrameworkText(AFX_IDS_ALLFILTER) + "|*.*||";
    // The dialog takes one extension without its dot: ".lum;.lut" is cut to ".lum" and then to
    // "lum".
    if (defaultExt.Find(';') >= 0) defaultExt = defaultExt.Left(defaultExt.Find(';'));
    defaultExt.TrimLeft('.');
    CFileDialog dialog(bOpenFileDialog, defaultExt.IsEmpty() ? nullptr : defaultExt.GetString(), fileName,
                       lFlags | OFN_OVERWRITEPROMPT, filter);
    // Must stay alive until DoModal returns, since lpstrTitle only points at its text.
    const CString title = AfxLoadFrameworkText(nIDSTitle);
    dialog.m_ofn.lpstrTitle = title;
    // A save may name a file that does not exist yet.
    if (!bOpenFileDialog) dialog.m_ofn.Flags &= ~OFN_FILEMUSTEXIST;
    if (dialog.DoModal() != IDOK) return FALSE;
    fileName = dialog.GetPathName();
    return TRUE;
}

void CDocManager::OnFileNew() {
    if (m_templateList.empty()) {
        AfxMessageBox(AfxLoadFrameworkText(AFX_IDP_FAILED_TO_CREATE_DOC), MB_ICONEXCLAMATION);
        return;
    }
    // The null path asks for a new, untitled document.
    m_templateList.front()->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen() {
    CString fileName;
    if (!DoPromptFileName(fileName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr)) return;
    if (CWinApp* app = AfxGetApp()) app->OpenDocumentFile(fileName);
}
