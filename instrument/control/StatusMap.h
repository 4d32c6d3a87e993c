#pragma once
// An instrument status entry. Named by the settings operations of the instrument control, which neither
// fill nor read it.

#include "mfc/CString.h"

struct StatusMap {
    int id = 0;
    int value = 0;
    CString text;
};
