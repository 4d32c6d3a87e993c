#pragma once
// Binds the AV player's interface settings to the database; it reaches the colour system and changes
// nothing.

#include "CDepFunction.h"

class DepAVPlayerCheckSettings : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override;
    void Calculate() override;
};
