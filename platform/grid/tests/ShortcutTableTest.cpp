// The toolkit's shortcut table: key names written and read back, the table's one-command-per-key rule,
// its place in the profile, and a frame that turns the keys of its windows into commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempHome.h"
#include "grid/SECMDIFrameWnd.h"
#include "grid/SECShortcutTable.h"
#include "mfc/CWinApp.h"
#include "mfc/MessageMap.h"
#include "win32/KeyboardState.h"
#include "win32/VirtualKeys.h"

namespace {

// Builds a virtual-key shortcut. Letters and digits can be passed as characters because their
// virtual-key codes are the same values. The command may be left at 0 where just the key counts,
// as in naming, lookup and removal.
ACCEL Key(BYTE modifiers, WORD key, WORD command = 0) {
    ACCEL accel;
    accel.fVirt = static_cast<BYTE>(FVIRTKEY | modifiers);
    accel.key = key;
    accel.cmd = command;
    return accel;
}

TEST(ShortcutTable, KeyNamesAreWrittenAndReadBack) {
    struct Case {
        BYTE modifiers;
        WORD key;
        const char* name;
    };
    // Function keys have consecutive codes, so VK_F1 + n is F(n + 1): VK_F1 + 4 is F5 and VK_F1 +
    // 23 is F24.
    const Case cases[] = {
        {FCONTROL, 'N', "Ctrl+N"},
        {0, VK_F1 + 4, "F5"},
        {FSHIFT, VK_F1 + 4, "Shift+F5"},
        {FCONTROL | FSHIFT | FALT, '1', "Ctrl+Shift+Alt+1"},
        {0, VK_DELETE, "Del"},
        {FALT, VK_RETURN, "Alt+Enter"},
        {0, VK_F1 + 23, "F24"},
        {FCONTROL, VK_ADD, "Ctrl+Num +"},  // the key's own '+' is not a separator
        {0, VK_NEXT, "Page Down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SECShortcutTable::KeyName(Key(c.modifiers, c.key)), c.name);
        const std::optional<ACCEL> read = SECShortcutTable::ParseKeyName(c.name);
        ASSERT_TRUE(read.has_value());
        // Compares the whole flag byte, so a modifier too many fails as well as one missing.
        EXPECT_EQ(read->fVirt, FVIRTKEY | c.modifiers);
        EXPECT_EQ(read->key, c.key);
    }
    // A key without a name has no text.
    EXPECT_EQ(SECShortcutTable::KeyName(Key(FCONTROL, 0xE7)), "");
}

TEST(ShortcutTable, NamesAreReadInAnyCaseAndModifierOrder) {
    struct Case {
        const char* name;
        const char* canonical;
    };
    // Reading ignores case and the blanks around each part. Writing back puts the modifiers in the
    // fixed order Ctrl, Shift, Alt, so "Alt+Ctrl+X" returns as "Ctrl+Alt+X".
    const Case cases[] = {
        {"ctrl+n", "Ctrl+N"}, {" Shift + f5 ", "Shift+F5"}, {"Alt+Ctrl+X", "Ctrl+Alt+X"}, {"DEL", "Del"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ACCEL> read = SECShortcutTable::ParseKeyName(c.name);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(SECShortcutTable::KeyName(*read), c.canonical);
    }
}

TEST(ShortcutTable, TextsThatNameNoKeyAreRefused) {
    // Blanks around a part are otherwise accepted, so it is the length of 66 characters that gets
    // this one refused.
    const std::string tooLong = "Ctrl+" + std::string(60, ' ') + "N";
    // Covers a missing key, a missing or repeated modifier, an unknown modifier, two letters, and
    // function keys outside F1 to F24 or with a leading zero. The last pointer belongs to tooLong,
    // which must outlive the array.
    const char* cases[] = {"", "Ctrl", "Ctrl+", "+N", "Ctrl+Ctrl+N", "Hyper+N", "NN", "F0", "F05", "F25", "Num", tooLong.c_str()};
    for (const char* name : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SECShortcutTable::ParseKeyName(name).has_value());
    }
    EXPECT_FALSE(SECShortcutTable::ParseKeyName(nullptr).has_value());
}

TEST(ShortcutTable, AKeyBelongsToOneCommand) {
    SECShortcutTable table;
    table.Assign(Key(FCONTROL, 'N'), 57600);
    table.Assign(Key(0, VK_F1 + 8), 57600);
    table.Assign(Key(FCONTROL, 'O'), 57601);
    // The rule holds in one direction: a key has one command, but a command may have several keys.
    EXPECT_EQ(table.KeysOf(57600).size(), 2u);
    // Given to another command, the key leaves its old one.
    table.Assign(Key(FCONTROL, 'N'), 57601);
    EXPECT_EQ(table.FindCommand(Key(FCONTROL, 'N')), 57601u);
    // Ctrl+N has moved to 57601, so 57600 keeps just F9, which is VK_F1 + 8.
    ASSERT_EQ(table.KeysOf(57600).size(), 1u);
    EXPECT_EQ(SECShortcutTable::KeyName(table.KeysOf(57600).front()), "F9");
    EXPECT_EQ(table.FindCommand(Key(FCONTROL | FSHIFT, 'N')), 0u) << "Shift makes another key";
    EXPECT_TRUE(table.RemoveKey(Key(FCONTROL, 'N')));
    // The second removal finds nothing and says so. F9 and Ctrl+O remain, which makes the count 2.
    EXPECT_FALSE(table.RemoveKey(Key(FCONTROL, 'N')));
    EXPECT_EQ(table.GetCount(), 2);
}

class ShortcutProfileTest : public testing::Test {
protected:
    // The registry key is set before any test touches the profile, since it decides where the
    // profile is kept.
    void SetUp() override { m_app.SetRegistryKey("Lumetra"); }
    // Declared before m_app, so the temporary home exists before the application object is built
    // and outlives it.
    testing_support::TempHome m_home{"grid-shortcuts"};
    CWinApp m_app{"Lumetra"};
};

TEST_F(ShortcutProfileTest, TheTableSurvivesTheProfileAndBadValuesAreLeftOut) {
    SECShortcutTable saved;
    saved.Assign(Key(FCONTROL, 'N'), 57600);
    saved.Assign(Key(FSHIFT, VK_F1 + 4), 10302);
    saved.Save("Keys");
    // A second, empty table, so whatever it holds after Load can only have come from the profile.
    SECShortcutTable loaded;
    ASSERT_TRUE(loaded.Load("Keys"));
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(loaded.FindCommand(Key(FCONTROL, 'N')), 57600u);
    EXPECT_EQ(loaded.FindCommand(Key(FSHIFT, VK_F1 + 4)), 10302u);

    // An entry whose key or command cannot be read is left out; the others stay.
    m_app.WriteProfileString("Keys", "Key0", "Ctrl+Banana");
    // A command is a 16-bit WORD with a maximum of 65535. Cut to 16 bits, 70000 would turn into
    // 4464, a different command, so the entry has to be dropped.
    m_app.WriteProfileInt("Keys", "Command1", 70000);
    // Raised from 2 to 3 so that Load reaches the entry with index 2 written next.
    m_app.WriteProfileInt("Keys", "Count", 3);
    m_app.WriteProfileString("Keys", "Key2", "F3");
    m_app.WriteProfileInt("Keys", "Command2", 10305);
    // Load still succeeds with two bad entries of three. It replaces the old contents, so the two
    // shortcuts loaded earlier are gone and F3 alone remains.
    ASSERT_TRUE(loaded.Load("Keys"));
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.FindCommand(Key(0, VK_F1 + 2)), 10305u);

    // A count past the limit, or no table at all, leaves the table as it was.
    m_app.WriteProfileInt("Keys", "Count", SECShortcutTable::kMaxEntries + 1);
    EXPECT_FALSE(loaded.Load("Keys"));
    EXPECT_FALSE(loaded.Load("Nothing"));
    // The entry that remains is F3 from the last successful load.
    EXPECT_EQ(loaded.GetCount(), 1);
}

// Records the command ids sent to the frame. OnCommand takes the low word of wParam as the id and
// returns TRUE, so the command counts as handled and goes no further.
class ShortcutCommandFrame : public SECMDIFrameWnd {
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

TEST(ShortcutFrame, KeysOfTheFrameAndItsWindowsBecomeItsCommands) {
    auto* frame = new ShortcutCommandFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    CWnd child;
    // The key messages below are addressed to this child, so the frame's table has to be found
    // through the child's parent.
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 1));
    SECShortcutTable table;
    table.Assign(Key(FCONTROL, 'N'), 57600);
    table.Assign(Key(FSHIFT, VK_F1 + 4), 10302);
    frame->SetAccelTable(table);

