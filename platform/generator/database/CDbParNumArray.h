#pragma once
// An int8 array parameter, read and written in slices.

#include <vector>

#include "CDbParBase.h"
#include "CParSize.h"

template <class T>
class CDbParNumArray;

template <>
class CDbParNumArray<char> : public CDbParBase {
public:
    using CDbParBase::CDbParBase;
    CDbParNumArray(const CParRefMapEntry* entries, long index, const CSmartPtr<IBTDatabaseTransaction>& transaction,
                   const CBtString& /*unit*/ = {})
        : CDbParBase(entries, index, transaction) {}

    long GetSize();
    // Copies count elements from first; a slice outside the array is InvalidObjectIndex.
    void Val(long first, long count, char* bytes);
    void SetVal(long first, long count, const char* bytes, const CBtString& unit = {});
    // New elements are 0. A negative size is InvalidObjectIndex.
    void SetSize(long size);
    // A size of more than one dimension is InvalidObjectIndex.
    void SetSize(const CParSize& size);

private:
    const std::vector<signed char>& Elements();
    void CheckSlice(long first, long count, size_t size);
};
