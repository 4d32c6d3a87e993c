#pragma once
// One argument of a late-bound call into an embedded control, with the automation type the control's
// method expects. Texts become BSTRs only when the call is made; arrays and lists go by reference and
// stay the caller's.

#include "com/Variant.h"
#include "mfc/CString.h"

class LateBoundArgument {
public:
    static LateBoundArgument Bool(BOOL on);
    static LateBoundArgument I2(SHORT value);
    static LateBoundArgument I4(LONG value);
    static LateBoundArgument UI4(ULONG value);
    static LateBoundArgument Uint(UINT value);
    static LateBoundArgument R4(float value);
    static LateBoundArgument Text(const CString& text);
    static LateBoundArgument R4Array(float* values);
    static LateBoundArgument UintRef(UINT* value);

    // The argument as the control receives it; the caller clears it after the call.
    VARIANT ToVariant() const;

private:
    LateBoundArgument() = default;

    VARIANT m_value;
    CString m_text;
};
