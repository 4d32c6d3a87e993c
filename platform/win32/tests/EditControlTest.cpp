// The edit control's layout and keys: a multi-line edit wraps its words to its width and scrolls to keep
// the caret in sight, a single line scrolls sideways, positions stay on whole characters of code page 932,
// Ctrl with the arrows moves by words, the limit never splits a character, and the clipboard keys ask the
// window itself.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "screen/ClipboardText.h"
#include "win32/ClipboardMessages.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/KeyboardState.h"
#include "win32/Paint.h"
#include "win32/ScrollBars.h"
#include "win32/VirtualKeys.h"

namespace {

struct Host {
    Host() : hwnd(testsupport::createWindow(&handler, nullptr, WS_POPUP | WS_VISIBLE, 0, "", RECT{0, 0, 400, 300})) {}
    ~Host() { DestroyWindow(hwnd); }
    HWND edit(DWORD style, const char* text, int width, int height) {
        InitCommonControls();
        return CreateWindowEx(0, WC_EDIT, text, WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, 10, width, height, hwnd,
                              reinterpret_cast<HMENU>(7), nullptr, nullptr);
    }
    testsupport::Handler handler;
    HWND hwnd;
};

std::pair<DWORD, DWORD> selection(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

POINT positionOf(HWND edit, std::size_t index) {
    const auto at = static_cast<DWORD>(SendMessage(edit, EM_POSFROMCHAR, index, 0));
    return POINT{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
}

std::string line(HWND edit, int index) {
    char buffer[128] = {};
    const WORD size = sizeof buffer - 1;
    std::memcpy(buffer, &size, sizeof size);
    const auto length = SendMessage(edit, EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    return std::string(buffer, static_cast<std::size_t>(length));
}

TEST(EditLayout, AMultiLineEditWrapsAfterTheBlanksThatEndAWord) {
    Host host;
    const std::string word = "Sample";
    // Room for a little more than two words: the lines break after "Sample Sample ".
    const int wordWidth = win32::measureTextWidth(host.hwnd, "Sample ", 7);
    const HWND edit = host.edit(ES_MULTILINE | ES_WANTRETURN, "", 2 * wordWidth + 20, 200);
    SetWindowText(edit, "Sample Sample Sample Sample Sample\r\nNext");
    ASSERT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 4);
    EXPECT_EQ(line(edit, 0), "Sample Sample ");
    EXPECT_EQ(line(edit, 1), "Sample Sample ");
    EXPECT_EQ(line(edit, 2), "Sample");
    EXPECT_EQ(line(edit, 3), "Next");
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 3, 0), 36);
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, 20, 0), 1);
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 36, 0), 4);
    // A line's start shows at the left of the formatting rectangle, one line under the other.
    RECT format{};
    SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(positionOf(edit, 14).x, format.left);
    EXPECT_EQ(positionOf(edit, 14).y - positionOf(edit, 0).y, win32::measureLineHeight(edit));
}

TEST(EditLayout, TheCaretStaysInSightAsLinesAndCharactersAreAdded) {
    Host host;
    const int lineHeight = win32::measureLineHeight(host.hwnd);
    const HWND lines = host.edit(ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL, "", 120, 3 * lineHeight + 4);
    for (int i = 0; i < 6; ++i) {
        SendMessage(lines, WM_CHAR, 'x', 1);
        SendMessage(lines, WM_CHAR, '\r', 1);
    }
    // Seven lines, three shown: the last three.
    EXPECT_EQ(SendMessage(lines, EM_GETFIRSTVISIBLELINE, 0, 0), 4);
    SCROLLINFO bar;
    bar.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(lines, SB_VERT, &bar));
    EXPECT_EQ(bar.nMax, 6);
    EXPECT_EQ(bar.nPage, 3u);
    EXPECT_EQ(bar.nPos, 4);
    SendMessage(lines, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(SendMessage(lines, EM_GETFIRSTVISIBLELINE, 0, 0), 0);

    const HWND single = host.edit(ES_AUTOHSCROLL, "", 60, 20);
    for (int i = 0; i < 30; ++i) SendMessage(single, WM_CHAR, 'a' + i % 26, 1);
    RECT format{};
    SendMessage(single, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    // The caret at the end is the last pixel inside; the first characters went off to the left.
    EXPECT_EQ(positionOf(single, 30).x, format.right - 1);
    EXPECT_LT(positionOf(single, 0).x, format.left);
    SendMessage(single, WM_KEYDOWN, VK_HOME, 1);
    EXPECT_EQ(positionOf(single, 0).x, format.left);
}

TEST(EditKeys, PositionsStayOnWholeDoubleByteCharactersAndTheLimitNeverSplitsOne) {
    Host host;
    // "a色b" in code page 932 (`printf 'a色b' | iconv -t CP932` gives 61 90 46 62).
    const HWND edit = host.edit(ES_AUTOHSCROLL, "a\x90\x46" "b", 100, 20);
    SendMessage(edit, EM_SETSEL, 2, 2);
    EXPECT_EQ(selection(edit), std::make_pair(DWORD{1}, DWORD{1}));
    SendMessage(edit, WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ(selection(edit), std::make_pair(DWORD{3}, DWORD{3}));
    SendMessage(edit, WM_CHAR, '\b', 1);
    char text[16] = {};
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "ab");
    SendMessage(edit, EM_LIMITTEXT, 3, 0);
    SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("\x90\x46"));
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "ab");
}

