#pragma once
// An enumeration parameter: its value as number or text.

#include "CDbParBase.h"

class CDbParEnumScalar : public CDbParBase {
public:
    using CDbParBase::CDbParBase;
    CDbParEnumScalar(const CParRefMapEntry* entries, long index, const CSmartPtr<IBTDatabaseTransaction>& transaction,
                     const CBtString& /*unit*/ = {})
        : CDbParBase(entries, index, transaction) {}

    long Val();
    void SetVal(long value);
    // A text that names no value of the enumeration is out of range.
    void SetVal(const CBtString& text);
    CBtString ValString();
    bool Validity(long value);
    // A number outside the enumeration is InvalidObjectIndex.
    void SetValidity(long value, bool valid);
    void SetValidityAll(bool valid);
};
