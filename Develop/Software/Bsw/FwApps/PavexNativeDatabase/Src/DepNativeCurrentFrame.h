#pragma once
// Keeps the current frame within the loop: from 1 to the loop's frame count.

#include "CDepFunction.h"

class DepNativeCurrentFrame : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override;
    void Calculate() override;
};
