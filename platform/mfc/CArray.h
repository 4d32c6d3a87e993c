/*
 * Keeps the elements in a std::vector and puts the MFC array interface on top. Element access goes
 * through Checked, which turns a signed index into a vector position or throws, while SetAtGrow
 * and InsertAt accept positions past the end and enlarge the array first. Sizes and indexes are
 * signed, so each method that takes one rejects negative values before casting to std::size_t.
 * Growth may move the elements, so pointers and references obtained earlier must not be kept
 * across it.
 */
#pragma once
// CArray: the MFC growable array. An index outside the array throws CInvalidArgException.

#include <cstddef>
#include <vector>

#include "mfc/CException.h"
#include "mfc/CObject.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    // Copying is explicit, through Copy or Append, so an array cannot be passed by value.
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty() ? TRUE : FALSE; }
    // -1 for an empty array, so a loop running up to and including this bound does nothing.
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    // nGrowBy is a hint of the original's block growth and has no effect here.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1) {
        (void)nGrowBy;
        if (nNewSize < 0) AfxThrowInvalidArgException();
        // Shrinking destroys the elements at the end; growing adds value-initialized ones, zero
        // for plain numbers.
        m_data.resize(static_cast<std::size_t>(nNewSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_data[Checked(nIndex)] = newElement; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }

    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
        if (nIndex < 0) AfxThrowInvalidArgException();
        // Fills the gap with value-initialized elements: index 5 on an array of 3 makes the size
        // 6, with elements 3 and 4 left at their initial value.
        if (nIndex >= GetSize()) m_data.resize(static_cast<std::size_t>(nIndex) + 1);
        m_data[static_cast<std::size_t>(nIndex)] = newElement;
    }
    INT_PTR Add(ARG_TYPE newElement) {
        m_data.push_back(newElement);
        return GetSize() - 1;
    }
    INT_PTR Append(const CArray& src) {
        const INT_PTR old = GetSize();
        m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        return old;
    }
    void Copy(const CArray& src) {
        if (&src != this) m_data = src.m_data;
    }

    // An index past the end grows the array first, as in the original.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1) {
        if (nIndex < 0 || nCount < 0) AfxThrowInvalidArgException();
        // Padding stops just before nIndex, and the insertion then lands at the end: index 5 with
        // one element on an array of 3 gives size 6.
        if (nIndex > GetSize()) m_data.resize(static_cast<std::size_t>(nIndex));
        m_data.insert(m_data.begin() + nIndex, static_cast<std::size_t>(nCount), TYPE(newElement));
    }
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray) {
        if (pNewArray == nullptr || nStartIndex < 0) AfxThrowInvalidArgException();
        if (nStartIndex > GetSize()) m_data.resize(static_cast<std::size_t>(nStartIndex));
        // The source may be this very array, and a vector cannot insert a range of its own
        // elements, so they are copied out first.
        const std::vector<TYPE> copy = pNewArray->m_data;
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1) {
        // An index equal to the size passes when nCount is 0, and nothing is removed.
        if (nIndex < 0 || nCount < 0 || nIndex + nCount > GetSize()) AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

protected:
    std::size_t Checked(INT_PTR nIndex) const {
        if (nIndex < 0 || nIndex >= GetSize()) AfxThrowInvalidArgException();
        return static_cast<std::size_t>(nIndex);
    }

    std::vector<TYPE> m_data;
};
