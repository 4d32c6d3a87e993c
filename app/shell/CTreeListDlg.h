#pragma once
// The list panel of a document window (dialog 3601): the document's lists of targets and samples as a
// tree, and beside it the list grid of the all-targets list or the category grid of one group. Selecting
// a tree entry makes its list current in the document.
//
// Tree items carry entry numbers: -1 the document root, -7 the group root, -4 the list root, -6 all
// targets, 1, 2, ... the groups in the order of the document's list names (a sub-entry below a target
// takes a number too). -5 stands for all samples, which has no item. Group texts are "<name> : <count>";
// the fixed keys show as texts: "TREE_ALLTARGET" 11302, "TREE_ALLSAMPLE" 11301, "TREE_ABS" 11304. The
// panel keeps the list key of each group and sub-entry by its number and finds lists by their keys alone,
// so that a group named like one of those texts is a group of its own.
//
// The grids are the two sheets of the tab window 3602 (0 the list grid, 1 the category grid); the grid on
// show follows the current entry: the list grid for -6 and -5, the category grid otherwise.

#include <map>
#include <memory>

#include "CGridCategoryWnd.h"
#include "CGridListWnd.h"
#include "CTreeDropTarget.h"
#include "gdi/CImageList.h"
#include "grid/SECLayoutNode.h"
#include "grid/SECTabWnd.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"
#include "mfc/CTime.h"
#include "mfc/CTreeCtrl.h"

class CDC;
class CLumetraDoc;
class CPrintInfo;
class CSplitterCustom;

class CTreeListDlg : public CDialog {
    DECLARE_DYNAMIC(CTreeListDlg)
public:
    static constexpr UINT IDD = 3601;
    static constexpr UINT kGridAreaId = 3602;
    static constexpr UINT kTreeId = 3603;
    static constexpr UINT kCaptionId = 3605;
    static constexpr UINT kSplitterId = 60911;
    // The splitter tells the panel that it laid itself out.
    static constexpr UINT kRelayoutMessage = WM_USER + 30;
    static constexpr UINT kGroupRootMenu = 10003;
    static constexpr UINT kGroupMenu = 10004;

    static constexpr int kDocumentRoot = -1;
    static constexpr int kListRoot = -4;
    static constexpr int kAllSamples = -5;
    static constexpr int kAllTargets = -6;
    static constexpr int kGroupRoot = -7;

    // Print state: which grid printing was set up for.
    static constexpr int kNotPrinting = 0;
    static constexpr int kPrintingList = 3;
    static constexpr int kPrintingCategory = 4;

    CTreeListDlg();
    ~CTreeListDlg() override;

    // The modeless panel as a child of the frame.
    BOOL Create(CWnd* pParentWnd);

    // Takes the document, builds its tree and gives the document to both grids.
    void AttachDocument(CLumetraDoc* document);
    void BuildTree();
    CLumetraDoc* GetDocument() const { return m_pDocument; }

    void SetRootItemText(const CString& text);
    // The caption under the grids.
    void SetTitleText(const CString& text);
    const CString& GetTitleText() const { return m_caption; }

    // A new group below the group root, "<name> : 0".
    void AddGroupItem(const CString& name);
    // The first sub-entry with the old key takes the new key as given; else the first group of the old key
    // takes the new key's tree text and the count.
    void RenameGroupItem(const CString& oldKey, const CString& newKey, int count);
    // Deletes the first sub-entry or group (with its sub-entries) of the key.
    void RemoveGroupItem(const CString& key);
    // The items of the key: groups and sub-entries.
    int CountGroupItems(const CString& key) const;
    // Selects the item of the key; true when the current entry changed. "TREE_ALLSAMPLE" has no item: it
    // makes -5 current with no item selected. Any other key without an item changes nothing.
    bool SelectGroup(const CString& key);
    // Relabels the group (never a sub-entry) of the entry number with the count.
    void UpdateGroupCount(int entry, int count);

    // ---- The grids (CTreeListDlgGrids.cpp) ----
    void ReloadGrid();
    // A reload after a command on the list: the entries selected stay selected where the list still holds
    // them (wherever a sort put them), where a load selects the last entry; with none of them left, the
    // load's selection stands.
    void ReloadGridKeepingSelection();
    void RefreshGrid();
    void ExportGridText();
    // The tree's background takes the document's list colour.
    void ApplyTreeColor();
    // Active or inactive (the layout view has the focus), the labels stay black; the tree's selection on
    // the button face shows the panel inactive.
    void SetActiveLook(bool active);
    int GetGridZoom() const;
    void SetGridZoom(int percent);
    int GetGridMode() const;
    void SelectNextRow();
    void SelectPreviousRow();
    bool HasGridSelection() const;
    // Cells of the grid on show are selected, whole rows or not.
    bool HasGridCellsSelected() const;
    // The selected cells of the grid on show to the clipboard as text (Edit Copy with the panel focused).
    void CopyGridSelection();
    void MarkRows(bool draw, bool targets);
    // The rows both grids hold as marked.
    struct RowMarks {
        CMyGridWnd::Marks list;
        CMyGridWnd::Marks category;
    };
    RowMarks GetRowMarks() const { return {m_listGrid.GetMarks(), m_categoryGrid.GetMarks()}; }
    void SetRowMarks(const RowMarks& marks) {
        m_listGrid.SetMarks(marks.list);
        m_categoryGrid.SetMarks(marks.category);
    }
    void SetRowSelectMode(bool on);
    bool ShowsListGrid() const { return m_currentEntry == kAllTargets || m_currentEntry == kAllSamples; }
    CGridListWnd& GetListGrid() { return m_listGrid; }
    CGridCategoryWnd& GetCategoryGrid() { return m_categoryGrid; }
    SECTabWnd& GetGridArea() { return m_gridArea; }

