/*
 * Answers queries and carries out settings on single database parameters for SCPI commands.
 * Functions that take a partner pass a lambda to ScpiAccess, directly or through another setter
 * here; it opens the transaction, runs the lambda and finishes a write. Inside, the order is the
 * same throughout: build the accessor for the path, give up with kDisabled if the parameter is
 * disabled, then read or set. Queries write their answer into the response message, while setters
 * first translate mnemonics, limits or units. The functions ending in In run the same helpers on a
 * transaction the caller already holds.
 */
#include "ScpiParameterAccess.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ScpiDbAccess.h"
#include "ScpiParameterRecord.h"
#include "ScpiUnits.h"
#include "generator/scpi/ScpiDecimalNumber.h"
#include "generator/database/CDbParEnumScalar.h"
#include "generator/database/CDbParNumScalar.h"
#include "generator/database/CDbParStringScalar.h"
#include "generator/database/CDbTa.h"
#include "generator/database/DbAccessResult.h"

namespace {

// A template because the enumeration, numeric, string and array accessors share no base that this
// code relies on; it needs only State().
template <class Parameter>
bool disabled(Parameter& parameter) {
    return parameter.State().GetEnable() == kParDisabled;
}

std::string utf8(const CBtString& text) {
    return text.ToUtf8();
}

// MINimum, MAXimum or DEFault of a numeric scalar; another mnemonic is invalid character data.
template <class Scalar>
int setLimit(Scalar& scalar, ULONG mnemonicId) {
    // The limit comes from the same accessor that is then set, so under SetDouble it is read with
    // the range mode already switched.
    switch (mnemonicId) {
    case kScpiMnemonicMinimum: scalar.SetVal(scalar.Min()); return scpi_result::kOk;
    case kScpiMnemonicMaximum: scalar.SetVal(scalar.Max()); return scpi_result::kOk;
    case kScpiMnemonicDefault: scalar.SetVal(scalar.Default()); return scpi_result::kOk;
    default: return scpi_result::kInvalidCharacterData;
    }
}

// Translates the SCPI spelling to the database text and sets the parameter by that text. A
// disabled parameter is reported before the spelling is looked at, so a wrong mnemonic on a
// disabled parameter yields kDisabled. A null spelling counts as an unknown one.
int setEnumMnemonic(const CMnemonicTable& table, const CDbTaBase& ta, const char* path, const char* scpi) {
    CDbParEnumScalar parameter(ta, CBtString(path), 0);
    if (disabled(parameter)) return scpi_result::kDisabled;
    const char* text = scpi != nullptr ? table.ScpiToDatabase(scpi) : nullptr;
    if (text == nullptr) return scpi_result::kInvalidCharacterData;
    parameter.SetVal(CBtString(text));
    return scpi_result::kOk;
}

// Takes either a number or a limit mnemonic. Text that does not parse as a 32-bit integer leaves
// the parameter untouched.
int setInt32Limit(const CDbTaBase& ta, const char* path, const BT_SCPI_PARAMETER& parameter) {
    CDbParNumScalar<long> scalar(ta, CBtString(path), 0);
    if (disabled(scalar)) return scpi_result::kDisabled;
    if (parameter.eParamType == eBT_SCPI_PARAMTYPE_NUMB) {
        // Refused rather than wrapped: 4294967295 would otherwise arrive as -1. The parameter's own
        // limits still clamp what fits.
        std::int32_t value = 0;
        if (!ScpiParseInt32(ScpiParameterText(parameter), value)) return scpi_result::kOutOfRange;
        scalar.SetVal(value);
        return scpi_result::kOk;
    }
    if (parameter.eParamType != eBT_SCPI_PARAMTYPE_CHAR) return scpi_result::kNotHandled;
    return setLimit(scalar, parameter.udwSubServiceID);
}

// Shared by SetString and SetStringIn, so both apply the same enable check.
int setString(const CDbTaBase& ta, const char* path, const char* text) {
    CDbParStringScalar parameter(ta, CBtString(path), 0);
    if (disabled(parameter)) return scpi_result::kDisabled;
    parameter.SetVal(text);
    return scpi_result::kOk;
}

// The MINimum, MAXimum or DEFault of a numeric scalar as a query answers it; another mnemonic -141,
// another kind of parameter -100.
template <class Scalar, class Write>
int getLimit(Scalar& scalar, const BT_SCPI_PARAMETER& parameter, Write&& write) {
    // The caller supplies write, so the choice of limit is shared while each number type keeps its
    // own formatting. On an error write is not called and the message stays as it was.
    if (parameter.eParamType != eBT_SCPI_PARAMTYPE_CHAR) return scpi_result::kNotHandled;
    switch (parameter.udwSubServiceID) {
    case kScpiMnemonicMinimum: write(scalar.Min()); return scpi_result::kOk;
    case kScpiMnemonicMaximum: write(scalar.Max()); return scpi_result::kOk;
    case kScpiMnemonicDefault: write(scalar.Default()); return scpi_result::kOk;
    default: return scpi_result::kInvalidCharacterData;
    }
}

}  // namespace

