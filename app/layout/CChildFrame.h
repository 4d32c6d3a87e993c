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

    // The child frame that shows the document; null when none does.
    static CChildFrame* FrameOf(CDocument* document);

    CTreeListDlg& GetTreeList() { return m_treeList; }
    void SetTreeListTitle(const CString& text);
    void ShowTreeList(bool show);
    bool IsTreeListVisible() const;

    // The list panel's record in a document file header, 28 bytes: shown (int16), side (int16: 0 top,
    // 1 bottom, 2 left, 3 right, 4 floating), the panel window's screen rectangle as left, top, width and
    // height (int32 each) and the two splitter sizes (int32 each). Loading docks the panel at the side with
    // the stored height or width, or floats it at the rectangle, and shows or hides it.
    void SerializeTreeListLayout(CArchive& ar);
    // The record of a document without a frame: shown, at the top, zeros; loading skips it.
    static void SerializeNoTreeListLayout(CArchive& ar);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct);

    DECLARE_MESSAGE_MAP()

private:
    enum Side { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3, kFloating = 4 };
    // The side of the panel's rectangle (frame client coordinates) within the client rectangle.
    static int SideOf(const CRect& panel, const CRect& client);
    void PlaceTreeList(int side, const CRect& screen);

    CTreeListDlg m_treeList;
};
