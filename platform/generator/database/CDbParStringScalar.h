#pragma once
// A text parameter, and its special values.

#include <vector>

#include "CDbParBase.h"

class CDbParStringScalar : public CDbParBase {
public:
    using CDbParBase::CDbParBase;
    CDbParStringScalar(const CParRefMapEntry* entries, long index, const CSmartPtr<IBTDatabaseTransaction>& transaction,
                       const CBtString& /*unit*/ = {})
        : CDbParBase(entries, index, transaction) {}

    CBtString Val();
    void SetVal(const CBtString& text);
    // 8-bit text, as the rules pass it.
    void SetVal(const char* text);
    CDbParStringScalar& operator=(const char* text) {
        SetVal(text);
        return *this;
    }
    CDbParStringScalar& operator=(const CBtString& text) {
        SetVal(text);
        return *this;
    }
    // False when the parameter has no special value of that id.
    bool Special(long specialValue, CBtString& text, long& state);
};

class CDbParStringArray : public CDbParBase {
public:
    using CDbParBase::CDbParBase;
    CDbParStringArray(const CParRefMapEntry* entries, long index, const CSmartPtr<IBTDatabaseTransaction>& transaction,
                      const CBtString& /*unit*/ = {})
        : CDbParBase(entries, index, transaction) {}

    long GetSize();
    // Copies count elements from first into list; a slice outside the array is InvalidObjectIndex.
    void Val(long first, long count, std::vector<CBtString>& list);
    // An index outside the array is InvalidObjectIndex.
    CBtString ValString(long index);
    void SetVal(long index, const CBtString& text);
};
