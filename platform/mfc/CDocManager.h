#pragma once
// CDocManager: the application's document templates and the file commands that choose among them. It owns
// the templates (those with m_bAutoDelete).

#include <vector>

#include "mfc/CString.h"
#include "mfc/Position.h"
#include "win32/WinTypes.h"

class CDocTemplate;
class CDocument;

class CDocManager {
public:
    CDocManager();
    virtual ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    int GetOpenDocumentCount();

    // A document already open under the path is activated and returned.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // The file dialog: TRUE with the chosen name in fileName.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // With several templates the first one makes new documents.
    virtual void OnFileNew();
    virtual void OnFileOpen();

protected:
    std::vector<CDocTemplate*> m_templateList;
};
