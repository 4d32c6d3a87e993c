/*
 * Decides whether a value or a limit may be stored in a parameter, and in what form. Both entry
 * points return the result instead of storing it, and refuse by throwing through refuse, so a
 * refused change leaves the caller's entry as it was. Numbers are measured against the entry's
 * current limits, not those of the description.
 */
#include "ParValidation.h"

#include <algorithm>
#include <cmath>

#include "DbAccessResult.h"

namespace {

[[noreturn]] void refuse(long reason, const CParDescription& par) {
    ThrowDbAccessResult(reason, Fatal, par.path);
}

// NaN is refused in every mode, because it fails all comparisons and clamping would let it
// through.
double checkLimits(const CParDescription& par, double min, double max, double number, long rangeMode) {
    if (std::isnan(number)) refuse(ValueOutOfRange, par);
    if (number >= min && number <= max) return number;
    if (rangeMode == kRangeModeRefuse) refuse(ValueOutOfRange, par);
    return std::clamp(number, min, max);
}

// int32 limits bound the value even when the description gives none.
constexpr double kInt32Min = -2147483648.0;
constexpr double kInt32Max = 2147483647.0;

bool isNumber(const CParDescription& par) {
    return par.type == EParType::Long || par.type == EParType::Double;
}

}  // namespace

CParValue CheckParValue(const CParDescription& par, const CParEntry& current, CParValue value, long rangeMode) {
    switch (par.type) {
    case EParType::Enum: {
        const long* index = std::get_if<long>(&value);
        if (index == nullptr) refuse(WrongValueState, par);
        const long position = par.EnumPosition(*index);
        if (position < 0) refuse(ValueOutOfRange, par);
        // Validity goes by position in the list, not by enumeration number. A position beyond the
        // end of the validity list counts as allowed.
        if (static_cast<size_t>(position) < current.validity.size() && !current.validity[static_cast<size_t>(position)]) {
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
        number = checkLimits(par, current.min, current.max, number, rangeMode);
        if (par.type == EParType::Double) return number;
        // Keeps the cast below within int32 when the current limits are wider: with no max, 3e9
        // becomes 2147483647, or is refused in refuse mode. The fraction is then cut, 7.9 to 7.
        number = checkLimits(par, kInt32Min, kInt32Max, number, rangeMode);
        return static_cast<long>(std::trunc(number));
    }
    case EParType::String:
        if (!std::holds_alternative<std::string>(value)) refuse(WrongValueState, par);
        return value;
    case EParType::StringArray: {
        const auto* list = std::get_if<std::vector<std::string>>(&value);
        if (list == nullptr) refuse(WrongValueState, par);
        if (static_cast<double>(list->size()) > par.max) refuse(ValueOutOfRange, par);
        return value;
    }
    case EParType::Int8Array: {
        const auto* bytes = std::get_if<std::vector<signed char>>(&value);
        if (bytes == nullptr) refuse(WrongValueState, par);
        if (static_cast<double>(bytes->size()) > par.max) refuse(ValueOutOfRange, par);
        return value;
    }
    }
    refuse(WrongValueState, par);
}

// Takes the entry by value and returns the changed copy. rangeMode matters only for the default; a
// min above max, or a max below min, is refused in any mode.
CParEntry ChangeParLimit(const CParDescription& par, CParEntry entry, EParLimit which, double limit, long rangeMode) {
    if (!isNumber(par)) refuse(WrongValueState, par);
    if (std::isnan(limit)) refuse(ValueOutOfRange, par);
    if (par.type == EParType::Long) limit = std::trunc(std::clamp(limit, kInt32Min, kInt32Max));
    switch (which) {
    case EParLimit::Min:
        if (limit > entry.max) refuse(ValueOutOfRange, par);
        entry.min = limit;
        break;
    case EParLimit::Max:
        if (limit < entry.min) refuse(ValueOutOfRange, par);
        entry.max = limit;
        break;
    case EParLimit::Default:
        entry.defaultValue = checkLimits(par, entry.min, entry.max, limit, rangeMode);
        return entry;
    }
    // The default and the value follow the limits.
    entry.defaultValue = std::clamp(entry.defaultValue, entry.min, entry.max);
    // The variant keeps its alternative. Lowering max from 10 to 5 with value 8 and default 7
    // turns both into 5.
    if (const double* real = std::get_if<double>(&entry.value)) {
        entry.value = std::clamp(*real, entry.min, entry.max);
    } else if (const long* integer = std::get_if<long>(&entry.value)) {
        entry.value = static_cast<long>(std::trunc(std::clamp(static_cast<double>(*integer), entry.min, entry.max)));
    }
    return entry;
}