// Takes ownership at once, so the refusal is deleted on each way out of the switch. It is
// dereferenced unchecked and must not be null.
int ScpiRefusalResult(CDbAccessResult* refusal) {
    const std::unique_ptr<CDbAccessResult> owned(refusal);
    switch (owned->GetAcceptance().GetErrorReason()) {
    case ValueOutOfRange: return scpi_result::kOutOfRange;
    case ValueNotChangeable: return scpi_result::kSettingsConflict;
    default: return scpi_result::kNotHandled;
    }
}

// Any value other than 0 answers 1, negative ones included: -2 gives 1.
int GetEnumAsBool(ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return ScpiAccess(partner, false, [&](const CDbTaBase& ta) {
        CDbParEnumScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        message.WriteText(parameter.Val() != 0 ? "1" : "0");
        return scpi_result::kOk;
    });
}

// Compares with -2 alone, so 0 and 1 both answer 0 here, unlike in GetEnumAsBool.
int GetEnumAvailable(ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return ScpiAccess(partner, false, [&](const CDbTaBase& ta) {
        CDbParEnumScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        message.WriteNumber(parameter.Val() == -2 ? 1 : 0, 'f', 0);
        return scpi_result::kOk;
    });
}

// Answers the bare number, without a mnemonic table.
int GetEnumValue(ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return ScpiAccess(partner, false, [&](const CDbTaBase& ta) {
        CDbParEnumScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        message.WriteNumber(parameter.Val(), 'f', 0);
        return scpi_result::kOk;
    });
}

// The reverse of setEnumMnemonic: the current database text is looked up to find its SCPI form. A
// text the table lacks gives kNotHandled and nothing is written.
int GetEnumMnemonic(const CMnemonicTable& table, ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return ScpiAccess(partner, false, [&](const CDbTaBase& ta) {
        CDbParEnumScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        const std::string text = utf8(parameter.ValString());
        const char* shortForm = table.DatabaseToScpi(text.c_str());
        if (shortForm == nullptr) return scpi_result::kNotHandled;
        message.WriteText(shortForm);
        return scpi_result::kOk;
    });
}

// The cast loses nothing, as a double holds each 32-bit integer exactly.
int GetInt32(ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return ScpiAccess(partner, false, [&](const CDbTaBase& ta) {
        CDbParNumScalar<long> parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        message.WriteNumber(static_cast<double>(parameter.Val()), 'f', 0);
        return scpi_result::kOk;
    });
}

// The number of decimals follows from the parameter's increment, not from the value, so it does
// not vary from one reading to the next while the increment stays the same.
int GetDouble(ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return ScpiAccess(partner, false, [&](const CDbTaBase& ta) {
        CDbParNumScalar<double> parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        message.WriteNumber(parameter.Val(), 'f', DecimalsFromIncrement(parameter.Incr()));
        return scpi_result::kOk;
    });
}

int GetInt32Limit(ScpiPartner partner, const char* path, const BT_SCPI_PARAMETER& parameter,
                  CScpiResponseMessage message) {
    return ScpiAccess(partner, false, [&](const CDbTaBase& ta) {
        CDbParNumScalar<long> scalar(ta, CBtString(path), 0);
        if (disabled(scalar)) return scpi_result::kDisabled;
        return getLimit(scalar, parameter, [&](long value) { message.WriteNumber(static_cast<double>(value), 'f', 0); });
    });
}

