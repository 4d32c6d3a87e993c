/*
 * Supplies ready-made command bodies with one common signature, so that a command is described by
 * its context: partner, parameter path, call and answer message. Each form unpacks that context,
 * calls a parameter helper and returns the helper's result number. Forms that need a parameter go
 * through withFirst.
 */
#include "ScpiCommandForms.h"

#include "ScpiDirectReads.h"
#include "ScpiParameterAccess.h"
#include "ScpiParameterRecord.h"

namespace scpi_form {

namespace {

// Runs a setting on the first parameter; -100 without one.
template <class Set>
int withFirst(ScpiCommandContext& context, Set&& set) {
    // The setting runs only when a parameter exists, so the lambdas below may take it by reference
    // without a check of their own.
    const BT_SCPI_PARAMETER* pFirst = context.First();
    return pFirst != nullptr ? set(*pFirst) : scpi_result::kNotHandled;
}

}  // namespace

int SetMnemonic(ScpiCommandContext& context) {
    return withFirst(context, [&](const BT_SCPI_PARAMETER& parameter) {
        // The parameter arrives as a mnemonic id. ScpiMnemonicSpelling turns the id into text, and
        // the mnemonic table is handed along for the translation into the database's text.
        return ::SetEnumMnemonic(context.Mnemonics(), context.partner.control, context.path.c_str(),
                                 ScpiMnemonicSpelling(parameter.udwSubServiceID));
    });
}

int GetMnemonic(ScpiCommandContext& context) {
    // The leading :: selects the global helper; this namespace declares several functions with the
    // same names as those helpers, such as SetBoolean and GetInt32.
    return ::GetEnumMnemonic(context.Mnemonics(), context.partner.control, context.path.c_str(), context.Message());
}

int SetBoolean(ScpiCommandContext& context) {
    return withFirst(context, [&](const BT_SCPI_PARAMETER& parameter) {
        return ::SetBoolean(context.Mnemonics(), context.partner.control, context.path.c_str(), parameter);
    });
}

int GetBoolean(ScpiCommandContext& context) {
    // Unlike SetBoolean, the reading direction works without the mnemonic table.
    return ::GetEnumAsBool(context.partner.control, context.path.c_str(), context.Message());
}

int GetAvailable(ScpiCommandContext& context) {
    return ::GetEnumAvailable(context.partner.control, context.path.c_str(), context.Message());
}

int GetEnumNumber(ScpiCommandContext& context) {
    return ::GetEnumValue(context.partner.control, context.path.c_str(), context.Message());
}

int SetInt32Limit(ScpiCommandContext& context) {
    return withFirst(context, [&](const BT_SCPI_PARAMETER& parameter) {
        return ::SetInt32Limit(context.partner.control, context.path.c_str(), parameter);
    });
}

int GetInt32(ScpiCommandContext& context) {
    return ::GetInt32(context.partner.control, context.path.c_str(), context.Message());
}

int GetInt32Limit(ScpiCommandContext& context) {
    return withFirst(context, [&](const BT_SCPI_PARAMETER& parameter) {
        // Here a query takes a parameter as well. Message() is called inside the lambda, so a
        // query without one returns before the answer is touched.
        return ::GetInt32Limit(context.partner.control, context.path.c_str(), parameter, context.Message());
    });
}

int SetDouble(ScpiCommandContext& context) {
    return withFirst(context, [&](const BT_SCPI_PARAMETER& parameter) {
        return ::SetDouble(context.partner.control, context.path.c_str(), parameter);
    });
}

int GetDouble(ScpiCommandContext& context) {
    return ::GetDouble(context.partner.control, context.path.c_str(), context.Message());
}

int GetDoubleLimit(ScpiCommandContext& context) {
    return withFirst(context, [&](const BT_SCPI_PARAMETER& parameter) {
        return ::GetDoubleLimit(context.partner.control, context.path.c_str(), parameter, context.Message());
    });
}

int GetString(ScpiCommandContext& context) {
    return ::GetString(context.partner.control, context.path.c_str(), context.Message());
}

int GetStringElement(ScpiCommandContext& context) {
    // The suffix index already counts from 0, so a typed suffix of 2 reads element 1.
    return ::GetStringArrayElement(context.partner.control, context.path.c_str(), context.call.suffixIndexes[0],
                                   context.Message());
}

int GetElementCount(ScpiCommandContext& context) {
    long count = 0;
    const int result = ScpiElementCount(context.partner.navigation, context.path.c_str(), count);
    // The answer is written after a successful count only, so a failure leaves no element behind.
    // Format 'f' with precision 0 prints a count of 3 as "3", without a decimal point.
    if (result == scpi_result::kOk) context.Message().WriteNumber(static_cast<double>(count), 'f', 0);
    return result;
}

}  // namespace scpi_form
