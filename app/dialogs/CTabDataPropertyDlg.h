#pragma once
// The properties of the data entries selected in the document's current list, one entry at a time with
// steps to the next and the previous one. Colours, picture and mark act on the entry at once; name and
// comment are saved when the entry is left by a step or by OK.

#include <map>
#include <vector>

#include "CMyTabCtrl.h"
#include "CListManager.h"
#include "PropertyMediator.h"
#include "mfc/CDialog.h"

class CLumetraDoc;
class ItemComposite;

class CTabDataPropertyDlg : public CDialog, public PropertyMediator {
public:
    static constexpr UINT IDD = 4801;
    static constexpr int kTab = 4802;
    static constexpr int kNextButton = 1101;
    static constexpr int kPreviousButton = 1102;
    static constexpr UINT kFirstTabText = 11750;
    static constexpr UINT kLinkedText = 11753;
    static constexpr UINT kUnlinkedText = 11514;
    static constexpr UINT kNotJudgedText = 11515;
    // What shows where a name or a value is missing.
    static constexpr UINT kDefaultText = 11515;
    static constexpr UINT kNoName = 11173;
    static constexpr int kColorItem = 12110;

    CTabDataPropertyDlg(CLumetraDoc* pDoc, CWnd* pParent = nullptr);

    // True when a target of the entries has another name now.
    bool HasChanges() const;
    // The old and the new names of the renamed targets.
    void GetChangedItems(std::vector<CString>& oldNames, std::vector<CString>& newNames) const;
    // True when an entry was changed: saved with another name or comment on a step or at OK, or given a
    // colour, picture, mark or position, which act at once. Cancel keeps those changes.
    bool HasChangedEntries() const { return m_bChangedEntries; }

    CMyTabCtrl& GetTabCtrl() { return m_tab; }
    int GetCurrentIndex() const { return m_nCurrent; }

    void SetDisplayColor(COLORREF color) override;
    void SetPicturePath(const CString& path) override;
    void SetMarkColor(COLORREF color) override;
    void SetMeasurePosition(float x, float y) override;
    void SelectBank(int index) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnClickedNext();
    void OnClickedPrevious();

    DECLARE_MESSAGE_MAP()

private:
    ItemComposite* Current() const;
    void LoadEntry(int index, int bank);
    void ShowBank(ItemComposite& entry, int bank);
    bool SaveCurrent();
    void Step(int delta);

    CLumetraDoc* m_pDoc;
    CMyTabCtrl m_tab;
    std::vector<ItemComposite*> m_entries;
    int m_nCurrent = 0;
    int m_nBank = 0;
    std::map<int, CString> m_initialNames;
    std::map<int, CString> m_currentNames;
    bool m_bNavigating = false;
    bool m_bChangedEntries = false;
};
