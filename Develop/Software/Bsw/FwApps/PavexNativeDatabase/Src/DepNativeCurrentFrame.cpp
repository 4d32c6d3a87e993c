/*
 * Corrects the loop length and the current frame whenever either changes. The loop is handled
 * first, so the check of the current frame already uses the corrected length.
 */
#include "DepNativeCurrentFrame.h"

#include "RuleParameters.h"

namespace {

enum Reference : long { kLoopFrame = 0, kCurrentFrame, kReferenceCount };

const char* const kReferenceNames[] = {"LoopFrame", "CurrentFrame", ""};
static_assert(std::size(kReferenceNames) == kReferenceCount + 1);

}  // namespace

void DepNativeCurrentFrame::GetReferenceMap(long* count, const char* const** names) {
    *count = kReferenceCount;
    *names = kReferenceNames;
}

void DepNativeCurrentFrame::Calculate() {
    const RuleParameters par(m_refMap, m_transaction);
    if (Changed(kLoopFrame, kAnyChange)) {
        if (par.NumberVal(kLoopFrame) < 1) {
            par.SetNumber(kLoopFrame, 1);
            par.SetNumber(kCurrentFrame, 1);
        } else if (par.NumberVal(kLoopFrame) < par.NumberVal(kCurrentFrame)) {
            par.SetNumber(kCurrentFrame, 1);
        }
        // Set after the correction above, so the maximum is not below the minimum of 1.
        CDbParNumScalar<double> current = par.Number(kCurrentFrame);
        current.SetMin(1);
        current.SetMax(par.NumberVal(kLoopFrame));
    }
    // An outside frame returns to 1, not to the nearest limit: with a loop of 100, frame 120
    // becomes 1.
    if (Changed(kCurrentFrame, kAnyChange)) {
        const double current = par.NumberVal(kCurrentFrame);
        if (current < 1 || par.NumberVal(kLoopFrame) < current) par.SetNumber(kCurrentFrame, 1);
    }
}