int GetDoubleLimit(ScpiPartner partner, const char* path, const BT_SCPI_PARAMETER& parameter,
                   CScpiResponseMessage message) {
    return ScpiAccess(partner, false, [&](const CDbTaBase& ta) {
        CDbParNumScalar<double> scalar(ta, CBtString(path), 0);
        if (disabled(scalar)) return scpi_result::kDisabled;
        // The same rule as in GetDouble, so a limit and the current value are answered with equal
        // decimals.
        const int decimals = DecimalsFromIncrement(scalar.Incr());
        return getLimit(scalar, parameter, [&](double value) { message.WriteNumber(value, 'f', decimals); });
    });
}

int GetString(ScpiPartner partner, const char* path, CScpiResponseMessage message) {
    return ScpiAccess(partner, false, [&](const CDbTaBase& ta) {
        CDbParStringScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        message.WriteQuoted(utf8(parameter.Val()).c_str(), '"');
        return scpi_result::kOk;
    });
}

// Hands the plain text to the calling code, where GetString writes it quoted into a response. On
// an error text keeps its former content.
int ReadString(ScpiPartner partner, const char* path, std::string& text) {
    return ScpiAccess(partner, false, [&](const CDbTaBase& ta) {
        CDbParStringScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        text = utf8(parameter.Val());
        return scpi_result::kOk;
    });
}

int GetStringArrayElement(ScpiPartner partner, const char* path, long index, CScpiResponseMessage message) {
    return ScpiAccess(partner, false, [&](const CDbTaBase& ta) {
        CDbParStringArray parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        std::vector<CBtString> elements;
        // Fetches one element starting at index. A missing element and an empty one end up alike,
        // both answered as a quoted line feed.
        parameter.Val(index, 1, elements);
        std::string text = elements.empty() ? std::string() : utf8(elements.front());
        // An empty answer would read as no element at all.
        if (text.empty()) text = "\n";
        message.WriteQuoted(text.c_str(), '"');
        return scpi_result::kOk;
    });
}

// When disabled, the body returns normally, so the transaction is still finished, just with
// nothing set. A refusal thrown by SetVal skips the finish instead.
int SetEnumValue(ScpiPartner partner, const char* path, long value) {
    return ScpiAccess(partner, true, [&](const CDbTaBase& ta) {
        CDbParEnumScalar parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        parameter.SetVal(value);
        return scpi_result::kOk;
    });
}

int SetEnumMnemonic(const CMnemonicTable& table, ScpiPartner partner, const char* path, const char* scpi) {
    return ScpiAccess(partner, true, [&](const CDbTaBase& ta) { return setEnumMnemonic(table, ta, path, scpi); });
}

// Joins the caller's transaction, so several settings can be finished together. A refusal is not
// turned into an error number here; it travels up as an exception, which ScpiAccess catches if the
// caller runs inside its body.
int SetEnumMnemonicIn(const CMnemonicTable& table, const CDbTaBase& transaction, const char* path, const char* scpi) {
    return setEnumMnemonic(table, transaction, path, scpi);
}

// Numbers are set by value and mnemonics by text, and both paths open their own write transaction
// further down. Kinds other than these two are turned away before any transaction exists.
int SetBoolean(const CMnemonicTable& table, ScpiPartner partner, const char* path, const BT_SCPI_PARAMETER& parameter) {
    if (parameter.eParamType == eBT_SCPI_PARAMTYPE_NUMB) {
        // Any number that does not round to 0 is ON, also one beyond the integers.
        const double number = ScpiRoundToInteger(ScpiParseDouble(ScpiParameterText(parameter)));
        // The comparison stays in double, with no cast to an integer type that a large number
        // could overflow. For example 0.2 rounds to 0 and sets 0, while 3 and -3 both set 1.
        return SetEnumValue(partner, path, number != 0 ? 1 : 0);
    }
    if (parameter.eParamType != eBT_SCPI_PARAMTYPE_CHAR) return scpi_result::kNotHandled;
    // Two translations follow one another: the mnemonic id becomes a spelling here, then the table
    // turns that spelling into the database text.
    const char* spelling = ScpiMnemonicSpelling(parameter.udwSubServiceID);
    if (spelling == nullptr) return scpi_result::kInvalidCharacterData;
    return SetEnumMnemonic(table, partner, path, spelling);
}

