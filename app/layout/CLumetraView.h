#pragma once
// A layout view of a document: one of the two layout sheets of a child frame, drawn in logical units of
// 1/100 inch with the y axis pointing up (the page's top left at (0, 0)). It keeps its own selection of
// the sheet's drawing objects, repaints them on the document's update hints, and handles the layout's
// keyboard, context menu and ordering commands, the clipboard, drops of embedded controls and printing.
//
// Sources: CLumetraView.cpp (coordinates, selection, hints), CLumetraViewDraw.cpp, CLumetraViewInput.cpp,
// CLumetraViewActivation.cpp, CLumetraViewEdit.cpp, CLumetraViewObjectCommands.cpp,
// CLumetraViewItemSettings.cpp, CLumetraViewTools.cpp, CLumetraViewClipboard.cpp (copy, cut, paste),
// CLumetraViewDragDrop.cpp (drops), CLumetraViewPrint.cpp (printing and the page set-up).

#include "DrawObjListArchive.h"
#include "SheetView.h"
#include "com/ui/COleDropTarget.h"
#include "gdi/CScrollView.h"
#include "win32/Clipboard.h"
#include "win32/Geometry.h"

class CChildFrame;
class CDrawObj;
class CDrawObjToolBar;
class CMenu;
class CDrawOleObj;
class CLumetraDoc;
class COleDataObject;

class CLumetraView : public CScrollView, public SheetView {
    DECLARE_DYNCREATE(CLumetraView)
public:
    // Update hints passed with the document's UpdateAllViews.
    enum Hint : LPARAM {
        kHintAll = 0,
        kHintObject = 1,
        kHintObjects = 2,
        kHintDeleting = 3,
        kHintEmbedded = 4,
        kHintData = 5,
        kHintOutlines = 8,
    };
    // Posted by the instrument's remote-measurement thread, which waits until it is released. Only the main
    // frame handles it, so that each result is approved once.
    static constexpr UINT kRemoteDataReady = 5000;
    // Edit commands: with the list panel focused they act on the measurement data of the current list.
    static constexpr UINT kEditDelete = 10101;
    static constexpr UINT kEditCopy = 57634;
    static constexpr UINT kEditCut = 57635;
    static constexpr UINT kEditPaste = 57637;
    static constexpr UINT kPageSetup = 57606;
    // Print mode of the page set-up that prints the list panel instead of the layout.
    static constexpr int kPrintModeList = 2;
    // Clipboard data and the shared file it is written through grow in blocks of this size.
    static constexpr UINT kClipboardBlock = 4096;
    // The page set-up sheet's title and the message of a drop that could not be made an object.
    static constexpr UINT kPageSetupTitle = 11740;
    static constexpr UINT kDropFailedMessage = 11090;
    // Mouse positions sit on a grid of this many logical units.
    static constexpr int kGridStep = 10;
    // Drawing-order commands.
    static constexpr UINT kToFront = 10102;
    static constexpr UINT kToBack = 10103;
    static constexpr UINT kForward = 10104;
    static constexpr UINT kBackward = 10105;
    // Toggles of the first selected embedded control.
    static constexpr UINT kStatisticsToggle = 10602;
    static constexpr UINT kGridToggle = 10604;
    static constexpr UINT kToleranceToggle = 10606;
    static constexpr UINT kRefDiffToggle = 10607;
    static constexpr UINT kGraphMode = 10609;
    // Exchanges which targets of a colour-difference object take the master calls.
    static constexpr UINT kMasterSwap = 10610;
    // The bank of the selected graph objects, and the item sheets of trend and label objects.
    static constexpr UINT kGroupSetting = 10603;
    static constexpr UINT kTrendItemSetting = 10605;
    static constexpr UINT kLabelItemSetting = 10608;
    static constexpr UINT kProperties = 10601;
    // Tool commands: select, line and round rectangle; then the object toolbar's first twenty entries.
    static constexpr UINT kSelectTool = 51000;
    static constexpr UINT kRoundRectTool = 51002;
    static constexpr UINT kFirstObjectTool = 51101;
    static constexpr UINT kLastObjectTool = 51120;

    CLumetraView();
    ~CLumetraView() override;

