#include "CDbParEnumScalar.h"

#include "DbAccessResult.h"

long CDbParEnumScalar::Val() {
    const long* index = std::get_if<long>(&Entry().value);
    if (index == nullptr || Description().type != EParType::Enum) ThrowDbAccessResult(WrongValueState, Fatal, Path());
    return *index;
}

void CDbParEnumScalar::SetVal(long value) {
    if (Description().type != EParType::Enum) ThrowDbAccessResult(WrongValueState, Fatal, Path());
    WriteValue(value);
}

void CDbParEnumScalar::SetVal(const CBtString& text) {
    const CParDescription& par = Description();
    const std::string wanted = text.ToUtf8();
    for (size_t i = 0; i < par.enumValues.size(); ++i) {
        if (par.enumValues[i] == wanted) return SetVal(static_cast<long>(i));
    }
    ThrowDbAccessResult(ValueOutOfRange, Fatal, Path());
}

CBtString CDbParEnumScalar::ValString() {
    const long index = Val();
    return CBtString(Description().enumValues.at(static_cast<size_t>(index)).c_str());
}

bool CDbParEnumScalar::Validity(long value) {
    const CParEntry& entry = Entry();
    return value >= 0 && static_cast<size_t>(value) < entry.validity.size() && entry.validity[static_cast<size_t>(value)];
}

void CDbParEnumScalar::SetValidity(long value, bool valid) {
    std::vector<bool> validity = Entry().validity;
    if (value < 0 || static_cast<size_t>(value) >= validity.size()) ThrowDbAccessResult(InvalidObjectIndex, Fatal, Path());
    validity[static_cast<size_t>(value)] = valid;
    Modify([&](IBTDatabaseTransaction* transaction, const std::string& path) { transaction->SetValidity(path, validity); });
}

void CDbParEnumScalar::SetValidityAll(bool valid) {
    std::vector<bool> validity(Description().enumValues.size(), valid);
    Modify([&](IBTDatabaseTransaction* transaction, const std::string& path) { transaction->SetValidity(path, validity); });
}
