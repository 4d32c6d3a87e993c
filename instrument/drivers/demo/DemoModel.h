#pragma once
// One instrument the simulation can imitate, as offered when connecting.

#include "mfc/CString.h"

struct DemoModel {
    int code = 0;
    CString name;
};