    struct Case {
        std::vector<UINT> held;
        WPARAM key;
        UINT command;  // 0: the key goes on to its window
    };
    // Modifiers must match exactly: Ctrl+Shift+N does not trigger Ctrl+N, and F5 without Shift
    // does not trigger Shift+F5.
    const Case cases[] = {
        {{VK_CONTROL}, 'N', 57600},
        {{}, 'N', 0},
        {{VK_CONTROL, VK_SHIFT}, 'N', 0},
        {{VK_SHIFT}, VK_F1 + 4, 10302},
        {{}, VK_F1 + 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " with " << c.held.size() << " held");
        frame->commands.clear();
        // A key message does not carry the modifiers, so they are entered in the keyboard state
        // before the message is translated.
        for (UINT held : c.held) win32::noteKeyMessage(WM_KEYDOWN, held);
        MSG msg{};
        msg.hwnd = child.m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = c.key;
        // TRUE means the key was used up as a command, FALSE that it is left for its window.
        EXPECT_EQ(AfxPreTranslateWindowMessage(&msg), c.command != 0 ? TRUE : FALSE);
        // Releases the held keys, otherwise they would still count as down in the next case.
        for (UINT held : c.held) win32::noteKeyMessage(WM_KEYUP, held);
        EXPECT_EQ(frame->commands, c.command != 0 ? std::vector<UINT>{c.command} : std::vector<UINT>{});
    }
    frame->DestroyWindow();
}

}  // namespace
