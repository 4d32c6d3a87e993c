#pragma once
// Ties the AV generator's eight audio channel levels to the audio mode: marks which channels the front
// panel may edit, marks the sine wave, and in the mode that shares one level copies a changed level to
// every channel.

#include "CDepFunction.h"

class RuleParameters;

class DepNativeAudio : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override;
    void Calculate() override;

private:
    void ModeOrCommandChanged(const RuleParameters& par) const;
    void SharedLevelChanged(const RuleParameters& par) const;
};
