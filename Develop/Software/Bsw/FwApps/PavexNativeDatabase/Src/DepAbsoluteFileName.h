#pragma once
// Fits the AV generator's frame rate, loop length, colour and output settings to the AV file the user
// selects; every selection ends with the command to load it.

#include "CDepFunction.h"

class DepAbsoluteFileName : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override;
    void Calculate() override;
};
