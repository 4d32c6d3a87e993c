#include "ScpiParameterAccess.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ScpiUnits.h"
#include "generator/database/CDbParEnumScalar.h"
#include "generator/database/CDbParNumScalar.h"
#include "generator/database/CDbParStringScalar.h"
#include "generator/database/CDbTa.h"
#include "generator/database/DbAccessResult.h"

namespace {

constexpr ULONG kMinimum = 6, kMaximum = 7, kDefault = 8;

int resultOf(const CDbAccessResult& refusal) {
    switch (refusal.GetAcceptance().GetErrorReason()) {
    case ValueOutOfRange: return scpi_result::kOutOfRange;
    case ValueNotChangeable: return scpi_result::kSettingsConflict;
    default: return scpi_result::kNotHandled;
    }
}

// Runs an access on a transaction of the partner (a write one when asked); a refusal becomes its error
// number and the transaction goes unfinished.
template <class Access>
int access(const ScpiPartner& partner, bool bWrite, Access&& body) {
    if (partner == nullptr) return scpi_result::kNotHandled;
    try {
        if (bWrite) {
            CDbTaWrite transaction(partner);
            const int result = body(static_cast<const CDbTaBase&>(transaction));
            transaction.FinishSync();
            return result;
        }
        CDbTaRead transaction;
        if (FAILED(transaction.Create(partner))) return scpi_result::kNotHandled;
        return body(static_cast<const CDbTaBase&>(transaction));
    } catch (CDbAccessResult* refusal) {
        std::unique_ptr<CDbAccessResult> owned(refusal);
        return resultOf(*owned);
    }
}

template <class Parameter>
bool disabled(Parameter& parameter) {
    return parameter.State().GetEnable() == kParDisabled;
}

std::string utf8(const CBtString& text) {
    return text.ToUtf8();
}

// The text of a parameter record, bounded by its buffer.
std::string textOf(const BT_SCPI_PARAMETER& parameter) {
    const auto* text = reinterpret_cast<const char*>(parameter.uchAsciiBuf);
    return std::string(text, strnlen(text, sizeof parameter.uchAsciiBuf));
}

// MINimum, MAXimum or DEFault of a numeric scalar; another mnemonic is invalid character data.
template <class Scalar>
int setLimit(Scalar& scalar, ULONG mnemonicId) {
    switch (mnemonicId) {
    case kMinimum: scalar.SetVal(scalar.Min()); return scpi_result::kOk;
    case kMaximum: scalar.SetVal(scalar.Max()); return scpi_result::kOk;
    case kDefault: scalar.SetVal(scalar.Default()); return scpi_result::kOk;
    default: return scpi_result::kInvalidCharacterData;
    }
}

}  // namespace

int GetEnumAsBool(ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return access(partner, false, [&](const CDbTaBase& ta) {
        CDbParEnumScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        message.WriteText(parameter.Val() != 0 ? "1" : "0");
        return scpi_result::kOk;
    });
}

int GetEnumAvailable(ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return access(partner, false, [&](const CDbTaBase& ta) {
        CDbParEnumScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        message.WriteNumber(parameter.Val() == -2 ? 1 : 0, 'f', 0);
        return scpi_result::kOk;
    });
}

int GetEnumValue(ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return access(partner, false, [&](const CDbTaBase& ta) {
        CDbParEnumScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        message.WriteNumber(parameter.Val(), 'f', 0);
        return scpi_result::kOk;
    });
}

int GetEnumMnemonic(const CMnemonicTable& table, ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return access(partner, false, [&](const CDbTaBase& ta) {
        CDbParEnumScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        const std::string text = utf8(parameter.ValString());
        const char* shortForm = table.DatabaseToScpi(text.c_str());
        if (shortForm == nullptr) return scpi_result::kNotHandled;
        message.WriteText(shortForm);
        return scpi_result::kOk;
    });
}

int GetInt32(ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return access(partner, false, [&](const CDbTaBase& ta) {
        CDbParNumScalar<long> parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        message.WriteNumber(static_cast<double>(parameter.Val()), 'f', 0);
        return scpi_result::kOk;
    });
}

int GetDouble(ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return access(partner, false, [&](const CDbTaBase& ta) {
        CDbParNumScalar<double> parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        message.WriteNumber(parameter.Val(), 'f', DecimalsFromIncrement(parameter.Incr()));
        return scpi_result::kOk;
    });
}

int GetString(ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return access(partner, false, [&](const CDbTaBase& ta) {
        CDbParStringScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        message.WriteQuoted(utf8(parameter.Val()).c_str(), '"');
        return scpi_result::kOk;
    });
}

