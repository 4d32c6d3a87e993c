#pragma once
// One entry of an observer, illuminant, colour-space (and, elsewhere in the family, capability, state
// or bank) list. The two further integers travel with the entry; the colour library leaves them 0.

#include "mfc/CString.h"

struct ItemMap {
    int id = 0;
    CString name;
    int data1 = 0;
    int data2 = 0;
};
