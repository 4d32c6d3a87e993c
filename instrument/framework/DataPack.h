#pragma once
// One stored sample or target, exchanged with a driver by the upload and download operations.

#include <vector>

#include "DataFormat.h"
#include "MeasuringData.h"
#include "mfc/CString.h"

struct DataPack {
    DataFormat format;
    std::vector<MeasuringData> data;
    CString name;
    int extraNumber = 0;
    int sampleNo = 0;  // number of the stored sample in the instrument
    int targetNo = 0;  // number of the stored target in the instrument
    CString extraText;
    int extraNumber2 = 0;
    std::vector<int> extraNumbers;
    CString extraText2;
};
