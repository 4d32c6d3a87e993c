/*
 * Checks that the mouse capture has one holder at a time, that a window losing it to another or by
 * release is told who takes over, and that destroyed, foreign and null windows do not end up
 * holding it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "WindowTestSupport.h"
#include "win32/Capture.h"

namespace {

// Which window was told it lost the capture, and to whom.
using Change = std::pair<HWND, HWND>;

// Records by reference, so the vector must outlive the handler. Returning nullopt leaves each
// message unanswered.
testsupport::Handler recorder(std::vector<Change>& changes) {
    return [&changes](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_CAPTURECHANGED) changes.emplace_back(hwnd, reinterpret_cast<HWND>(lParam));
        return std::nullopt;
    };
}

}  // namespace

TEST(Capture, MovesBetweenWindowsAndTellsTheLoser) {
    std::vector<Change> changes;
    testsupport::Handler handler = recorder(changes);
    const HWND first = testsupport::createWindow(&handler);
    const HWND second = testsupport::createWindow(&handler);

    EXPECT_EQ(SetCapture(first), nullptr);
    EXPECT_EQ(GetCapture(), first);
    EXPECT_TRUE(changes.empty());

    EXPECT_EQ(SetCapture(first), first);   // taking it again changes nothing
    EXPECT_TRUE(changes.empty());

    EXPECT_EQ(SetCapture(second), first);
    EXPECT_EQ(GetCapture(), second);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    // The exact list also proves that retaking the capture told nobody; a release names null as
    // the new holder.
    EXPECT_EQ(changes, (std::vector<Change>{{first, second}, {second, nullptr}}));

    DestroyWindow(first);
    DestroyWindow(second);
}

TEST(Capture, ADestroyedWindowHoldsNothingAndForeignWindowsAreRefused) {
    std::vector<Change> changes;
    testsupport::Handler handler = recorder(changes);
    const HWND window = testsupport::createWindow(&handler);
    SetCapture(window);
    DestroyWindow(window);
    EXPECT_EQ(GetCapture(), nullptr);

    testsupport::ForeignWindow foreign;
    // Nothing holds the capture here, so null is the previous holder as well; the GetCapture below
    // shows that the call was refused.
    EXPECT_EQ(SetCapture(foreign.hwnd()), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(SetCapture(nullptr), nullptr);
}
