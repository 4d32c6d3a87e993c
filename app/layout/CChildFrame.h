#pragma once
// The frame of one document window: an MDI child of the toolkit that opens maximised and active. Its pane
// is a tab window with the document's two layout views (sheet 0 on the first tab, sheet 1 on the second);
// the document's list panel (CTreeListDlg) sits in a node of the frame's docking layout, docked at the top
// when the frame is made.
//
// Sources: CChildFrame.cpp (creation, tabs, the panel's requests), CChildFrameLayoutRecord.cpp (where the
// panel sits, in the header of the document file).

#include "CTreeListDlg.h"
#include "DocumentPanelFrame.h"
#include "grid/SECMDIChildWnd.h"
#include "grid/SECTabWnd.h"

class CArchive;
class CDC;
class CLumetraView;
class CPrintInfo;

class CChildFrame : public SECMDIChildWnd, public DocumentPanelFrame {
    DECLARE_DYNCREATE(CChildFrame)
public:
    // Caption of the panel's node and the two tabs' labels.
    static constexpr UINT kTreeListCaption = 11522;
    static constexpr UINT kFirstSheetLabel = 11520;
    static constexpr UINT kSecondSheetLabel = 11521;
    static constexpr int kSheetCount = 2;

    CChildFrame();
    ~CChildFrame() override;

    // The child frame active in the application's main window; null when there is none.
    static CChildFrame* GetActive();

    // The child frame that shows the document; null when none does.
    static CChildFrame* FrameOf(CDocument* document);

    CTreeListDlg& GetTreeList() { return m_treeList; }
    void SetTreeListTitle(const CString& text);
    // Shows or hides the panel's node.
    void ShowTreeList(bool show);
    bool IsTreeListVisible() const;
    // White tree with black text when active, grey when not.
    void SetTreeListActive(bool active);

    // The tab window and the layout view of a sheet (0 or 1); null before the frame is made.
    SECTabWnd& GetTabWnd() { return m_tabWnd; }
    CLumetraView* GetSheetView(int sheet) const;

    // The list panel prints instead of the layout (the page set-up's print mode 2).
    void BeginListPrinting(CDC* pDC, CPrintInfo* pInfo);
    void PrepareListPrintDC(CDC* pDC, CPrintInfo* pInfo);
    void PrintList(CDC* pDC, CPrintInfo* pInfo);
    void EndListPrinting(CDC* pDC, CPrintInfo* pInfo);

    // The list panel's record in a document file header, 28 bytes: shown (int16), side (int16: 0 top,
    // 1 bottom, 2 left, 3 right, 4 floating), the panel window's screen rectangle as left, top, width and
    // height (int32 each) and the two splitter sizes (int32 each). Loading docks the panel at the side with
    // the stored height or width, or floats it at the rectangle for any other side, restores the splitter
    // and then shows or hides it.
    void SerializeTreeListLayout(CArchive& ar) override;
    CWnd* PictureWindow() override { return this; }
    // The record of a document without a frame: shown, at the top, zeros; loading skips it.
    static void SerializeNoTreeListLayout(CArchive& ar);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    // The side of the node's rectangle within the client rectangle (both frame client coordinates).
    static int SideOf(const CRect& node, const CRect& client);

    SECTabWnd m_tabWnd;
    CTreeListDlg m_treeList;
    SECDockingNode* m_pTreeListNode = nullptr;
};
