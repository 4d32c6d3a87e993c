#pragma once
// The front-panel adjustment indicator: -3 (lit) while the adjustment switch is not 0, else 0.

#include "CDepFunction.h"

class DepNativeVideoAdjustmentLed : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override;
    void Calculate() override;
};
