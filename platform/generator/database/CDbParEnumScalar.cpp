/*
 * Works with three views of an enumeration value: its number, which is what is stored, its name,
 * and its position in the description's lists. Names and validity flags are looked up by position,
 * so a number is translated first.
 */
#include "CDbParEnumScalar.h"

#include "DbAccessResult.h"

long CDbParEnumScalar::Val() {
    const long* index = std::get_if<long>(&Entry().value);
    // A plain long parameter also stores a long, so the type is checked as well.
    if (index == nullptr || Description().type != EParType::Enum) ThrowDbAccessResult(WrongValueState, Fatal, Path());
    return *index;
}

void CDbParEnumScalar::SetVal(long value) {
    if (Description().type != EParType::Enum) ThrowDbAccessResult(WrongValueState, Fatal, Path());
    WriteValue(value);
}

void CDbParEnumScalar::SetVal(const CBtString& text) {
    const CParDescription& par = Description();
    const long position = par.EnumPositionOfText(text.ToUtf8());
    if (position < 0) ThrowDbAccessResult(ValueOutOfRange, Fatal, Path());
    // The position found by name is turned into the value's number, which may differ: position 2
    // with number 7 writes 7.
    SetVal(par.enumNumbers[static_cast<size_t>(position)]);
}

CBtString CDbParEnumScalar::ValString() {
    const long number = Val();
    const CParDescription& par = Description();
    return CBtString(par.enumValues.at(static_cast<size_t>(par.EnumPosition(number))).c_str());
}

bool CDbParEnumScalar::Validity(long value) {
    const CParEntry& entry = Entry();
    const long position = Description().EnumPosition(value);
    return position >= 0 && static_cast<size_t>(position) < entry.validity.size() &&
           entry.validity[static_cast<size_t>(position)];
}

void CDbParEnumScalar::SetValidity(long value, bool valid) {
    // Copied whole because SetValidity takes the full list: changing the second of three flags
    // sends all three.
    std::vector<bool> validity = Entry().validity;
    const long position = Description().EnumPosition(value);
    if (position < 0 || static_cast<size_t>(position) >= validity.size()) {
        ThrowDbAccessResult(InvalidObjectIndex, Fatal, Path());
    }
    validity[static_cast<size_t>(position)] = valid;
    Modify([&](IBTDatabaseTransaction* transaction, const std::string& path) { transaction->SetValidity(path, validity); });
}

void CDbParEnumScalar::SetValidityAll(bool valid) {
    // Sized by the names, not by the stored flags, so the new list has a flag for each value.
    std::vector<bool> validity(Description().enumValues.size(), valid);
    Modify([&](IBTDatabaseTransaction* transaction, const std::string& path) { transaction->SetValidity(path, validity); });
}
