/*
 * Exercises window creation, destruction, relations, state and default message handling through
 * the Windows calls. Windows made with testsupport::createWindow show their messages to a handler
 * first, and a handler that returns nullopt lets DefWindowProc have them, so a test can record
 * messages without changing the outcome. Handlers and the logs they capture by reference are
 * locals and have to outlive the windows that use them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "win32/LastError.h"
#include "win32/Sync.h"
#include "win32/MouseKeys.h"
#include "win32/Threads.h"

namespace {

struct Logged {
    std::string window;
    UINT message;
    // Lets EXPECT_EQ compare whole logs, names and messages together.
    bool operator==(const Logged&) const = default;
};

// A handler that logs the messages of interest under the window's name.
testsupport::Handler logTo(std::vector<Logged>& log, std::string name) {
    // The name is copied, but the log is held by reference and has to outlive the window that uses
    // the handler.
    return [&log, name](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_NCCREATE || m == WM_CREATE || m == WM_SIZE || m == WM_MOVE || m == WM_DESTROY ||
            m == WM_NCDESTROY)
            log.push_back({name, m});
        return std::nullopt;
    };
}

}  // namespace

TEST(Window, CreationAndDestructionSendTheirMessagesInWindowsOrder) {
    std::vector<Logged> log;
    auto parentHandler = logTo(log, "parent");
    auto firstHandler = logTo(log, "first");
    auto secondHandler = logTo(log, "second");
    auto grandHandler = logTo(log, "grand");
    HWND parent = testsupport::createWindow(&parentHandler, nullptr, WS_OVERLAPPEDWINDOW);
    HWND first = testsupport::createWindow(&firstHandler, parent, WS_CHILD, 1);
    HWND grand = testsupport::createWindow(&grandHandler, first, WS_CHILD, 3);
    HWND second = testsupport::createWindow(&secondHandler, parent, WS_CHILD, 2);
    ASSERT_TRUE(parent && first && grand && second);
    const std::vector<Logged> created = {{"parent", WM_NCCREATE}, {"parent", WM_CREATE}, {"parent", WM_SIZE},
                                         {"parent", WM_MOVE}};
    // The children's own creation messages follow in the log, so only its first four entries are
    // compared.
    EXPECT_EQ(std::vector<Logged>(log.begin(), log.begin() + 4), created);
    log.clear();

    // WM_DESTROY top down as each window goes, WM_NCDESTROY once its children are gone.
    ASSERT_TRUE(DestroyWindow(parent));
    // Depth first: first is finished together with its child grand before second begins, and the
    // parent's WM_NCDESTROY closes the list.
    const std::vector<Logged> destroyed = {
        {"parent", WM_DESTROY}, {"first", WM_DESTROY},    {"grand", WM_DESTROY},  {"grand", WM_NCDESTROY},
        {"first", WM_NCDESTROY}, {"second", WM_DESTROY}, {"second", WM_NCDESTROY}, {"parent", WM_NCDESTROY}};
    EXPECT_EQ(log, destroyed);
    for (HWND h : {parent, first, grand, second})
        EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(DestroyWindow(parent));
}

TEST(Window, CreateParameterReachesWmCreateAndMinusOneRefusesTheWindow) {
    void* seen = nullptr;
    bool destroyed = false;
    testsupport::Handler refuse = [&](HWND hwnd, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_CREATE) {
            seen = reinterpret_cast<CREATESTRUCT*>(l)->lpCreateParams;
            EXPECT_TRUE(IsWindow(hwnd));
            // The window already exists at WM_CREATE, so refusing it here also means tearing it
            // down: WM_DESTROY arrives before the creating call returns null.
            return -1;
        }
        if (m == WM_DESTROY)
            destroyed = true;
        return std::nullopt;
    };
    EXPECT_EQ(testsupport::createWindow(&refuse), nullptr);
    EXPECT_EQ(seen, &refuse);  // the helper passes its handler as the create parameter
    EXPECT_TRUE(destroyed);
}

TEST(Window, CreationFailsForUnknownClassesAndParentlessChildren) {
    EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
    testsupport::Handler none;
    // The class is known here, so it is the missing parent that makes the call fail.
    EXPECT_EQ(testsupport::createWindow(&none, nullptr, WS_CHILD), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TLW_WITH_WSCHILD));
}

TEST(Window, ClassesAreRegisteredOnceAndStayWhileTheyHaveWindows) {
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "WindowTestPlain";
    ASSERT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    // Class lookup ignores letter case, while GetClassName below gives the name as it was
    // registered, 15 characters without the NUL.
    HWND window = CreateWindow("windowtestplain", "Title", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    char name[64];
    EXPECT_EQ(GetClassName(window, name, sizeof name), 15);
    EXPECT_STREQ(name, "WindowTestPlain");
    // Refused while a window of this class exists; the same call succeeds after DestroyWindow.
    EXPECT_FALSE(UnregisterClass("WindowTestPlain", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
    DestroyWindow(window);
    EXPECT_TRUE(UnregisterClass("WindowTestPlain", nullptr));
    WNDCLASS found;
    EXPECT_FALSE(GetClassInfo(nullptr, "WindowTestPlain", &found));
}

TEST(Window, TextGoesThroughTheWindowProcedure) {
    std::vector<std::string> setTexts;
    testsupport::Handler watch = [&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_SETTEXT)
            setTexts.emplace_back(reinterpret_cast<const char*>(l));
        return std::nullopt;
    };
    HWND window = testsupport::createWindow(&watch, nullptr, 0, 0, "Measurement");
    char buffer[8];
    EXPECT_EQ(GetWindowTextLength(window), 11);
    // The text is cut to the buffer, terminator included.
    EXPECT_EQ(GetWindowText(window, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Measure");
    EXPECT_TRUE(SetWindowText(window, "Ready"));
    EXPECT_EQ(GetWindowText(window, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "Ready");
    // One entry: the title given at creation came without a WM_SETTEXT, though the handler was
    // already attached.
    EXPECT_EQ(setTexts, std::vector<std::string>{"Ready"});
    DestroyWindow(window);
    EXPECT_FALSE(SetWindowText(window, "gone"));
    EXPECT_EQ(GetWindowText(window, buffer, sizeof buffer), 0);
}

namespace {
// A window procedure is a plain function and cannot capture, so the procedure to chain to is kept
// here. It has to be set before a message reaches doublingSubclass.
WNDPROC g_previous = nullptr;
LRESULT CALLBACK doublingSubclass(HWND hwnd, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_USER)
        return 2 * CallWindowProc(g_previous, hwnd, m, w, l);
    return CallWindowProc(g_previous, hwnd, m, w, l);
}
}  // namespace

TEST(Window, SubclassingChainsToThePreviousProcedure) {
    testsupport::Handler answer = [](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        return m == WM_USER ? std::optional<LRESULT>(static_cast<LRESULT>(w) + 1) : std::nullopt;
    };
    HWND window = testsupport::createWindow(&answer);
    // SetWindowLongPtr returns the procedure it replaces, which becomes the next link of the
    // chain.
    g_previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&doublingSubclass)));
    EXPECT_EQ(g_previous, &testsupport::handlerWindowProc);
    // The handler gives 20 + 1 = 21 and the subclass doubles it to 42; with the old procedure
    // restored the same message gives 21.
    EXPECT_EQ(SendMessage(window, WM_USER, 20, 0), 42);
    SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_previous));
    EXPECT_EQ(SendMessage(window, WM_USER, 20, 0), 21);
    DestroyWindow(window);
}

TEST(Window, LongValuesAndExtraBytes) {
    testsupport::Handler none;
    HWND window = testsupport::createWindow(&none, nullptr, WS_POPUP);
    // handlerWindowProc stored the handler's address there during WM_NCCREATE; overwriting it
    // would cut the window off from its handler.
    EXPECT_EQ(GetWindowLongPtr(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&none));
    // Each set returns the value it replaces, 0 at first. Eight bytes at offset 8 fill bytes 8 to
    // 15, the last of the 16.
    EXPECT_EQ(SetWindowLongPtr(window, 8, 0x1234), 0);  // the class has 16 extra bytes
    EXPECT_EQ(GetWindowLongPtr(window, 8), 0x1234);
    EXPECT_EQ(SetWindowLongPtr(window, 8, 7), 0x1234);
    // A return of 0 can also be a stored value, so the last error, cleared first, tells failure
    // apart.
    SetLastError(0);
    EXPECT_EQ(GetWindowLongPtr(window, 9), 0);  // would reach past the extra bytes
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtr(window, GWL_STYLE)), WS_POPUP);
    DestroyWindow(window);
}

TEST(Window, RelationsIdsAndOwnership) {
    testsupport::Handler none;
    HWND dialog = testsupport::createWindow(&none, nullptr, WS_POPUP);
    HWND ok = testsupport::createWindow(&none, dialog, WS_CHILD, 1);
    HWND cancel = testsupport::createWindow(&none, dialog, WS_CHILD, 2);
    // The same argument that makes dialog the parent of a WS_CHILD window makes it the owner of
    // this WS_POPUP one.
    HWND owned = testsupport::createWindow(&none, dialog, WS_POPUP);
    HWND topLevel = testsupport::createWindow(&none);
    EXPECT_EQ(GetDlgItem(dialog, 2), cancel);
    EXPECT_EQ(GetDlgItem(dialog, 3), nullptr);
    EXPECT_EQ(GetDlgCtrlID(ok), 1);
    EXPECT_EQ(GetParent(ok), dialog);
    EXPECT_EQ(GetParent(owned), dialog);  // a popup's owner
    EXPECT_EQ(GetParent(topLevel), nullptr);
    EXPECT_EQ(GetWindow(dialog, GW_CHILD), ok);  // children in creation order; owned windows are not children
    EXPECT_EQ(GetWindow(ok, GW_HWNDNEXT), cancel);
    EXPECT_EQ(GetWindow(cancel, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), dialog);
    EXPECT_TRUE(IsChild(dialog, ok));
    EXPECT_FALSE(IsChild(dialog, owned));
    DWORD pid = 0;
    EXPECT_EQ(GetWindowThreadProcessId(ok, &pid), GetCurrentThreadId());
    EXPECT_EQ(pid, GetCurrentProcessId());
    DestroyWindow(dialog);  // takes its owned window along
    EXPECT_FALSE(IsWindow(owned));
    EXPECT_TRUE(IsWindow(topLevel));
    DestroyWindow(topLevel);
}

TEST(Window, EnabledVisibleAndPlacementArePlainState) {
    // Both windows share this handler, so their notes land in one list in order of arrival.
    std::vector<std::pair<UINT, WPARAM>> notes;
    testsupport::Handler note = [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_ENABLE || m == WM_SHOWWINDOW)
            notes.emplace_back(m, w);
        return std::nullopt;
    };
    HWND frame = testsupport::createWindow(&note, nullptr, WS_OVERLAPPEDWINDOW, 0, "", {100, 50, 500, 350});
    HWND button = testsupport::createWindow(&note, frame, WS_CHILD | WS_VISIBLE, 5, "", {10, 20, 90, 45});

    EXPECT_FALSE(IsWindowVisible(button));  // its parent is hidden
    // ShowWindow returns whether the window was visible before: FALSE here, TRUE for the repeat
    // below, which sends no second WM_SHOWWINDOW.
    EXPECT_FALSE(ShowWindow(frame, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(button));
    EXPECT_TRUE(ShowWindow(frame, SW_SHOW));
    // EnableWindow returns whether the window was disabled before, so the first call on an enabled
    // button gives FALSE.
    EXPECT_FALSE(EnableWindow(button, FALSE));
    EXPECT_FALSE(IsWindowEnabled(button));
    EXPECT_TRUE(EnableWindow(button, FALSE));  // it was disabled already: no second WM_ENABLE
    EXPECT_TRUE(EnableWindow(button, TRUE));
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_SHOWWINDOW, TRUE}, {WM_ENABLE, FALSE}, {WM_ENABLE, TRUE}};
    EXPECT_EQ(notes, expected);

    RECT r;
    ASSERT_TRUE(GetWindowRect(button, &r));
    // The button's place is relative to the frame: 100 + 10 = 110 and 50 + 20 = 70; its size of 80
    // by 25 then gives 190 and 95.
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{110, 70, 190, 95}));
    ASSERT_TRUE(GetClientRect(button, &r));
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{0, 0, 80, 25}));
    // MoveWindow takes a position in the parent's client area and a size, so 0, 0, 40, 10 ends up
    // as 100, 50, 140, 60 on the screen.
    ASSERT_TRUE(MoveWindow(button, 0, 0, 40, 10, TRUE));
    ASSERT_TRUE(GetWindowRect(button, &r));
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{100, 50, 140, 60}));
    POINT p{5, 5};
    // The button's corner is now at 100, 50, so 5, 5 becomes 105, 55. The frame has the same
    // corner, and converting back through it restores 5, 5.
    ASSERT_TRUE(ClientToScreen(button, &p));
    EXPECT_EQ(p.x, 105);
    EXPECT_EQ(p.y, 55);
    ASSERT_TRUE(ScreenToClient(frame, &p));
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 5);
    DestroyWindow(frame);
}

// The right button let go over a child that has no use for it asks for its context menu at the point on
// the screen; the child passes the request to its parent, which shows its menu for the child.
TEST(Window, TheRightButtonLetGoAsksForTheContextMenuWhichAChildPassesUp) {
    struct Asked {
        HWND from;
        POINT at;
    };
    std::vector<Asked> asked;
    testsupport::Handler parentHandler = [&](HWND, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (m != WM_CONTEXTMENU) return std::nullopt;
        // wParam names the window the request is about. lParam packs the screen point as two
        // 16-bit halves, and the casts to short keep coordinates left of or above the origin
        // negative.
        asked.push_back({reinterpret_cast<HWND>(w), POINT{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))}});
        return 0;
    };
    // Left empty, so the child's messages go to DefWindowProc, which turns the button release into
    // the request and hands it up.
    testsupport::Handler childHandler;
    const HWND parent = testsupport::createWindow(&parentHandler, nullptr, WS_POPUP | WS_VISIBLE, 0, "", RECT{100, 50, 400, 250});
    const HWND child = testsupport::createWindow(&childHandler, parent, WS_CHILD | WS_VISIBLE, 7, "", RECT{20, 30, 120, 90});
    SendMessage(child, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 6));
    EXPECT_TRUE(asked.empty()) << "the press alone asks for nothing";
    SendMessage(child, WM_RBUTTONUP, 0, MAKELPARAM(5, 6));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].from, child);
    // The client point 5, 6 has become a screen point: 125 across and 86 down.
    EXPECT_EQ(asked[0].at.x, 100 + 20 + 5);
    EXPECT_EQ(asked[0].at.y, 50 + 30 + 6);
    // A top-level window's own request goes nowhere further.
    testsupport::Handler none;
    const HWND alone = testsupport::createWindow(&none, nullptr, WS_POPUP | WS_VISIBLE, 0, "", RECT{0, 0, 50, 50});
    EXPECT_EQ(SendMessage(alone, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(alone), 0), 0);
    DestroyWindow(alone);
    DestroyWindow(parent);
}

TEST(Window, CloseDestroysByDefault) {
    testsupport::Handler none;
    HWND window = testsupport::createWindow(&none);
    // The handler is empty, so DefWindowProc alone carries the close command through to
    // destruction.
    SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(window));
}

TEST(Window, OnlyTheOwningThreadDestroysAWindowAndItGoesWithItsThread) {
    testsupport::ForeignWindow foreign;
    // The window belongs to the thread inside ForeignWindow, so this thread's attempt is denied
    // and the window stays.
    EXPECT_FALSE(DestroyWindow(foreign.hwnd()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(IsWindow(foreign.hwnd()));
    // Lets the thread return without calling DestroyWindow. The wait comes before the check
    // because the window goes when its thread ends.
    foreign.leave();
    ASSERT_EQ(WaitForSingleObject(foreign.thread(), INFINITE), WAIT_OBJECT_0);
    EXPECT_FALSE(IsWindow(foreign.hwnd()));
}
