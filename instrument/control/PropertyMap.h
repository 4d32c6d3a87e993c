#pragma once
// One row of an instrument property list: what a setting is called and how its coded value reads.

#include "mfc/CString.h"

struct PropertyMap {
    int id = 0;          // 2000 to 2050
    CString caption;     // empty for 2050
    int reserved1 = 0;   // travel with the row; nothing in the instrument control reads them
    int reserved2 = 0;
    int value = 0;       // the coded value
    CString text;        // the value as the user reads it
};