// Takes a number that is already converted; SetInt32Limit is the one that parses the command's
// parameter.
int SetInt32(ScpiPartner partner, const char* path, long value) {
    return ScpiAccess(partner, true, [&](const CDbTaBase& ta) {
        CDbParNumScalar<long> parameter(ta, CBtString(path), 0);
        if (disabled(parameter)) return scpi_result::kDisabled;
        parameter.SetVal(value);
        return scpi_result::kOk;
    });
}

int SetInt32Limit(ScpiPartner partner, const char* path, const BT_SCPI_PARAMETER& parameter) {
    return ScpiAccess(partner, true, [&](const CDbTaBase& ta) { return setInt32Limit(ta, path, parameter); });
}

// As with SetEnumMnemonicIn, finishing the transaction and handling a refusal are left to the
// caller.
int SetInt32LimitIn(const CDbTaBase& transaction, const char* path, const BT_SCPI_PARAMETER& parameter) {
    return setInt32Limit(transaction, path, parameter);
}

// Sets a number with its unit, or a limit, while the parameter's range mode is temporarily
// changed. The mode belongs to the control interface of the same scalar, so that is obtained
// first; if it can't be, nothing has been changed yet.
int SetDouble(ScpiPartner partner, const char* path, const BT_SCPI_PARAMETER& parameter) {
    return ScpiAccess(partner, true, [&](const CDbTaBase& ta) {
        CDbParNumScalar<double> scalar(ta, CBtString(path), 0);
        if (disabled(scalar)) return scpi_result::kDisabled;
        CSmartPtr<IBTNumScalarControl> control;
        if (FAILED(control.QueryFrom(scalar.GetIUnknown(), IID_IBTNumScalarControl))) return scpi_result::kNotHandled;
        long heldMode = 0;
        control->GetRangeMode(&heldMode);
        control->SetRangeMode(2);
        // Puts the held mode back on every way out, including a refusal thrown by SetVal. It is
        // declared after control and so destroyed before it, which keeps the raw pointer valid.
        // This happens as the body ends, thus before ScpiAccess finishes the transaction.
        struct Restore {
            IBTNumScalarControl* control;
            long mode;
            ~Restore() { control->SetRangeMode(mode); }
        } restore{control, heldMode};

        if (parameter.eParamType == eBT_SCPI_PARAMTYPE_NUMB) {
            const std::string text = ScpiParameterText(parameter);
            const double value = ScpiParseDouble(text);
            // With the default unit flagged, the suffix id is not consulted at all.
            if (parameter.bIsDefaultUnit != 0) {
                scalar.SetVal(value, CBtString(""));
                return scpi_result::kOk;
            }
            // The suffix id is mapped to unit text and passed along with the number; the value is
            // not scaled here.
            const char* unit = UnitTextFromSuffix(parameter.udwSuffixID);
            // A unit the table does not know is refused rather than read as the parameter's own.
            if (unit == nullptr) return scpi_result::kInvalidSuffix;
            scalar.SetVal(value, CBtString(unit));
            return scpi_result::kOk;
        }
        // Reached only by parameters that are not numbers. These early returns also pass through
        // restore.
        if (parameter.eParamType != eBT_SCPI_PARAMTYPE_CHAR) return scpi_result::kNotHandled;
        return setLimit(scalar, parameter.udwSubServiceID);
    });
}

int SetString(ScpiPartner partner, const char* path, const char* text) {
    return ScpiAccess(partner, true, [&](const CDbTaBase& ta) { return setString(ta, path, text); });
}

// For callers that set a string together with other parameters in one transaction.
int SetStringIn(const CDbTaBase& transaction, const char* path, const char* text) {
    return setString(transaction, path, text);
}
