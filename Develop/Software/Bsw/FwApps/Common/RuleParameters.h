#pragma once
// What the rules share: typed access to a reference of the running calculation, and writes that happen
// only when the value differs from the stored one. Numeric references use the parameter's own unit.

#include "CDbParEnumScalar.h"
#include "CDbParNumScalar.h"
#include "CDepFunction.h"

// The "changed" mask every rule asks with.
inline constexpr unsigned long kAnyChange = 0xFFFF;

class RuleParameters {
public:
    RuleParameters(const CParRefMapEntry* refMap, const CSmartPtr<IBTDatabaseTransaction>& transaction)
        : m_refMap(refMap), m_transaction(transaction) {}

    CDbParNumScalar<double> Number(long index) const {
        return CDbParNumScalar<double>(m_refMap, index, m_transaction, CBtString());
    }
    CDbParEnumScalar Enum(long index) const { return CDbParEnumScalar(m_refMap, index, m_transaction); }

    double NumberVal(long index) const { return Number(index).Val(); }
    long EnumVal(long index) const { return Enum(index).Val(); }

    // Writes only a value that differs from the stored one.
    void SetNumber(long index, double value) const {
        CDbParNumScalar<double> parameter = Number(index);
        if (parameter.Val() != value) parameter.SetVal(value);
    }
    void SetEnum(long index, long value) const {
        CDbParEnumScalar parameter = Enum(index);
        if (parameter.Val() != value) parameter.SetVal(value);
    }

private:
    const CParRefMapEntry* m_refMap;
    const CSmartPtr<IBTDatabaseTransaction>& m_transaction;
};
