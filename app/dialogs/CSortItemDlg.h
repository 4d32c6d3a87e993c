#pragma once
// The colour item by which the current list is sorted, the order, and for several banks the bank whose
// values decide.

#include <vector>

#include "ItemMap.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CSortItemDlg : public CDialog {
public:
    static constexpr UINT IDD = 2605;
    static constexpr int kItemCombo = 2606;
    static constexpr int kOrderFirstRadio = 2607;
    static constexpr int kOrderSecondRadio = 2608;
    static constexpr int kDataNameCombo = 4401;

    explicit CSortItemDlg(CWnd* pParent = nullptr);

    void SetSortItems(const std::vector<ItemMap>& items) { m_sortItems = items; }
    void SetDataNames(const std::vector<CString>& names) { m_dataNames = names; }
    // After OK: the chosen item's id (0 when none), the order flag and the index into the data names.
    int GetSortItem() const { return m_nSortItem; }
    BYTE GetOrder() const { return m_order; }
    int GetDataIndex() const { return m_nDataIndex; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void FillSortItemList();
    void FillDataNameList();
    void OnClickedOrderFirst();
    void OnClickedOrderSecond();
    void OnClickedOk();

    DECLARE_MESSAGE_MAP()

private:
    BYTE m_order = 1;
    std::vector<ItemMap> m_sortItems;
    std::vector<CString> m_dataNames;
    int m_nSortItem = 0;
    int m_nDataIndex = 0;
    CComboBox m_itemCombo;
    CComboBox m_dataNameCombo;
};
