/*
 * Matches the application text exactly, case and padding included, and judges each change from the
 * view of ownId.
 */
#include "ApplicationTracker.h"

std::int32_t ApplicationTracker::IdOf(std::string_view applicationText) {
    if (applicationText == "TS PLAYER") {
        return kTsPlayer;
    }
    if (applicationText == "AV PLAYER") {
        return kAvPlayer;
    }
    if (applicationText == "AV GENER.") {
        return kAvGenerator;
    }
    return kOtherApplication;
}

int ApplicationTracker::Update(std::string_view applicationText) {
    const std::int32_t previousId = currentId;
    currentId = IdOf(applicationText);
    if (currentId == previousId) {
        return kUnchanged;
    }
    // Gaining the place shows in the new id, losing it in the previous one, which is why both are
    // kept.
    if (currentId == ownId) {
        return kBecameCurrent;
    }
    if (previousId == ownId) {
        return kStoppedBeingCurrent;
    }
    return kUnchanged;
}
