#pragma once
// The correction factors of an ND filter attachment: the "ncf" files of the Varo-40 editor and the
// Varo-30's ND correction file, whose name line is the ND tag.

#include "TextCorrData.h"

class NdCorrData : public TextCorrData {
public:
    NdCorrData();
    ~NdCorrData() override;
    NdCorrData(const NdCorrData&) = default;
    NdCorrData& operator=(const NdCorrData&) = default;
};
