/*
 * Supplies what document templates of different kinds have in common: reading the parts of the
 * resource string, making documents and frames from runtime classes, and judging how well a path
 * fits. It keeps no list of documents itself; saving, closing and matching walk whatever the
 * derived class gives through GetFirstDocPosition and GetNextDoc. AddDocument and RemoveDocument
 * here only set and clear the document's pointer back to its template.
 */
#include "mfc/CDocTemplate.h"

#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CCreateContext.h"
#include "mfc/CDocument.h"
#include "mfc/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() = default;

// Skips as many line breaks as index says. In "Lum\nDoc\n\nLum files\n.lum", filterExt (4) gives
// ".lum", the rest after the fourth break. An empty part such as fileNewName (2) still returns
// TRUE; a part past the end returns FALSE with rString empty.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    rString.Empty();
    CString all;
    if (!all.LoadString(m_nIDResource)) return FALSE;
    int start = 0;
    for (int i = 0; i < index; ++i) {
        const int next = all.Find('\n', start);
        if (next < 0) return FALSE;
        start = next + 1;
    }
    const int end = all.Find('\n', start);
    rString = end < 0 ? all.Mid(start) : all.Mid(start, end - start);
    return TRUE;
}

void CDocTemplate::AddDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* pDoc) { pDoc->m_pDocTemplate = nullptr; }

CDocument* CDocTemplate::CreateNewDocument() {
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    CDocument* doc = DYNAMIC_DOWNCAST(CDocument, object);
    if (!doc) {
        // An object of a class that is not a document is of no use here and is deleted; deleting
        // null does nothing.
        delete object;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    CFrameWnd* frame = DYNAMIC_DOWNCAST(CFrameWnd, object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        // A frame whose window was made deletes itself with it.
        if (!frame->m_hWnd) delete frame;
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified() {
    for (POSITION pos = GetFirstDocPosition(); pos;) {
        if (!GetNextDoc(pos)->SaveModified()) return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    // Each document leaves the list as it closes.
    while (POSITION pos = GetFirstDocPosition()) {
        CDocument* doc = GetNextDoc(pos);
        // Read beforehand, because OnCloseDocument deletes a document that has this set. One that
        // survives is removed by hand, or the loop would meet it again.
        const BOOL autoDelete = doc->m_bAutoDelete;
        doc->OnCloseDocument();
        if (!autoDelete && doc->GetDocTemplate() == this) RemoveDocument(doc);
    }
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch) {
    rpDocMatch = nullptr;
    const CString path(lpszPathName);
    for (POSITION pos = GetFirstDocPosition(); pos;) {
        CDocument* doc = GetNextDoc(pos);
        // Untitled documents have an empty path and never count as already open.
        if (!doc->GetPathName().IsEmpty() && doc->GetPathName().CompareNoCase(path) == 0) {
            rpDocMatch = doc;
            return yesAlreadyOpen;
        }
    }
    CString extensions;
    if (GetDocString(extensions, filterExt) && !extensions.IsEmpty()) {
        // ".lum;.lut": any of them.
        int start = 0;
        // For ".lum;.lut" and "a.LUT", the first pass compares ".lum", then start becomes 5 and
        // ".lut" matches without regard to case. A trailing semicolon leaves an empty part, which
        // is skipped.
        while (start <= extensions.GetLength()) {
            const int end = extensions.Find(';', start);
            const CString ext = end < 0 ? extensions.Mid(start) : extensions.Mid(start, end - start);
            if (!ext.IsEmpty() && path.GetLength() >= ext.GetLength() &&
                path.Right(ext.GetLength()).CompareNoCase(ext) == 0) {
                return yesAttemptNative;
            }
            if (end < 0) break;
            start = end + 1;
        }
    }
    // Still better than noAttempt, so a file of unknown extension is opened by the first template
    // when none fits better.
    return yesAttemptForeign;
}
