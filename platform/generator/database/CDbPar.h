#pragma once
// Any parameter as text: numbers in the "C" conventions (shortest form that reads back the same), an
// enumeration by the name of its value, arrays as their elements joined by ','.

#include <QString>

#include "CDbParBase.h"

class CDbPar : public CDbParBase {
public:
    using CDbParBase::CDbParBase;
    CDbPar(const CParRefMapEntry* entries, long index, const CSmartPtr<IBTDatabaseTransaction>& transaction,
           const CBtString& /*unit*/ = {})
        : CDbParBase(entries, index, transaction) {}

    // A number in the unit asked for (empty: the parameter's own).
    QString QVal(const CBtString& unit = {});
    // The unit of a number is unit or, when that is empty, the one unitSource gives; an enumeration takes the
    // name of a value or its index. A text that is not a number of the parameter's type is
    // WrongValueState; a string array is not written from one text (its elements may hold ','), also
    // WrongValueState; an element outside -128..127 is ValueOutOfRange. Numbers outside the limits are
    // clamped.
    void SetVal(const CBtString& text, const CBtString& unit = {}, IBTUnitSpecification* unitSource = nullptr);
};
