#pragma once
// The player's status line and file name for the AV file the generator plays, and the stop of its
// command when the player reports it idle.

#include "CDepFunction.h"

class DepNativePlayer : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override;
    void Calculate() override;
};