    CLumetraDoc* GetDocument() const;

    // The layout sheet the view shows: 0 or 1.
    int GetPageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index) { m_pageIndex = index; }
    bool IsActive() const { return m_active; }

    // Width and height in 1/100 inch; sets the scroll range and repaints.
    void SetPageSize(int width, int height);
    CSize GetPageSize() const { return m_pageSize; }

    // The nearest multiple of the grid step, halves away from zero.
    static int SnapToGrid(int value);
    // Window (client) coordinates to logical units, snapped; a rectangle corner by corner.
    CPoint WindowToPage(CPoint point) override;
    CRect WindowToPage(const CRect& rect) override;
    // Logical units to window coordinates; the rectangle comes back normalised.
    CPoint PageToWindow(CPoint point) override;
    CRect PageToWindow(const CRect& rect) override;

    // The object, or the drawing object of a control's client item, is selected.
    bool IsSelected(const CObject* object) const;
    DrawObjList& GetSelection() { return m_selection; }
    // Unless `add`, repaints and empties the selection first; then appends the object once.
    void Select(CDrawObj* object, bool add);
    // Every object of the page that meets the window rectangle.
    void SelectInRect(const CRect& rect, bool add);
    void Unselect(CDrawObj* object);
    // Drops the object from the selection without repainting.
    void RemoveFromSelection(CDrawObj* object);
    void InvalidateObject(CDrawObj* object) override;

    // The document's outline list as dotted copies of the selected objects' positions.
    void CreateMoveOutlines();
    // The selected objects take the positions of their outlines.
    void ApplyMoveOutlines();
    // Copies of the objects whose outline moved, placed at the outlines, become the selection.
    void DuplicateAtOutlines();

    // Into the sixth menu of the menu bar, from its fifth place on: one item for each entry of the toolbar,
    // command 51101 + index with the entry's menu text. False when the menu bar has no such menu.
    static bool InsertObjectMenuItems(CMenu& menuBar, const CDrawObjToolBar& toolBar);

    // The page decorations of edit mode: centre lines, grid dots, the print margins and the page border.
    static void DrawGrid(CDC* pDC, CLumetraDoc* pDoc, int page);

    // The layout's clipboard format "Lumetra": a list of drawing objects as the document file stores them.
    static CLIPFORMAT GetClipboardFormat();

    void DoFilePrint();
    void DoFilePrintPreview();
    // Printing: the default printer turned by the page set-up's orientation when no dialog is shown, one
    // page of the layout, or the list panel's grid through the frame in print mode 2; the page set-up's
    // header and footer with the date and time.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void PrintHeader(CDC* pDC, CPrintInfo* pInfo);
    void PrintFooter(CDC* pDC, CPrintInfo* pInfo);
    // Command 57606: the page set-up sheet with the document's print settings.
    void OnPageSetup();

    // Drops in edit mode: only an embedded control's item data, of a control the program has, is accepted.
    DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave() override;
    BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    // A new embedded-control object from the dropped data at the window point (snapped), selected; message
    // 11090 and nothing added when the data makes no item. The object's control is described at once, so
    // that calls by name reach it.
    void CreateDroppedItem(COleDataObject* pDataObject, CPoint point);
    // Whether the drag's feedback rectangle is drawn.
    bool IsDragFeedbackShown() const { return m_dragFeedback; }

    void OnDraw(CDC* pDC) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE) override;

    // What the document does with the instrument's remote result, and its release. Not in the message map:
    // the main frame handles message 5000.
    LRESULT OnRemoteDataReady(WPARAM, LPARAM);
    // Messages, public for the tests that send them.
    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    BOOL OnEraseBkgnd(CDC* pDC);
    // The mouse goes to the current drawing tool while the view is active.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    // A control active in place follows the view's size, and is deactivated with the view.
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();

    // Commands.
    void OnEditClear();
    void OnUpdateEditClear(CCmdUI* pCmdUI);
    // Copy, cut and paste of the selected objects through the "Lumetra" format in edit mode; outside it
    // Copy asks the one selected control for its picture. A paste offsets the objects by 10 units right
    // and 10 down for each paste since the last copy.
    void OnEditCopy();
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnEditCut();
    void OnUpdateEditCut(CCmdUI* pCmdUI);
    void OnEditPaste();
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    // Commands 10102 to 10105: the first selected object to the top, to the bottom, one step up or down.
    void OnObjectOrder(UINT nID);
    void OnUpdateObjectOrder(CCmdUI* pCmdUI);
    void OnEditSelectAll();
    void OnUpdateEditSelectAll(CCmdUI* pCmdUI);
    void OnUpdatePseudoColorSetting(CCmdUI* pCmdUI);
    void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    // Commands 10602, 10604, 10606 and 10607: the first selected embedded control's setting turned over;
    // the document is modified.
    void ToggleObjectSetting(UINT nID);
    void OnUpdateObjectSetting(CCmdUI* pCmdUI);
    void OnSettingGraphMode();
    void OnUpdateSettingGraphMode(CCmdUI* pCmdUI);
    void OnMasterSwap();
    void OnUpdateMasterSwap(CCmdUI* pCmdUI);
    // Command 10603: the bank of every selected embedded control, from the bank list or, when a colour
    // plot 2 object is among them, as a bank mask.
    void OnGroupSetting();
    void OnUpdateGroupSetting(CCmdUI* pCmdUI);
    // Command 10605: the item sheet of a trend, statistic or line graph object.
    void OnTrendItemSetting();
    // Command 10608: the item sheet of a label, picture or pseudo-colour object.
    void OnLabelItemSetting();
    void OnUpdateSingleSelection(CCmdUI* pCmdUI);
    // Commands 51000 to 51002 and 51101 to 51120: the current tool, in edit mode.
    void OnDrawTool(UINT nID);
    void OnUpdateDrawTool(CCmdUI* pCmdUI);
    void OnObjectTool(UINT nID);
    void OnUpdateObjectTool(CCmdUI* pCmdUI);
    // Command 10601: the properties of the one selected object, with the select tool.
    void OnEditProperties();
    void OnUpdateEditProperties(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool IsEditMode() const;
    // True while the frame's list panel, not the layout, has the focus.
    static bool HasListFocus();
    static void SetListFocus(int focus);
    void RefreshScrollSizes();
    void InvalidateList(DrawObjList* objects);
    // The first selected object, or null.
    CDrawObj* FirstSelected() const;
    // The first selected embedded-control object, or null.
    CDrawOleObj* FirstSelectedOle() const;
    // The selected object when exactly one is selected, else null.
    CDrawObj* SingleSelected() const;
    // The in-place window of a control that is UI-active in this view takes the focus; false when none is.
    bool FocusInPlaceItem();
    // The instrument, the status lines, the object toolbar and the group combo follow this view's document.
    void MakeInstrumentContext();
    // The submenu of the context menu for the object, or -1 for none.
    int ContextMenuPosition(const CDrawObj& object) const;
    void MoveSelection(int dx, int dy);
    // Once per process: a menu item for each entry of the main frame's object toolbar.
    static void InsertObjectMenuItems();
    // The "Lumetra" data of the clipboard read into the selection; nothing is kept when it cannot be read.
    void PasteNative(COleDataObject& dataObject);
    // The list panel's data transfer of Copy and Cut: the selected entries of the current list.
    void BeginListTransfer(bool copy);
    // The frame that holds this view; null outside one.
    CChildFrame* GetChildFrame() const;
    int GetPrintMode() const;
    // The size and grab offset of a dragged object from its "Object Descriptor", in device units.
    void GetObjectInfo(COleDataObject* pDataObject, CSize& size, CSize& offset) const;
    // The feedback rectangle at the last drag point is drawn or erased.
    void ToggleDragFeedback();

    DrawObjList m_selection;
    bool m_active = false;
    bool m_listPrinting = false;
    int m_pageIndex = 0;
    int m_pasteCounter = 1;
    CSize m_pageSize{0, 0};
    COleDropTarget m_dropTarget;
    // The drag in progress: the feedback rectangle's last top left, size and grab offset (device units),
    // whether it is drawn and whether the data can make an embedded object.
    CPoint m_dragPoint;
    CSize m_dragSize;
    CSize m_dragOffset;
    bool m_dragFeedback = false;
    bool m_dragAccepted = false;
};
