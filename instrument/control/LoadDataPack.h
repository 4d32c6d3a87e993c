#pragma once
// One stored sample or target of the instrument, as the application uploads or downloads it.

#include <vector>

#include "MeasData.h"
#include "mfc/CString.h"

struct LoadDataPack {
    // The data shape of the pack.
    int type = 0;
    int amount = 0;
    int output = 0;
    int pitch = 0;
    int shortWave = 0;
    int longWave = 0;
    std::vector<MeasData> items;  // one per measurement of the pack
    CString name;
    int extraNumber = 0;
    int sampleNo = 0;  // number of the stored sample in the instrument
    int targetNo = 0;  // number of the stored target in the instrument
    CString extraText;
    int reserved = 0;  // travels with the pack; nothing in the instrument control reads it
    int extraNumber2 = 0;
    std::vector<int> extraNumbers;
    CString extraText2;
};
