#pragma once
// The six format values a stored pack carries, to and from the document's data format.

#include "FormatMap.h"
#include "LoadDataPack.h"

inline FormatMap FormatOfPack(const LoadDataPack& pack) {
    return {pack.type, pack.amount, pack.output, pack.pitch, pack.shortWave, pack.longWave};
}

inline void SetPackFormat(LoadDataPack& pack, const FormatMap& format) {
    pack.type = format.type;
    pack.amount = format.amount;
    pack.output = format.output;
    pack.pitch = format.pitch;
    pack.shortWave = format.shortWave;
    pack.longWave = format.longWave;
}
