// Reading the measurement settings from the instrument and writing them back.

#include "FrameworkIds.h"
#include "Varo20Digits.h"
#include "ZeltVaro20Pro.h"

using namespace zeltvaro20;
using framework_ids::kResultOk;

int ZeltVaro20Pro::checkSetupStatus() {
    int digit = 0;
    const int result = checkObserver(digit);
    if (result == kResultOk)
        setupStatus.setObserver(observerOfDigit(digit));
    return result;
}

int ZeltVaro20Pro::setSetupStatus() { return checkInstrumentState(); }