    // ---- Printing the grid on show (CTreeListDlgPrint.cpp), for the view's print steps ----
    void BeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    void PrepareGridPrintDC(CDC* pDC, CPrintInfo* pInfo);
    // Sets printing up again first when the grid was reloaded or the other grid came on show.
    void Print(CDC* pDC, CPrintInfo* pInfo);
    void EndPrinting(CDC* pDC, CPrintInfo* pInfo);
    int GetPrintState() const { return m_printState; }
    // "$Y" "$M" "$D" "$h" "$m" "$s" replaced by the year, month, day, hour, minute and second of `now`.
    static CString ExpandPrintText(const CString& text, const CTime& now);

    // ---- The layout (CTreeListDlgLayout.cpp) ----
    // The splitter with the tree in pane (0, 0) and the grid area in pane (0, 1).
    virtual void CreateLayout(bool create);
    // The caption label along the bottom of the grid area, or out of view when that is too low.
    void PlaceCaption();
    // The two position values of the splitter between tree and grids.
    void GetLayoutSizes(int& first, int& second) const;
    void SetLayoutFirstSize(int& first, int& second);
    // Lays the splitter out again with the two values (0 keeps a value).
    void SetLayoutSecondSize(int& first, int& second);
    bool IsSideBySide() const { return m_sideBySide; }
    CSplitterCustom* GetSplitter() const { return m_pSplitter; }

    // "Samples : 12" -> "Samples": the text before its last blank when ":" stands just before that blank;
    // any other text stays whole.
    static CString StripCount(const CString& text);

    int GetCurrentEntry() const { return m_currentEntry; }
    int GetPreviousEntry() const { return m_previousEntry; }
    CTreeCtrl& GetTreeCtrl() { return m_tree; }
    // The focus from the tree to the grid on show, from anywhere else in the panel to the tree.
    void FocusOtherPane(HWND focus);
    // The list key of an item: "TREE_ALLTARGET" for all targets, the key of a group or sub-entry; empty
    // for the roots.
    CString KeyOf(HTREEITEM item) const;

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Enter and Escape do not close the panel.
    void OnOK() override {}
    void OnCancel() override {}
    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnRelayout(WPARAM wParam, LPARAM lParam);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeFocus(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    static CString TreeText(const CString& key);
    int EntryOf(HTREEITEM item) const;
    HTREEITEM InsertEntry(const CString& text, HTREEITEM parent, int entry, int image);
    // A group or sub-entry of a list key.
    HTREEITEM InsertGroupEntry(const CString& key, const CString& text, HTREEITEM parent, int entry);
    // The first sub-entry (walking each group's sub-entries before the group itself) or group of the key.
    HTREEITEM FindGroupItem(const CString& key) const;
    // Deletes the item with its sub-entries, and their keys.
    void DeleteGroupEntry(HTREEITEM item);
    void SetGroupText(HTREEITEM item, const CString& name, int count);
    void BuildImageList();
    void CreateGrids();
    // Header, footer and margins from the document's page settings, and only the used rows shown.
    void SetUpPrinting();
    void HideEmptyPrintRows();
    CMyGridWnd& GridOnShow();
    const CMyGridWnd& GridOnShow() const;

    CTreeCtrl m_tree;
    std::unique_ptr<CImageList> m_pImageList;
    SECTabWnd m_gridArea;
    CGridListWnd m_listGrid;
    CGridCategoryWnd m_categoryGrid;
    CTreeDropTarget m_dropTarget;
    CLumetraDoc* m_pDocument = nullptr;
    CString m_caption;
    int m_printState = kNotPrinting;
    bool m_printSetupStale = false;
    int m_currentEntry = 0;
    int m_previousEntry = 0;
    // The entry selected before the tree's selection moves.
    int m_leavingEntry = 0;
    bool m_rebuilding = false;
    HTREEITEM m_documentRoot = nullptr;
    HTREEITEM m_groupRoot = nullptr;
    HTREEITEM m_allTargetsItem = nullptr;
    int m_nextGroupNumber = 1;
    // The list key of each group and sub-entry, by its number.
    std::map<int, CString> m_entryKeys;

    SECLayoutFactory m_layoutFactory;
    CSplitterCustom* m_pSplitter = nullptr;
    SECLayoutNode* m_pTreeNode = nullptr;
    SECLayoutNode* m_pGridNode = nullptr;
    int m_layoutCreated = 0;
    bool m_sideBySide = false;
};
