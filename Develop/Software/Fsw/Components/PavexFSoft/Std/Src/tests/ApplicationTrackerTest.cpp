/*
 * Checks that Update maps a display text to an application id, stores it as current, and answers
 * from the tracker's own id: 1 when that becomes current, 2 when it stops being current, 0
 * otherwise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ApplicationTracker.h"

namespace {

TEST(ApplicationTracker, AnswersBecomingAndLeavingCurrent) {
    struct Case {
        const char* name;
        std::int32_t ownId;
        std::int32_t currentBefore;
        const char* text;
        int answer;
        std::int32_t currentAfter;
    };
    // Unknown texts select 10101. The match is case-sensitive, so "av player" counts as unknown
    // too.
    const std::vector<Case> cases = {
        {"generator becomes current", 10104, 10101, "AV GENER.", 1, 10104},
        {"generator leaves for the TS player", 10104, 10104, "TS PLAYER", 2, 10102},
        {"player leaves for an unknown text", 10103, 10103, "SETUP", 2, 10101},
        {"change between two others", 10104, 10102, "AV PLAYER", 0, 10103},
        {"no change", 10103, 10103, "AV PLAYER", 0, 10103},
        {"case matters", 10103, 10101, "av player", 0, 10101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationTracker tracker{c.ownId, c.currentBefore};
        EXPECT_EQ(tracker.Update(c.text), c.answer);
        EXPECT_EQ(tracker.currentId, c.currentAfter);
    }
}

}  // namespace