TEST(EditKeys, CtrlWithTheArrowsMovesByWords) {
    Host host;
    const HWND edit = host.edit(ES_AUTOHSCROLL, "Sample 12  x", 200, 20);
    struct Case {
        UINT key;
        DWORD caret;
    };
    // From the start: to the start of each next word, then back.
    const Case cases[] = {{VK_RIGHT, 7}, {VK_RIGHT, 11}, {VK_RIGHT, 12}, {VK_LEFT, 11}, {VK_LEFT, 7}, {VK_LEFT, 0}};
    SendMessage(edit, EM_SETSEL, 0, 0);
    win32::noteKeyMessage(WM_KEYDOWN, VK_CONTROL);
    for (const Case& c : cases) {
        SendMessage(edit, WM_KEYDOWN, c.key, 1);
        EXPECT_EQ(selection(edit).second, c.caret) << c.key;
    }
    win32::noteKeyMessage(WM_KEYUP, VK_CONTROL);
}

// The clipboard messages a window was sent, which it swallows, as a control that takes no clipboard does.
std::vector<UINT> g_clipboardAsks;
WNDPROC g_editProc = nullptr;

LRESULT CALLBACK refusingClipboard(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CUT || message == WM_COPY || message == WM_PASTE) {
        g_clipboardAsks.push_back(message);
        return 0;
    }
    return CallWindowProc(g_editProc, hwnd, message, wParam, lParam);
}

TEST(EditKeys, EveryClipboardKeyAsksTheWindowSoThatAWindowRefusingThePasteRefusesItByAnyKey) {
    ASSERT_TRUE(testing_support::setClipboardText("PASTED"));
    Host host;
    const HWND edit = host.edit(ES_AUTOHSCROLL, "AB", 100, 20);
    g_editProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&refusingClipboard)));
    g_clipboardAsks.clear();
    struct Case {
        const char* keys;
        UINT modifier;
        UINT message;  // WM_CHAR or WM_KEYDOWN
        WPARAM key;
        UINT asked;
    };
    const Case cases[] = {
        {"Ctrl+V", VK_CONTROL, WM_CHAR, 0x16, WM_PASTE},
        {"Shift+Insert", VK_SHIFT, WM_KEYDOWN, VK_INSERT, WM_PASTE},
        {"Ctrl+C", VK_CONTROL, WM_CHAR, 0x03, WM_COPY},
        {"Ctrl+Insert", VK_CONTROL, WM_KEYDOWN, VK_INSERT, WM_COPY},
        {"Ctrl+X", VK_CONTROL, WM_CHAR, 0x18, WM_CUT},
        {"Shift+Delete", VK_SHIFT, WM_KEYDOWN, VK_DELETE, WM_CUT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        g_clipboardAsks.clear();
        SendMessage(edit, EM_SETSEL, 0, 1);
        win32::noteKeyMessage(WM_KEYDOWN, c.modifier);
        SendMessage(edit, c.message, c.key, 1);
        win32::noteKeyMessage(WM_KEYUP, c.modifier);
        EXPECT_EQ(g_clipboardAsks, std::vector<UINT>{c.asked});
        char text[16] = {};
        GetWindowText(edit, text, sizeof text);
        EXPECT_STREQ(text, "AB");
    }
    SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_editProc));
}

}  // namespace
