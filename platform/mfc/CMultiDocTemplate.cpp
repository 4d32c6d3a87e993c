/*
 * Creates a document together with its frame, fills it as new or from a path, and lists the
 * documents that belong to the template. OpenDocumentFile fixes the order: document, frame,
 * contents, then the first update of the views. AddDocument and RemoveDocument keep m_docList in
 * step with the base class's own link to the document.
 */
#include "mfc/CMultiDocTemplate.h"

#include <algorithm>
#include <string>

#include "mfc/AfxFrameworkTexts.h"
#include "mfc/IndexPosition.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDocument.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CWaitCursor.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

// The loop walks a copy, because RemoveDocument erases from m_docList and would invalidate its
// iterators.
CMultiDocTemplate::~CMultiDocTemplate() {
    // Documents still open outlive the template only as orphans.
    for (CDocument* doc : std::vector<CDocument*>(m_docList)) RemoveDocument(doc);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const { return mfc::detail::firstPosition(m_docList); }

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const { return mfc::detail::nextAt(m_docList, rPos); }

void CMultiDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    m_docList.push_back(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    std::erase(m_docList, pDoc);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty()) name = AfxLoadFrameworkText(AFX_IDS_UNTITLED);
    // With a name of "Plan" and a count of 0 the title is "Plan1". The count is not raised here,
    // so a new document that fails leaves its number for the next.
    pDocument->SetTitle(name + std::to_string(m_nUntitledCount + 1).c_str());
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
    CDocument* doc = CreateNewDocument();
    if (!doc) {
        AfxMessageBox(AfxLoadFrameworkText(AFX_IDP_FAILED_TO_CREATE_DOC), MB_ICONEXCLAMATION);
        return nullptr;
    }
    // The document must not go with a frame that fails halfway.
    const BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE;
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    // The flag must be back before the later failure paths: they destroy the frame and do not
    // delete the document themselves.
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        AfxMessageBox(AfxLoadFrameworkText(AFX_IDP_FAILED_TO_CREATE_DOC), MB_ICONEXCLAMATION);
        // With no frame there is nothing else to dispose of the document, so it is deleted
        // directly.
        delete doc;
        return nullptr;
    }
    if (!lpszPathName) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            frame->DestroyWindow();
            return nullptr;
        }
        ++m_nUntitledCount;
    } else {
        CWaitCursor wait;
        if (!doc->OnOpenDocument(lpszPathName)) {
            frame->DestroyWindow();
            return nullptr;
        }
        doc->SetPathName(lpszPathName);
    }
    // This comes last so that the views' first update finds the contents already in place.
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
