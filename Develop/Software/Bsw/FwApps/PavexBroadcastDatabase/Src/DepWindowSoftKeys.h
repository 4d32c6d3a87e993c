#pragma once
// Keeps the AV player's playback window (start, stop and current time) inside the loop and carries out
// the window soft keys.

#include "CDepFunction.h"

class DepWindowSoftKeys : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override;
    void Calculate() override;
};
