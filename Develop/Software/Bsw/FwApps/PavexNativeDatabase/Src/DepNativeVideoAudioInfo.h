#pragma once
// The information texts of the selected AV file at the chosen frame rate: frame count and loop time,
// and the audio's sampling rate, channels and channel allocation.

#include "CDepFunction.h"

class DepNativeVideoAudioInfo : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override;
    void Calculate() override;
};
