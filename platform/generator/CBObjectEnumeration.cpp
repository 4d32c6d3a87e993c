/*
 * Walks the records of a shared CObjectList, filtered by kind. The enumeration itself stores only
 * the filter and the list; the list tracks the position for the enumeration's pointer. SetMember
 * therefore has to register it before Next, Skip, Reset or Clone can work, and the destructor
 * takes it out again.
 */
#include "generator/CBObjectEnumeration.h"

#include "generator/BtQueryInterface.h"

CBObjectEnumeration::CBObjectEnumeration() = default;

CBObjectEnumeration::~CBObjectEnumeration() {
    if (m_pObjectList) m_pObjectList->RemoveEnumeration(this);
}

void CBObjectEnumeration::SetMember(REFGUID guidKindFilter, std::shared_ptr<CObjectList> pObjectList) {
    // On a second call the old list must drop this pointer first, since the destructor only signs
    // off from the current list.
    if (m_pObjectList) m_pObjectList->RemoveEnumeration(this);
    m_guidKindFilter = guidKindFilter;
    m_pObjectList = std::move(pObjectList);
    if (m_pObjectList) m_pObjectList->AddEnumeration(this);
}

HRESULT CBObjectEnumeration::Next(ULONG count, ObjectIdentificationData* pData, ULONG* pFetched) {
    // The fetched count may be omitted only for a single record, where S_OK or S_FALSE already
    // tells whether one came.
    if (pData == nullptr || (count > 1 && pFetched == nullptr)) return E_POINTER;
    if (!m_pObjectList) return E_UNEXPECTED;
    const ULONG fetched = m_pObjectList->Fetch(this, m_guidKindFilter, count, pData);
    if (pFetched != nullptr) *pFetched = fetched;
    // Asking for 5 when 2 are fetched reports 2 and answers S_FALSE.
    return fetched == count ? S_OK : S_FALSE;
}

HRESULT CBObjectEnumeration::Skip(ULONG count) {
    if (!m_pObjectList) return E_UNEXPECTED;
    return m_pObjectList->Skip(this, m_guidKindFilter, count) == count ? S_OK : S_FALSE;
}

HRESULT CBObjectEnumeration::Reset() {
    if (!m_pObjectList) return E_UNEXPECTED;
    m_pObjectList->Rewind(this);
    return S_OK;
}

HRESULT CBObjectEnumeration::Clone(IBTObjectEnumeration** ppEnumeration) {
    if (ppEnumeration == nullptr) return E_POINTER;
    *ppEnumeration = nullptr;
    if (!m_pObjectList) return E_UNEXPECTED;
    CObjectEnumeration* clone = CObjectEnumeration::Create(m_guidKindFilter, m_pObjectList);
    // Create has registered the clone at the first record, so the list knows both pointers when
    // the position is copied.
    m_pObjectList->CopyPosition(this, static_cast<CBObjectEnumeration*>(clone));
    *ppEnumeration = clone;
    return S_OK;
}

CObjectEnumeration* CObjectEnumeration::Create(REFGUID guidKindFilter, std::shared_ptr<CObjectList> pObjectList) {
    auto* enumeration = new CObjectEnumeration();
    enumeration->SetMember(guidKindFilter, std::move(pObjectList));
    return enumeration;
}

HRESULT CObjectEnumeration::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTObjectEnumeration, static_cast<IBTObjectEnumeration*>(this)}});
}
