#pragma once
// Reads the play file the AV player is given: its type, loop time and information texts, and the
// command to play a good one.

#include "CDepFunction.h"

class DepGenerator : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override;
    void Calculate() override;
};
