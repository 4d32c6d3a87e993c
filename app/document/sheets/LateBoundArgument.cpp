/*
 * Builds the arguments of automation calls: each factory pairs a type tag with the matching union
 * member, and ToVariant produces what is passed on. Numbers are held by value, while a text waits
 * as a CString so that this object never owns a BSTR.
 */
#include "LateBoundArgument.h"

#include "com/BstrCodePage.h"

LateBoundArgument LateBoundArgument::Bool(BOOL on) {
    LateBoundArgument arg;
    arg.m_value.vt = VT_BOOL;
    // The control receives the flag itself: 1 for on, not VARIANT_TRUE.
    arg.m_value.boolVal = static_cast<VARIANT_BOOL>(on);
    return arg;
}

LateBoundArgument LateBoundArgument::I2(SHORT value) {
    LateBoundArgument arg;
    arg.m_value.vt = VT_I2;
    arg.m_value.iVal = value;
    return arg;
}

LateBoundArgument LateBoundArgument::I4(LONG value) {
    LateBoundArgument arg;
    arg.m_value.vt = VT_I4;
    arg.m_value.lVal = value;
    return arg;
}

LateBoundArgument LateBoundArgument::UI4(ULONG value) {
    LateBoundArgument arg;
    arg.m_value.vt = VT_UI4;
    arg.m_value.ulVal = value;
    return arg;
}

// Carries the same 32 bits as UI4 under a different type tag.
LateBoundArgument LateBoundArgument::Uint(UINT value) {
    LateBoundArgument arg;
    arg.m_value.vt = VT_UINT;
    arg.m_value.uintVal = value;
    return arg;
}

LateBoundArgument LateBoundArgument::R4(float value) {
    LateBoundArgument arg;
    arg.m_value.vt = VT_R4;
    arg.m_value.fltVal = value;
    return arg;
}

LateBoundArgument LateBoundArgument::Text(const CString& text) {
    LateBoundArgument arg;
    arg.m_value.vt = VT_BSTR;
    // The union holds no string yet, so m_value must not be handed out directly for a text.
    arg.m_text = text;
    return arg;
}

LateBoundArgument LateBoundArgument::R4Array(float* values) {
    LateBoundArgument arg;
    // Only the address of the first float travels, without a length. The array must outlive the
    // call, and clearing the variant does not free it.
    arg.m_value.vt = VT_BYREF | VT_R4;
    arg.m_value.pfltVal = values;
    return arg;
}

LateBoundArgument LateBoundArgument::UintRef(UINT* value) {
    LateBoundArgument arg;
    arg.m_value.vt = VT_BYREF | VT_UINT;
    arg.m_value.puintVal = value;
    return arg;
}

VARIANT LateBoundArgument::ToVariant() const {
    if (m_value.vt != VT_BSTR) return m_value;
    VARIANT text;
    text.vt = VT_BSTR;
    // Every call allocates a new BSTR, so two conversions of one argument need two clears.
    text.bstrVal = com::bstrFromAnsi(m_text.GetString());
    return text;
}
