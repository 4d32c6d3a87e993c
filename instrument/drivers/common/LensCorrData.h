#pragma once
// The correction factors of the close-up lens attachment: the Varo-40 editor loads it from "lcf" files.

#include "TextCorrData.h"

class LensCorrData : public TextCorrData {
public:
    LensCorrData();
    ~LensCorrData() override;
    LensCorrData(const LensCorrData&) = default;
    LensCorrData& operator=(const LensCorrData&) = default;
};
