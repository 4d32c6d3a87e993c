// Document windows in an MDI client: where new ones go, which one is active, switching between them, and a
// maximised one with the frame's text.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WindowTestSupport.h"
#include "win32/CommonControls.h"
#include "win32/KeyboardState.h"
#include "win32/Mdi.h"
#include "win32/NonClient.h"
#include "win32/VirtualKeys.h"

namespace {

LRESULT CALLBACK documentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

struct Activation {
    HWND window;
    HWND deactivated;
    HWND activated;
    bool operator==(const Activation&) const = default;
};

std::vector<Activation>& activations() {
    static std::vector<Activation> log;
    return log;
}

LRESULT CALLBACK documentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MDIACTIVATE)
        activations().push_back({hwnd, reinterpret_cast<HWND>(wParam), reinterpret_cast<HWND>(lParam)});
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

const char* documentClass() {
    static const char* const name = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = documentProc;
        wc.lpszClassName = "TestDocumentWindow";
        RegisterClass(&wc);
        return "TestDocumentWindow";
    }();
    return name;
}

LRESULT CALLBACK frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND client = GetWindow(hwnd, GW_CHILD);
    return DefFrameProc(hwnd, client, message, wParam, lParam);
}

// A frame whose client area (600 x 500) is all MDI client.
class Mdi : public testing::Test {
protected:
    void SetUp() override {
        InitCommonControls();
        WNDCLASS wc;
        wc.lpfnWndProc = frameProc;
        wc.lpszClassName = "TestMdiFrame";
        RegisterClass(&wc);
        frame = CreateWindowEx(0, "TestMdiFrame", "Frame", WS_OVERLAPPEDWINDOW, 0, 0, 600, 500, nullptr, nullptr, nullptr, nullptr);
        CLIENTCREATESTRUCT create;
        client = CreateWindowEx(0, WC_MDICLIENT, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 600, 500, frame, nullptr,
                                nullptr, &create);
        activations().clear();
    }
    void TearDown() override { DestroyWindow(frame); }

    HWND newDocument(const char* title, DWORD style = WS_VISIBLE) {
        return CreateWindowEx(WS_EX_MDICHILD, documentClass(), title, WS_CHILD | WS_OVERLAPPEDWINDOW | style, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, client, nullptr, nullptr, nullptr);
    }
    HWND active() const { return reinterpret_cast<HWND>(SendMessage(client, WM_MDIGETACTIVE, 0, 0)); }
    RECT placeOf(HWND hwnd) const {
        RECT r{};
        GetWindowRect(hwnd, &r);
        POINT origin{0, 0};
        ClientToScreen(client, &origin);
        return RECT{r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
    }
    std::string frameText() const {
        char text[256] = {};
        GetWindowText(frame, text, sizeof text);
        return text;
    }

    HWND frame = nullptr;
    HWND client = nullptr;
};

std::string str(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom);
}

// Windows cascades by a caption and a frame less one, as many times as a third of the client's height
// holds, and makes each window that many steps smaller than the client (600 x 500): the n-th window's place.
std::string cascaded(int n) {
    const int step = win32::kCaptionHeight + win32::kSizingFrameWidth - 1;
    const int less = 500 / (3 * step) * step;
    return str(RECT{n * step, n * step, n * step + 600 - less, n * step + 500 - less});
}

}  // namespace

TEST_F(Mdi, NewDocumentWindowsAreCascadedAndTheNewestIsActive) {
    const HWND first = newDocument("One");
    const HWND second = newDocument("Two");
    const HWND third = newDocument("Three");
    EXPECT_EQ(str(placeOf(first)), cascaded(0));
    EXPECT_EQ(str(placeOf(second)), cascaded(1));
    EXPECT_EQ(str(placeOf(third)), cascaded(2));
    EXPECT_EQ(active(), third);
    EXPECT_TRUE(win32::captionActive(third));
    EXPECT_FALSE(win32::captionActive(first));
    const std::vector<Activation> expected = {{first, nullptr, first},  {first, first, second}, {second, first, second},
                                              {second, second, third}, {third, second, third}};
    EXPECT_EQ(activations(), expected);
}

TEST_F(Mdi, APressInAWindowBehindBringsItForward) {
    const HWND first = newDocument("One");
    const HWND second = newDocument("Two");
    // Where only the first shows: its top left corner, as the screen tells the client of a press there.
    SendMessage(client, WM_PARENTNOTIFY, MAKEWPARAM(WM_LBUTTONDOWN, 0), MAKELPARAM(10, 10));
    EXPECT_EQ(active(), first);
    EXPECT_EQ(ChildWindowFromPointEx(client, POINT{100, 100}, CWP_SKIPINVISIBLE), first);
    // A press on the second's caption raises it by its frame.
    RECT frameRect{};
    GetWindowRect(second, &frameRect);
    const LPARAM onCaption = MAKELPARAM(static_cast<WORD>(frameRect.left + 100), static_cast<WORD>(frameRect.top + 10));
    PostMessage(second, WM_LBUTTONUP, 0, 0);
    SendMessage(second, WM_NCLBUTTONDOWN, HTCAPTION, onCaption);
    EXPECT_EQ(active(), second);
}

