#pragma once
// The frame of one document window: an MDI child that opens maximised and active, shows the document's
// layout view and holds the document's list panel (CTreeListDlg).

#include "CTreeListDlg.h"
#include "mfc/CMDIChildWnd.h"

class CArchive;

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame();
    ~CChildFrame() override;

    // The child frame active in the application's main window; null when there is none.
    static CChildFrame* GetActive();

    CTreeListDlg& GetTreeList() { return m_treeList; }
    void SetTreeListTitle(const CString& text);
    void ShowTreeList(bool show);
    bool IsTreeListVisible() const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct);

    DECLARE_MESSAGE_MAP()

private:
    CTreeListDlg m_treeList;
};
