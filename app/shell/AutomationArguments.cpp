/*
 * Reads integers from a client's variants and writes counts back, going strictly by the type tag.
 * A type not listed is refused and not converted, so a string holding "5" gives no integer, and
 * null pointers are refused as well.
 */
#include "AutomationArguments.h"

namespace {

std::optional<int> plainInteger(const VARIANT* v, bool followVariant) {
    if (v == nullptr) return std::nullopt;
    switch (v->vt) {
    case VT_I2: return v->iVal;
    case VT_I4: return v->lVal;
    case VT_INT: return v->intVal;
    case VT_BYREF | VT_I2: return v->piVal != nullptr ? std::optional<int>(*v->piVal) : std::nullopt;
    case VT_BYREF | VT_I4: return v->plVal != nullptr ? std::optional<int>(*v->plVal) : std::nullopt;
    case VT_BYREF | VT_INT: return v->pintVal != nullptr ? std::optional<int>(*v->pintVal) : std::nullopt;
    // The inner call passes false, so a variant that refers to a second reference, or to itself,
    // ends in nullopt instead of recursing on.
    case VT_BYREF | VT_VARIANT: return followVariant ? plainInteger(v->pvarVal, false) : std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<int> AutomationInteger(const VARIANT* value) { return plainInteger(value, true); }

bool AutomationOutputCount(VARIANT* out, int count) {
    if (out == nullptr) return false;
    switch (out->vt) {
    case VT_BYREF | VT_VARIANT:
        if (out->pvarVal == nullptr) return false;
        // Frees what the client's variant held, such as a string, before the tag is overwritten.
        VariantClear(out->pvarVal);
        out->pvarVal->vt = VT_INT;
        out->pvarVal->intVal = count;
        return true;
    case VT_BYREF | VT_I4:
        if (out->plVal == nullptr) return false;
        *out->plVal = count;
        return true;
    case VT_BYREF | VT_INT:
        if (out->pintVal == nullptr) return false;
        *out->pintVal = count;
        return true;
    default: return false;
    }
}
