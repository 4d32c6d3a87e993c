#pragma once
// CMap: the MFC hash map. Hashing, bucket count (17 unless InitHashTable says otherwise) and the order
// of GetStartPosition/GetNextAssoc follow the original, so that anything written by walking a map comes
// out in the same order.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "mfc/CException.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"
#include "mfc/Position.h"

// Strings hash as h = 33 h + c over their bytes taken as signed chars.
inline UINT HashKey(const char* key) {
    UINT nHash = 0;
    while (*key) nHash = (nHash << 5) + nHash + static_cast<UINT>(static_cast<int>(static_cast<signed char>(*key++)));
    return nHash;
}
inline UINT HashKey(const CString& key) { return HashKey(key.GetString()); }

// Numbers and pointers hash to their value shifted right by four bits; numbers as the 32-bit values
// they were on the original platform.
template <class ARG_KEY>
UINT HashKey(ARG_KEY key) {
    if constexpr (std::is_pointer_v<ARG_KEY>) {
        return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(key) >> 4);
    } else {
        return static_cast<UINT>(static_cast<std::uint32_t>(key) >> 4);
    }
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
protected:
    struct CAssoc {
        CAssoc* pNext;
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

public:
    explicit CMap(INT_PTR nBlockSize = 10) { (void)nBlockSize; }
    ~CMap() override { RemoveAll(); }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0 ? TRUE : FALSE; }
    UINT GetHashTableSize() const { return m_nHashTableSize; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
        const CAssoc* assoc = Find(key);
        if (assoc == nullptr) return FALSE;
        rValue = assoc->value;
        return TRUE;
    }
    VALUE& operator[](ARG_KEY key) {
        if (CAssoc* assoc = Find(key)) return assoc->value;
        if (m_buckets.empty()) m_buckets.assign(m_nHashTableSize, nullptr);
        const UINT hash = HashKey(key);
        const UINT bucket = hash % m_nHashTableSize;
        // New associations go to the front of their bucket.
        auto* assoc = new CAssoc{m_buckets[bucket], hash, KEY(key), VALUE()};
        m_buckets[bucket] = assoc;
        ++m_nCount;
        return assoc->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(ARG_KEY key) {
        if (m_buckets.empty()) return FALSE;
        CAssoc** link = &m_buckets[HashKey(key) % m_nHashTableSize];
        for (CAssoc* assoc = *link; assoc != nullptr; link = &assoc->pNext, assoc = *link) {
            if (assoc->key == key) {
                *link = assoc->pNext;
                delete assoc;
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll() {
        for (CAssoc*& head : m_buckets) {
            for (CAssoc* assoc = head; assoc != nullptr;) {
                CAssoc* next = assoc->pNext;
                delete assoc;
                assoc = next;
            }
        }
        m_buckets.clear();
        m_nCount = 0;
    }

    // Takes effect only while the map is empty.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE) {
        if (m_nCount != 0 || hashSize == 0) return;
        m_nHashTableSize = hashSize;
        m_buckets.clear();
        if (bAllocNow) m_buckets.assign(hashSize, nullptr);
    }

    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
        const CAssoc* assoc = reinterpret_cast<const CAssoc*>(rNextPosition);
        if (assoc == nullptr || m_nCount == 0) AfxThrowInvalidArgException();
        if (rNextPosition == BEFORE_START_POSITION) assoc = NextFrom(0);
        const CAssoc* next = assoc->pNext ? assoc->pNext : NextFrom(assoc->nHashValue % m_nHashTableSize + 1);
        rNextPosition = reinterpret_cast<POSITION>(const_cast<CAssoc*>(next));
        rKey = assoc->key;
        rValue = assoc->value;
    }

protected:
    CAssoc* Find(ARG_KEY key) const {
        if (m_buckets.empty()) return nullptr;
        for (CAssoc* assoc = m_buckets[HashKey(key) % m_nHashTableSize]; assoc != nullptr; assoc = assoc->pNext) {
            if (assoc->key == key) return assoc;
        }
        return nullptr;
    }
    const CAssoc* NextFrom(UINT bucket) const {
        for (; bucket < m_buckets.size(); ++bucket) {
            if (m_buckets[bucket] != nullptr) return m_buckets[bucket];
        }
        return nullptr;
    }

    std::vector<CAssoc*> m_buckets;
    UINT m_nHashTableSize = 17;
    INT_PTR m_nCount = 0;
};
