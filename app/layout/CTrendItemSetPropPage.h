#pragma once
// The item page of trend, statistic and line graph objects: one of the document's numeric items. The
// colour items 12110, 22110 and 32110 are not offered: they are shown as colours, not as values.

#include <vector>

#include "ItemMap.h"
#include "mfc/CComboBox.h"
#include "mfc/CPropertyPage.h"

class CDrawObj;
class CLumetraDoc;

class CTrendItemSetPropPage : public CPropertyPage {
public:
    enum { IDD = 3101 };
    static constexpr int kItemCombo = 3102;

    CTrendItemSetPropPage(const std::vector<ItemMap>& items, CDrawObj* pObject, CLumetraDoc* pDoc);

    static bool IsOffered(int itemId);

protected:
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnSelchangeItem();

    DECLARE_MESSAGE_MAP()

private:
    std::vector<ItemMap> m_items;
    int m_nItemId;
    CDrawObj* m_pObject;
    CLumetraDoc* m_pDocument;
    CComboBox m_itemCombo;
};
