#pragma once
// Couples the AV generator's video amplifications with its shown and internal levels: each shown level is
// its amplifications times its internal level, kept at 200 or below and shown rounded to tenths; a reset
// restores every default.

#include "CDepFunction.h"

class RuleParameters;

class DepNativeVideo : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override;
    void Calculate() override;

private:
    struct Flags {
        bool y = false, cb = false, cr = false, r = false, g = false, bl = false;
    };
    // The steps in their order; each reads what the steps before it wrote.
    void OverallChanged(const RuleParameters& par, Flags& flags) const;
    void ChromaChanged(const RuleParameters& par, Flags& flags) const;
    void YCbCrLevelsChanged(const RuleParameters& par, const Flags& flags) const;
    void RgbChanged(const RuleParameters& par, Flags& flags) const;
    void RgbLevelsChanged(const RuleParameters& par, const Flags& flags) const;
};
