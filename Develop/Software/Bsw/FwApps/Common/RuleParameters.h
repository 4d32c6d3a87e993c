#pragma once
// What the rules share: typed access to a reference of the running calculation, and writes that happen
// only when the value differs from the stored one. Numeric references use the parameter's own unit.

#include <string>

#include "CDbParEnumScalar.h"
#include "CDbParNumScalar.h"
#include "CDbParStringScalar.h"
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
    CDbParStringScalar String(long index) const { return CDbParStringScalar(m_refMap, index, m_transaction); }
    CDbParStringArray StringArray(long index) const { return CDbParStringArray(m_refMap, index, m_transaction); }

    double NumberVal(long index) const { return Number(index).Val(); }
    long EnumVal(long index) const { return Enum(index).Val(); }
    // Texts travel as UTF-8.
    std::string TextVal(long index) const { return String(index).Val().ToUtf8(); }

    // Writes only a value that differs from the stored one.
    void SetNumber(long index, double value) const {
        CDbParNumScalar<double> parameter = Number(index);
        if (parameter.Val() != value) parameter.SetVal(value);
    }
    void SetEnum(long index, long value) const {
        CDbParEnumScalar parameter = Enum(index);
        if (parameter.Val() != value) parameter.SetVal(value);
    }
    void SetText(long index, const std::string& text) const {
        CDbParStringScalar parameter = String(index);
        if (parameter.Val().ToUtf8() != text) parameter.SetVal(text.c_str());
    }

private:
    const CParRefMapEntry* m_refMap;
    const CSmartPtr<IBTDatabaseTransaction>& m_transaction;
};
