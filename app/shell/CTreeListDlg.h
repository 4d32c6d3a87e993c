#pragma once
// The list panel of a document window (dialog 3601): the document's lists of targets and samples as a
// tree, and beside it the list grid of the all-targets list or the category grid of one group. Selecting
// a tree entry makes its list current in the document.
//
// Tree items carry entry numbers: -1 the document root, -7 the group root, -4 the list root, -6 all
// targets, 1, 2, ... the groups in the order of the document's list names (a sub-entry below a target
// takes a number too). -5 stands for all samples, which has no item. Group texts are "<name> : <count>";
// the fixed keys show as texts: "TREE_ALLTARGET" 11302, "TREE_ALLSAMPLE" 11301, "TREE_ABS" 11304.

#include "mfc/CDialog.h"
#include "mfc/CString.h"
#include "mfc/CTreeCtrl.h"

class CLumetraDoc;

class CTreeListDlg : public CDialog {
    DECLARE_DYNAMIC(CTreeListDlg)
public:
    static constexpr UINT IDD = 3601;
    static constexpr UINT kTreeId = 3603;
    static constexpr UINT kCaptionId = 3605;

    static constexpr int kDocumentRoot = -1;
    static constexpr int kListRoot = -4;
    static constexpr int kAllSamples = -5;
    static constexpr int kAllTargets = -6;
    static constexpr int kGroupRoot = -7;

    CTreeListDlg();
    ~CTreeListDlg() override;

    // The modeless panel as a child of the frame.
    BOOL Create(CWnd* pParentWnd);

    // Takes the document and builds its tree.
    void AttachDocument(CLumetraDoc* document);
    void BuildTree();
    CLumetraDoc* GetDocument() const { return m_pDocument; }

    void SetRootItemText(const CString& text);
    // The caption under the grids.
    void SetTitleText(const CString& text);
    const CString& GetTitleText() const { return m_caption; }

    // A new group below the group root, "<name> : 0".
    void AddGroupItem(const CString& name);
    // The first sub-entry with the old key takes the new key as given; else the first group whose name
    // is the old key takes the new key's tree text and the count.
    void RenameGroupItem(const CString& oldKey, const CString& newKey, int count);
    // Deletes the first sub-entry or group (with its sub-entries) of the key.
    void RemoveGroupItem(const CString& key);
    // Selects the item of the key; true when the current entry changed. A key without an item
    // ("TREE_ALLSAMPLE" among them) changes nothing and gives false.
    bool SelectGroup(const CString& key);
    // Relabels the group (never a sub-entry) of the entry number with the count.
    void UpdateGroupCount(int entry, int count);

    // The grids: these do nothing until the panel holds its grids.
    void ReloadGrid();
    void RefreshGrid();
    void ExportGridText();
    void ApplyTreeColor();
    void MarkRows(bool draw, bool targets);
    int GetGridZoom() const { return m_gridZoom; }
    void SetGridZoom(int percent) { m_gridZoom = percent; }

    // The two position values of the splitter between tree and grids.
    void GetLayoutSizes(int& first, int& second) const;
    void SetLayoutFirstSize(int& first, int& second);
    void SetLayoutSecondSize(int& first, int& second);

    // "Samples : 12" -> "Samples": the text before its last blank when ":" stands just before that blank;
    // any other text stays whole.
    static CString StripCount(const CString& text);

    int GetCurrentEntry() const { return m_currentEntry; }
    int GetPreviousEntry() const { return m_previousEntry; }
    CTreeCtrl& GetTreeCtrl() { return m_tree; }

protected:
    BOOL OnInitDialog() override;
    // Enter and Escape do not close the panel.
    void OnOK() override {}
    void OnCancel() override {}
    void OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    static CString TreeText(const CString& key);
    // The list key of a group text: without its count, the texts of the fixed keys mapped back.
    static CString KeyOfText(const CString& text);
    int EntryOf(HTREEITEM item) const;
    HTREEITEM InsertEntry(const CString& text, HTREEITEM parent, int entry);
    void SetGroupText(HTREEITEM item, const CString& name, int count);

    CTreeCtrl m_tree;
    CLumetraDoc* m_pDocument = nullptr;
    CString m_caption;
    int m_currentEntry = 0;
    int m_previousEntry = 0;
    // The entry selected before the tree's selection moves.
    int m_leavingEntry = 0;
    bool m_rebuilding = false;
    HTREEITEM m_documentRoot = nullptr;
    HTREEITEM m_groupRoot = nullptr;
    HTREEITEM m_allTargetsItem = nullptr;
    int m_nextGroupNumber = 1;
    int m_gridZoom = 100;
    int m_layoutFirst = 0;
    int m_layoutSecond = 0;
};
