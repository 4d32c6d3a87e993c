/*
 * Builds menus from a resource and by hand, then checks what the menu calls answer about their
 * items, and what a pop-up sends to its owner. Menu 300 is the common sample: most expected ids,
 * texts and states below come from it. Pop-ups are tested without a screen, because a chooser
 * function installed through ScopedChooser answers with a pick set beforehand. TrackPopupMenu then
 * decides whether that pick becomes a WM_COMMAND, a return value or nothing, and the owner's
 * handler records what arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "win32/Menus.h"

namespace {

// Minus one as a UINT: the answer for a command that is not found, and the id of an item that
// opens a pop-up.
constexpr UINT kNoItem = 0xFFFFFFFF;

// The flags say whether item is a position or a command id. The buffer starts zeroed, so a
// separator, which has no text, reads as an empty string.
std::string itemText(HMENU menu, UINT item, UINT flags) {
    char text[64] = {};
    GetMenuString(menu, item, text, sizeof text, flags);
    return text;
}

// The pick the test's person makes, for the chooser below.
UINT g_pick = 0;
// The chooser is a plain function pointer and can capture nothing, so the pick reaches it through
// the global.
UINT pickFromTest(HMENU, HWND, POINT) { return g_pick; }

// Installs the chooser for one scope. The destructor takes it out even when a fatal assertion
// leaves the test early, so later tests start with none.
class ScopedChooser {
public:
    explicit ScopedChooser(UINT pick) {
        g_pick = pick;
        win32::setPopupMenuChooser(&pickFromTest);
    }
    ~ScopedChooser() { win32::setPopupMenuChooser(nullptr); }
};

}  // namespace

TEST(Menu, LoadsItsDescriptionWithPopupsSeparatorsAndStates) {
    const HMENU bar = LoadMenu(nullptr, MAKEINTRESOURCE(300));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    const HMENU edit = GetSubMenu(bar, 0);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(itemText(bar, 0, MF_BYPOSITION), "&Edit");

    struct Case {
        int position;
        UINT id;
        std::string text;
        UINT state;
    };
    // A pop-up's state carries its item count in the high byte: two items give 0x200, and with
    // MF_POPUP (0x10) the whole is 0x210. A separator has id 0, while the pop-up has no command id
    // at all.
    const std::vector<Case> cases = {
        {0, 101, "&Copy\tCtrl+C", MF_ENABLED},
        {1, 102, "&Paste", MF_GRAYED},
        {2, 0, "", MF_SEPARATOR},
        {3, kNoItem, "&Order", MF_POPUP | (2u << 8)},   // a pop-up of two items
    };
    ASSERT_EQ(GetMenuItemCount(edit), 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(GetMenuItemID(edit, c.position), c.id);
        EXPECT_EQ(itemText(edit, static_cast<UINT>(c.position), MF_BYPOSITION), c.text);
        EXPECT_EQ(GetMenuState(edit, static_cast<UINT>(c.position), MF_BYPOSITION), c.state);
    }
    // Commands are found inside pop-ups too.
    EXPECT_EQ(GetMenuState(bar, 112, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(itemText(bar, 201, MF_BYCOMMAND), "&Grid");
    EXPECT_EQ(GetMenuState(bar, 999, MF_BYCOMMAND), kNoItem);
    // A resource number without a menu gives null, not an empty menu.
    EXPECT_EQ(LoadMenu(nullptr, MAKEINTRESOURCE(301)), nullptr);
    EXPECT_TRUE(DestroyMenu(bar));
}

// The steps give 10,30, then 10,20,30, then 5,10,20,30, and last the separator at the end. The
// refused insert must leave no trace, so the count stays five.
TEST(Menu, InsertedItemsSitAtTheirPositions) {
    const HMENU menu = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(menu, MF_STRING, 10, "ten"));
    ASSERT_TRUE(AppendMenu(menu, MF_STRING, 30, "thirty"));
    EXPECT_TRUE(InsertMenu(menu, 1, MF_BYPOSITION | MF_STRING, 20, "twenty"));
    EXPECT_TRUE(InsertMenu(menu, 10, MF_BYCOMMAND | MF_STRING, 5, "five"));   // before command 10
    EXPECT_TRUE(InsertMenu(menu, 99, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));   // beyond the end: appended
    EXPECT_FALSE(InsertMenu(menu, 77, MF_BYCOMMAND | MF_STRING, 6, "six"));   // no command 77

    // The closing 0 is the separator's id.
    const std::vector<UINT> ids = {5, 10, 20, 30, 0};
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GetMenuItemID(menu, static_cast<int>(i)), ids[i]);
    }
    EXPECT_EQ(GetMenuState(menu, 4, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_TRUE(DestroyMenu(menu));
}

// The nested handles are fetched before the bar goes, since they could not be looked up through it
// afterwards. A dead handle is refused by each call: the count is -1, and a second destroy or an
// append fails.
TEST(Menu, DestroyingAMenuTakesItsPopupsAndRefusesTheHandleAfterwards) {
    const HMENU bar = LoadMenu(nullptr, MAKEINTRESOURCE(300));
    const HMENU edit = GetSubMenu(bar, 0);
    const HMENU order = GetSubMenu(edit, 3);
    ASSERT_TRUE(IsMenu(order));
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(edit));
    EXPECT_FALSE(IsMenu(order));
    EXPECT_EQ(GetMenuItemCount(bar), -1);
    EXPECT_FALSE(DestroyMenu(bar));
    EXPECT_FALSE(AppendMenu(bar, MF_STRING, 1, "late"));
}

// Each call returns the state from before its own change, so the second reports the graying done
// by the first. It names the same item by position 0 instead of by command 7.
TEST(Menu, EnableAndCheckAnswerThePreviousState) {
    const HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 7, "seven");
    EXPECT_EQ(EnableMenuItem(menu, 7, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(menu, 0, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(CheckMenuItem(menu, 7, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    // MF_ENABLED is zero, so MF_CHECKED alone also shows that the item is no longer grayed.
    EXPECT_EQ(GetMenuState(menu, 7, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(menu, 8, MF_BYCOMMAND | MF_GRAYED), kNoItem);
    DestroyMenu(menu);
}

TEST(Menu, AWindowKeepsItsMenuBar) {
    testsupport::Handler handler;
    const HWND frame = testsupport::createWindow(&handler);
    const HMENU bar = LoadMenu(nullptr, MAKEINTRESOURCE(300));
    EXPECT_EQ(GetMenu(frame), nullptr);
    EXPECT_TRUE(SetMenu(frame, bar));
    EXPECT_EQ(GetMenu(frame), bar);
    // Destroying the menu while the window still holds it must clear the window's bar, or GetMenu
    // would hand out a dead handle.
    DestroyMenu(bar);
    EXPECT_EQ(GetMenu(frame), nullptr);
    DestroyWindow(frame);
}

TEST(PopupMenu, SendsTheOwnerThePickedCommandOnlyWhenItIsAnEnabledItem) {
    struct Case {
        const char* what;
        UINT pick;
        UINT flags;
        BOOL result;
        std::vector<WPARAM> commands;
    };
    // With TPM_RETURNCMD the result is the picked id itself, 101, and no WM_COMMAND is sent. In
    // the other rows the result only says whether a command went out.
    const std::vector<Case> cases = {
        {"an enabled command", 101, TPM_LEFTALIGN, TRUE, {101}},
        {"a command of a nested pop-up", 111, TPM_LEFTALIGN, TRUE, {111}},
        {"a grayed command", 102, TPM_LEFTALIGN, FALSE, {}},
        {"no pick", 0, TPM_LEFTALIGN, FALSE, {}},
        {"a command the menu does not have", 555, TPM_LEFTALIGN, FALSE, {}},
        {"returned instead of sent", 101, TPM_RETURNCMD, 101, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<UINT> messages;
        std::vector<WPARAM> commands;
        // Both kinds of message go into one list, so that their order can be checked; returning
        // nullopt leaves them unanswered here.
        testsupport::Handler handler = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_INITMENUPOPUP || message == WM_COMMAND) messages.push_back(message);
            if (message == WM_COMMAND) commands.push_back(wParam);
            return std::nullopt;
        };
        const HWND owner = testsupport::createWindow(&handler);
        const HMENU bar = LoadMenu(nullptr, MAKEINTRESOURCE(300));
        ScopedChooser chooser(c.pick);
        EXPECT_EQ(TrackPopupMenu(GetSubMenu(bar, 0), c.flags, 10, 20, 0, owner, nullptr), c.result);
        EXPECT_EQ(commands, c.commands);
        // Fatal, because front() on an empty vector is undefined.
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), WM_INITMENUPOPUP);   // the owner prepares the menu before the pick
        DestroyMenu(bar);
        DestroyWindow(owner);
    }
}

// Relies on ScopedChooser having put null back after the test above.
TEST(PopupMenu, WithoutAChooserNothingIsPicked) {
    int commands = 0;
    testsupport::Handler handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND) ++commands;
        return std::nullopt;
    };
    const HWND owner = testsupport::createWindow(&handler);
    const HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 1, "one");
    EXPECT_FALSE(TrackPopupMenu(menu, 0, 0, 0, 0, owner, nullptr));
    EXPECT_FALSE(TrackPopupMenu(menu, 0, 0, 0, 0, nullptr, nullptr));   // no owner
    EXPECT_EQ(commands, 0);
    DestroyMenu(menu);
    DestroyWindow(owner);
}