TEST_F(Mdi, CtrlF6VisitsEveryWindowAndCtrlShiftF6GoesBack) {
    const HWND first = newDocument("One");
    const HWND second = newDocument("Two");
    const HWND third = newDocument("Three");
    win32::noteKeyMessage(WM_KEYDOWN, VK_CONTROL);
    const auto key = [&](UINT vk) {
        MSG msg{};
        msg.hwnd = third;
        msg.message = WM_KEYDOWN;
        msg.wParam = vk;
        return TranslateMDISysAccel(client, &msg);
    };
    std::vector<HWND> visited;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(key(VK_F6));
        visited.push_back(active());
    }
    EXPECT_EQ(visited, (std::vector<HWND>{second, first, third}));
    EXPECT_TRUE(key(VK_TAB));
    EXPECT_EQ(active(), second);
    win32::noteKeyMessage(WM_KEYDOWN, VK_SHIFT);
    EXPECT_TRUE(key(VK_F6));
    EXPECT_EQ(active(), third);
    win32::noteKeyMessage(WM_KEYUP, VK_SHIFT);
    win32::noteKeyMessage(WM_KEYUP, VK_CONTROL);
    EXPECT_FALSE(key(VK_F6));   // without Ctrl the key is the window's
}

// As on Windows, minimising the active document activates the topmost of the others that is not
// minimised; the minimised one's caption is drawn inactive. With no other left, it stays active.
TEST_F(Mdi, MinimisingTheActiveDocumentActivatesAnotherThatIsNot) {
    const HWND one = newDocument("One");
    const HWND two = newDocument("Two");
    const HWND three = newDocument("Three");
    ASSERT_EQ(active(), three);
    struct Step {
        HWND minimised;
        HWND activeAfter;
    };
    const Step steps[] = {{three, two}, {two, one}, {one, one}};
    for (const Step& step : steps) {
        SendMessage(step.minimised, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        EXPECT_TRUE(IsIconic(step.minimised));
        EXPECT_EQ(active(), step.activeAfter);
        EXPECT_TRUE(win32::captionActive(step.activeAfter));
        if (step.minimised != step.activeAfter) {
            EXPECT_FALSE(win32::captionActive(step.minimised));
        }
    }
    // Restoring a minimised one makes it active again.
    SendMessage(three, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(active(), three);
    EXPECT_FALSE(win32::captionActive(one));
    // So does maximising one: a maximised document is the active one.
    SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(two), 0);
    EXPECT_EQ(active(), two);
    EXPECT_EQ(win32::maximizedDocument(frame), two);
    EXPECT_EQ(frameText(), "Frame - [Two]");
}

TEST_F(Mdi, AMaximisedDocumentFillsTheClientAndNamesItselfInTheFrame) {
    const HWND first = newDocument("One");
    const HWND second = newDocument("Two");
    SendMessage(second, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    RECT inside{};
    GetClientRect(second, &inside);
    EXPECT_EQ(str(inside), "0,0,600,500");
    EXPECT_EQ(frameText(), "Frame - [Two]");
    EXPECT_EQ(win32::maximizedDocument(frame), second);
    // Activating another hands the maximised state on.
    SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first), 0);
    EXPECT_TRUE(IsZoomed(first));
    EXPECT_FALSE(IsZoomed(second));
    EXPECT_EQ(frameText(), "Frame - [One]");
    // Closing the maximised one leaves the other maximised and active.
    DestroyWindow(first);
    EXPECT_EQ(active(), second);
    EXPECT_TRUE(IsZoomed(second));
    EXPECT_EQ(frameText(), "Frame - [Two]");
    SendMessage(second, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(frameText(), "Frame");
    EXPECT_EQ(win32::maximizedDocument(frame), nullptr);
    // A new window while one is maximised comes maximised.
    SendMessage(second, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    const HWND third = newDocument("Three");
    EXPECT_TRUE(IsZoomed(third));
    EXPECT_FALSE(IsZoomed(second));
    EXPECT_EQ(frameText(), "Frame - [Three]");
}

// A document window made hidden and activated at once (a document being read before its window shows):
// while it is hidden, the maximised one shown keeps its state, its place and the frame's text; shown, it
// takes them over; destroyed before it showed, it leaves everything as it was.
TEST_F(Mdi, AHiddenActiveDocumentTakesTheMaximisedStateOnlyWhenItShows) {
    const HWND shown = newDocument("Shown");
    SendMessage(shown, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    for (const bool showIt : {false, true}) {
        SCOPED_TRACE(showIt ? "shown" : "destroyed unseen");
        const HWND hidden = newDocument("Read", WS_MAXIMIZE);
        SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hidden), 0);
        EXPECT_EQ(active(), hidden);
        EXPECT_TRUE(IsZoomed(shown));
        // (The frame itself is not shown: the windows' own styles say whether they are.)
        EXPECT_NE(GetWindowLong(shown, GWL_STYLE) & WS_VISIBLE, 0);
        EXPECT_EQ(GetWindowLong(hidden, GWL_STYLE) & WS_VISIBLE, 0);
        EXPECT_EQ(frameText(), "Frame - [Shown]");
        EXPECT_EQ(win32::maximizedDocument(frame), shown);
        EXPECT_TRUE(win32::captionActive(shown)) << "drawn as it was";
        BOOL maximized = FALSE;
        SendMessage(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized));
        EXPECT_TRUE(maximized) << "a window shown now comes maximised";
        if (showIt) {
            ShowWindow(hidden, SW_SHOWMAXIMIZED);
            EXPECT_TRUE(IsZoomed(hidden));
            EXPECT_FALSE(IsZoomed(shown)) << "one document is maximised at a time";
            EXPECT_EQ(frameText(), "Frame - [Read]");
            EXPECT_EQ(win32::maximizedDocument(frame), hidden);
            EXPECT_FALSE(win32::captionActive(shown));
            DestroyWindow(hidden);
            SendMessage(shown, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        } else {
            DestroyWindow(hidden);
        }
        EXPECT_EQ(active(), shown);
        EXPECT_TRUE(IsZoomed(shown));
        EXPECT_TRUE(win32::captionActive(shown));
        EXPECT_EQ(frameText(), "Frame - [Shown]");
    }
}
