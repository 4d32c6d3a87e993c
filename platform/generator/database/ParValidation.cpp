#include "ParValidation.h"

#include <algorithm>
#include <cmath>

#include "DbAccessResult.h"

namespace {

[[noreturn]] void refuse(long reason, const CParDescription& par) {
    ThrowDbAccessResult(reason, Fatal, par.path);
}

double checkLimits(const CParDescription& par, double number, long rangeMode) {
    if (std::isnan(number)) refuse(ValueOutOfRange, par);
    if (number >= par.min && number <= par.max) return number;
    if (rangeMode == kRangeModeRefuse) refuse(ValueOutOfRange, par);
    return std::clamp(number, par.min, par.max);
}

}  // namespace

CParValue CheckParValue(const CParDescription& par, const CParEntry& current, CParValue value, long rangeMode) {
    switch (par.type) {
    case EParType::Enum: {
        const long* index = std::get_if<long>(&value);
        if (index == nullptr) refuse(WrongValueState, par);
        if (*index < 0 || static_cast<size_t>(*index) >= par.enumValues.size()) refuse(ValueOutOfRange, par);
        if (static_cast<size_t>(*index) < current.validity.size() && !current.validity[static_cast<size_t>(*index)]) {
            refuse(ValueOutOfRange, par);
        }
        return value;
    }
    case EParType::Long:
    case EParType::Double: {
        double number = 0;
        if (const long* integer = std::get_if<long>(&value)) {
            number = static_cast<double>(*integer);
        } else if (const double* real = std::get_if<double>(&value)) {
            number = *real;
        } else {
            refuse(WrongValueState, par);
        }
        number = checkLimits(par, number, rangeMode);
        if (par.type == EParType::Double) return number;
        // int32 limits bound the value even when the description gives none.
        CParDescription int32 = par;
        int32.min = -2147483648.0;
        int32.max = 2147483647.0;
        number = checkLimits(int32, number, rangeMode);
        return static_cast<long>(std::trunc(number));
    }
    case EParType::String:
        if (!std::holds_alternative<std::string>(value)) refuse(WrongValueState, par);
        return value;
    case EParType::StringArray:
        if (!std::holds_alternative<std::vector<std::string>>(value)) refuse(WrongValueState, par);
        return value;
    case EParType::Int8Array:
        if (!std::holds_alternative<std::vector<signed char>>(value)) refuse(WrongValueState, par);
        return value;
    }
    refuse(WrongValueState, par);
}
