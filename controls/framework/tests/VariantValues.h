#pragma once
// Reached by different relative paths from the controls' tests, where #pragma once alone is not enough.
#ifndef CONTROLS_FRAMEWORK_TESTS_VARIANT_VALUES_H
#define CONTROLS_FRAMEWORK_TESTS_VARIANT_VALUES_H
// Arguments and property values for the graph controls' dispatch calls, built as their containers build them.

#include <string>

#include "com/Bstr.h"
#include "com/Variant.h"

namespace graph_test {

inline VARIANT i2(SHORT value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I2;
    v.iVal = value;
    return v;
}

inline VARIANT i4(LONG value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

inline VARIANT r4(float value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R4;
    v.fltVal = value;
    return v;
}

inline VARIANT flag(bool on) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

// The caller frees it with VariantClear: the controls copy what they need.
inline VARIANT bstr(const std::string& value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    const std::u16string wide(value.begin(), value.end());
    v.bstrVal = SysAllocString(wide.c_str());
    return v;
}

}  // namespace graph_test

#endif  // CONTROLS_FRAMEWORK_TESTS_VARIANT_VALUES_H
