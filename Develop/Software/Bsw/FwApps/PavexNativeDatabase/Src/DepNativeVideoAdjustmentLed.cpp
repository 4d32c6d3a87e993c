/*
 * Derives the indicator from the adjustment switch at each calculation without asking what
 * changed, so the value is written even when it stays the same.
 */
#include "DepNativeVideoAdjustmentLed.h"

#include "RuleParameters.h"

namespace {

enum Reference : long { kAdjustment = 0, kLed, kReferenceCount };

const char* const kReferenceNames[] = {"Adjustment", "MMINativeVideoAdjustmentLed", ""};

constexpr long kLedLit = -3;
constexpr long kLedDark = 0;

}  // namespace

void DepNativeVideoAdjustmentLed::GetReferenceMap(long* count, const char* const** names) {
    *count = kReferenceCount;
    *names = kReferenceNames;
}

void DepNativeVideoAdjustmentLed::Calculate() {
    const RuleParameters par(m_refMap, m_transaction);
    par.SetEnum(kLed, par.EnumVal(kAdjustment) != 0 ? kLedLit : kLedDark);
}