int ReadString(ScpiPartner partner, const char* path, std::string& text) {
    return access(partner, false, [&](const CDbTaBase& ta) {
        CDbParStringScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        text = utf8(parameter.Val());
        return scpi_result::kOk;
    });
}

int GetStringArrayElement(ScpiPartner partner, const char* path, long index, CScpiResponseMessage message) {
    return access(partner, false, [&](const CDbTaBase& ta) {
        CDbParStringArray parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        std::vector<CBtString> elements;
        parameter.Val(index, 1, elements);
        std::string text = elements.empty() ? std::string() : utf8(elements.front());
        // An empty answer would read as no element at all.
        if (text.empty()) text = "\n";
        message.WriteQuoted(text.c_str(), '"');
        return scpi_result::kOk;
    });
}

int SetEnumValue(ScpiPartner partner, const char* path, long value) {
    return access(partner, true, [&](const CDbTaBase& ta) {
        CDbParEnumScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        parameter.SetVal(value);
        return scpi_result::kOk;
    });
}

int SetEnumMnemonic(const CMnemonicTable& table, ScpiPartner partner, const char* path, const char* scpi) {
    return access(partner, true, [&](const CDbTaBase& ta) {
        CDbParEnumScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        const char* text = table.ScpiToDatabase(scpi);
        if (text == nullptr) return scpi_result::kInvalidCharacterData;
        parameter.SetVal(CBtString(text));
        return scpi_result::kOk;
    });
}

int SetInt32(ScpiPartner partner, const char* path, long value) {
    return access(partner, true, [&](const CDbTaBase& ta) {
        CDbParNumScalar<long> parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        parameter.SetVal(value);
        return scpi_result::kOk;
    });
}

int SetInt32Limit(ScpiPartner partner, const char* path, const BT_SCPI_PARAMETER& parameter) {
    return access(partner, true, [&](const CDbTaBase& ta) {
        CDbParNumScalar<long> scalar(ta, CBtString(path), 0);
        if (disabled(scalar)) return scpi_result::kDisabled;
        if (parameter.eParamType == eBT_SCPI_PARAMTYPE_NUMB) {
            const std::string text = textOf(parameter);
            // The reading wraps to 32 bits, so "-5" arrives as -5.
            const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 10)));
            scalar.SetVal(value);
            return scpi_result::kOk;
        }
        if (parameter.eParamType != eBT_SCPI_PARAMTYPE_CHAR) return scpi_result::kNotHandled;
        return setLimit(scalar, parameter.udwSubServiceID);
    });
}

int SetDouble(ScpiPartner partner, const char* path, const BT_SCPI_PARAMETER& parameter) {
    return access(partner, true, [&](const CDbTaBase& ta) {
        CDbParNumScalar<double> scalar(ta, CBtString(path), 0);
        if (disabled(scalar)) return scpi_result::kDisabled;
        CSmartPtr<IBTNumScalarControl> control;
        if (FAILED(control.QueryFrom(scalar.GetIUnknown(), IID_IBTNumScalarControl))) return scpi_result::kNotHandled;
        long heldMode = 0;
        control->GetRangeMode(&heldMode);
        control->SetRangeMode(2);
        struct Restore {
            IBTNumScalarControl* control;
            long mode;
            ~Restore() { control->SetRangeMode(mode); }
        } restore{control, heldMode};

        if (parameter.eParamType == eBT_SCPI_PARAMTYPE_NUMB) {
            const std::string text = textOf(parameter);
            const double value = std::strtod(text.c_str(), nullptr);
            if (parameter.bIsDefaultUnit != 0) {
                scalar.SetVal(value, CBtString(""));
                return scpi_result::kOk;
            }
            const char* unit = UnitTextFromSuffix(parameter.udwSuffixID);
            // A unit the table does not know is refused rather than read as the parameter's own.
            if (unit == nullptr) return scpi_result::kInvalidSuffix;
            scalar.SetVal(value, CBtString(unit));
            return scpi_result::kOk;
        }
        if (parameter.eParamType != eBT_SCPI_PARAMTYPE_CHAR) return scpi_result::kNotHandled;
        return setLimit(scalar, parameter.udwSubServiceID);
    });
}

int SetString(ScpiPartner partner, const char* path, const char* text) {
    return access(partner, true, [&](const CDbTaBase& ta) {
        CDbParStringScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        parameter.SetVal(text);
        return scpi_result::kOk;
    });
}
