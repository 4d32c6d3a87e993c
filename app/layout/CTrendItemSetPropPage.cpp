/*
 * Offers the items in a combo box and gives the chosen one to a drawing object. Each entry carries
 * its item id as item data, and OnApply reads the id back from there, sets it on the object and
 * has the document's views updated. The item list is copied, but the object and the document are
 * held as plain pointers and must outlive the page.
 */
#include "CTrendItemSetPropPage.h"

#include "CDrawObj.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "mfc/MessageMap.h"

BEGIN_MESSAGE_MAP(CTrendItemSetPropPage, CPropertyPage)
    ON_CBN_SELCHANGE(CTrendItemSetPropPage::kItemCombo, OnSelchangeItem)
END_MESSAGE_MAP()

CTrendItemSetPropPage::CTrendItemSetPropPage(const std::vector<ItemMap>& items, CDrawObj* pObject, CLumetraDoc* pDoc)
    : CPropertyPage(IDD), m_items(items), m_nItemId(pObject != nullptr ? pObject->GetItemId() : -1), m_pObject(pObject),
      m_pDocument(pDoc) {}

bool CTrendItemSetPropPage::IsOffered(int itemId) { return itemId != 12110 && itemId != 22110 && itemId != 32110; }

BOOL CTrendItemSetPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_itemCombo.SubclassDlgItem(kItemCombo, this);
    for (const ItemMap& item : m_items) {
        if (!IsOffered(item.id)) continue;
        const int index = m_itemCombo.AddString(item.name);
        // The id is stored because skipped items make list positions differ from those in m_items.
        // Going through unsigned avoids sign extension, and OnApply's cast to int brings a
        // negative id back.
        m_itemCombo.SetItemData(index, static_cast<DWORD_PTR>(static_cast<unsigned>(item.id)));
        // When the object's item is not offered, nothing is selected and OnApply keeps the old id.
        if (item.id == m_nItemId) m_itemCombo.SetCurSel(index);
    }
    return TRUE;
}

void CTrendItemSetPropPage::OnSelchangeItem() { SetModified(); }

BOOL CTrendItemSetPropPage::OnApply() {
    const int selected = m_itemCombo.GetCurSel();
    // Without a selection the object keeps the item it shows.
    if (selected >= 0) m_nItemId = static_cast<int>(m_itemCombo.GetItemData(selected));
    if (m_pObject != nullptr) {
        // Compared before SetItemId overwrites the old id. Only a real change marks the document,
        // though the views are updated either way.
        const bool changed = m_pObject->GetItemId() != m_nItemId;
        m_pObject->SetItemId(m_nItemId);
        m_pObject->RefreshCaption();
        if (m_pDocument != nullptr) {
            if (changed) m_pDocument->SetModifiedFlag();
            m_pDocument->UpdateAllViews(nullptr, CLumetraView::kHintData, nullptr);
        }
    }
    return CPropertyPage::OnApply();
}
