// The main frame's shortcut keys: the program's keys from the start, the operator's changes made in the
// toolkit's dialog and kept for the next start, and the key texts under "MyShortCut".

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "grid/SECShortcutDlg.h"
#include "grid/SECToolBarManager.h"
#include "mfc/AfxMessageBox.h"
#include "ui/ScriptedOperator.h"
#include "win32/KeyboardState.h"
#include "win32/MessageBeep.h"
#include "win32/VirtualKeys.h"

namespace {

using document_test::DocumentTest;

// Follows a shortcut key from the main frame's key table through the shortcut dialog, the profile
// texts under "MyShortCut" and a second frame that starts from them. Commands reach the frame as
// window messages, and the scripted operator answers the dialogs they open, so its steps have to
// be queued before the message is sent. The profile and the message box records are shared by the
// frames of one test.
class ShortcutKeysTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // The base set-up has already run, so this operator is the one in place for the test, and
        // clearing the records next drops whatever the start itself showed.
        AfxSetOperator(&scripted);
        AfxClearMessageBoxRecords();
    }
    // The default "---" tells a text that was never written from an empty one, which stands for a
    // command without a key.
    CString Text(UINT command) {
        CString name;
        name.Format("%u", command);
        return app->GetProfileString("MyShortCut", name, "---");
    }
    // The parse result is dereferenced unchecked, so only names that are valid keys may be passed.
    // The wrong name of the cancelled dialog test goes in through the edit field instead.
    static ACCEL Key(const char* name) { return *SECShortcutTable::ParseKeyName(name); }
    static bool Shown(UINT textId) {
        const auto records = AfxGetMessageBoxRecords();
        return std::any_of(records.begin(), records.end(), [&](const AfxMessageBoxRecord& r) { return r.textId == textId; });
    }
    // A second frame in the same process plays the next start of the program. The caller has to
    // check for null and destroy the frame.
    CMainFrame* NextStart() {
        auto* frame = new CMainFrame;
        return frame->LoadFrame(0) ? frame : nullptr;
    }

    ui::ScriptedOperator scripted;
};

TEST_F(ShortcutKeysTest, TheFrameStartsWithTheKeysOfTheDefaultTexts) {
    struct Case {
        const char* key;
        UINT command;
    };
    // The twelve keys of the default texts, and Del of the menu's Edit, Delete.
    const Case cases[] = {{"Ctrl+N", 57600}, {"Ctrl+P", 57607}, {"F3", 10305}, {"F5", 10301}, {"Shift+F5", 10302}, {"Del", 10101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(main->GetAccelTable().FindCommand(Key(c.key)), c.command);
    }
    // The total catches a surplus key that the single look-ups above would miss: twelve and Del
    // make 13.
    EXPECT_EQ(main->GetAccelTable().GetCount(), 13);

}

TEST_F(ShortcutKeysTest, AKeyPressedInADocumentWindowRunsTheFramesCommand) {
    ASSERT_NE(NewDocument(), nullptr);
    // The new key is added to a copy of the current table, so the frame keeps its other keys when
    // the copy is set.
    SECShortcutTable keys = main->GetAccelTable();
    keys.Assign(Key("Ctrl+F9"), CMainFrame::kShortcutKeysCommand);
    main->SetAccelTable(keys);
    scripted.onDialog(SEC_IDD_SHORTCUTS).click(IDCANCEL);
    // The key message below carries F9 alone. Ctrl has to be noted as held beforehand, or the
    // combination would not match Ctrl+F9.
    win32::noteKeyMessage(WM_KEYDOWN, VK_CONTROL);
    MSG msg{};
    // The message goes to the active document window, not to the frame whose table holds the key.
    msg.hwnd = main->MDIGetActive()->m_hWnd;
    msg.message = WM_KEYDOWN;
    // The function keys have consecutive codes, so F1 + 8 is F9.
    msg.wParam = VK_F1 + 8;
    AfxDispatchMessage(&msg);
    // Ctrl is let go again so that it does not count as held for later key messages.
    win32::noteKeyMessage(WM_KEYUP, VK_CONTROL);
    EXPECT_EQ(scripted.openings(SEC_IDD_SHORTCUTS), 1);
}

TEST_F(ShortcutKeysTest, AKeyAssignedInTheDialogIsUsedWrittenAndKeptForTheNextStart) {
    ASSERT_NE(NewDocument(), nullptr);
    // The first command of the button map is File New.
    scripted.onDialog(SEC_IDD_SHORTCUTS)
        .select(SEC_IDC_SHORTCUT_COMMANDS, 0)
        .setText(SEC_IDC_SHORTCUT_NEWKEY, "Ctrl+Shift+N")
        .click(SEC_IDC_SHORTCUT_ASSIGN)
        .click(IDOK);
    main->SendMessage(WM_COMMAND, CMainFrame::kShortcutKeysCommand);
    EXPECT_TRUE(scripted.problems().empty());
    EXPECT_EQ(scripted.results(SEC_IDD_SHORTCUTS), std::vector<INT_PTR>{IDOK});
    EXPECT_EQ(main->GetAccelTable().FindCommand(Key("Ctrl+Shift+N")), 57600u);
    // The control bar manager has a key table of its own, which must agree with the frame's after
    // the dialog.
    EXPECT_EQ(main->m_pControlBarManager->GetAccelTable().FindCommand(Key("Ctrl+Shift+N")), 57600u);
    EXPECT_TRUE(Shown(11763)) << "the menus show the new key after the next start";

    struct Case {
        UINT command;
        const char* text;
    };
    const Case texts[] = {
        {57600, "Ctrl+Shift+N"},  // its last key in the table
        {57601, "Ctrl+O"},
        {57604, ""},              // a command of the list without a key
        {10302, "Shift+F5"},
    };
    for (const Case& c : texts) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(Text(c.command), c.text);
    }

    CMainFrame* next = NextStart();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetAccelTable().FindCommand(Key("Ctrl+Shift+N")), 57600u);
    // The text of 57600 names only Ctrl+Shift+N, yet the next frame knows Ctrl+N as well: a new
    // key adds to the earlier one and does not replace it.
    EXPECT_EQ(next->GetAccelTable().FindCommand(Key("Ctrl+N")), 57600u);
    next->DestroyWindow();
}

TEST_F(ShortcutKeysTest, ACancelledDialogChangesNoKeyAndAKeyTypedWrongIsRefused) {
    ASSERT_NE(NewDocument(), nullptr);
    // The beep count runs on through the process, so the test compares against its value before
    // the dialog.
    const unsigned beeps = win32::beepCount();
    scripted.onDialog(SEC_IDD_SHORTCUTS)
        .select(SEC_IDC_SHORTCUT_COMMANDS, 0)
        .setText(SEC_IDC_SHORTCUT_NEWKEY, "Ctrl+Banana")
        .click(SEC_IDC_SHORTCUT_ASSIGN)
        .setText(SEC_IDC_SHORTCUT_NEWKEY, "F9")
        .click(SEC_IDC_SHORTCUT_ASSIGN)
        .click(IDCANCEL);
    main->SendMessage(WM_COMMAND, CMainFrame::kShortcutKeysCommand);
    EXPECT_EQ(win32::beepCount(), beeps + 1) << "the name that is not a key";
    // F9 was a valid assignment, so its absence is due to Cancel. FindCommand gives 0 for a key
    // without a command.
    EXPECT_EQ(main->GetAccelTable().FindCommand(Key("F9")), 0u);
    EXPECT_EQ(main->GetAccelTable().GetCount(), 13);
    EXPECT_FALSE(Shown(11763));
    // The texts are written whatever the outcome.
    EXPECT_EQ(Text(57604), "");
}

// Command 57600 gets two keys, and the one assigned later, F9, is the text written. Closing also
// empties the texts of application commands that the new table leaves without a key, while the
// foreign command 40000 gets no text at all.
TEST_F(ShortcutKeysTest, ClosingWritesTheTextOfEachCommandsLastKey) {
    SECShortcutTable keys;
    keys.Assign(Key("Ctrl+N"), 57600);
    keys.Assign(Key("F9"), 57600);
    keys.Assign(Key("Ctrl+O"), 57601);
    keys.Assign(Key("Ctrl+Q"), 40000);  // not one of the application's commands
    main->SetAccelTable(keys);
    main->SendMessage(WM_CLOSE);
    EXPECT_EQ(Text(57600), "F9");
    EXPECT_EQ(Text(57601), "Ctrl+O");
    EXPECT_EQ(Text(57603), "") << "its key went with the old table";
    EXPECT_EQ(Text(40000), "---");
    // Measure (F3) is offered by the document menu only; its key went with the old table too.
    EXPECT_EQ(Text(10305), "");
}

// An empty table is a special case on closing: nothing is written. Otherwise both texts would end
// up empty, as 57603 does in the test before.
TEST_F(ShortcutKeysTest, AFrameWithoutKeysLeavesTheTextsAsTheyWere) {
    app->WriteProfileString("MyShortCut", "57601", "Ctrl+Alt+O");
    main->SetAccelTable(SECShortcutTable());
    main->SendMessage(WM_CLOSE);
    EXPECT_EQ(Text(57601), "Ctrl+Alt+O");
    EXPECT_EQ(Text(57600), "Ctrl+N");
}

}  // namespace

TEST_F(ShortcutKeysTest, TheDialogNamesEachCommandByItsShortNameOrItsMenuText) {
    ASSERT_NE(NewDocument(), nullptr);
    std::vector<std::string> names;
    // The list exists only while the dialog is open, so its names are copied out in a step that
    // runs before Cancel.
    scripted.onDialog(SEC_IDD_SHORTCUTS)
        .call("read the commands",
              [&](HWND d) {
                  const HWND list = GetDlgItem(d, SEC_IDC_SHORTCUT_COMMANDS);
                  const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
                  for (int i = 0; i < count; ++i) {
                      char text[256] = {};
                      // LB_GETTEXT is given no buffer size, so a name has to fit the 256
                      // characters, its ending zero included.
                      SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                      names.emplace_back(text);
                  }
                  return true;
              })
        .click(IDCANCEL);
    main->SendMessage(WM_COMMAND, CMainFrame::kShortcutKeysCommand);
    EXPECT_TRUE(scripted.problems().empty());
    // The toolbar's first commands are the framework's own, named by the last line of their prompts.
    const std::vector<std::string> first = {"New", "Open", "Save", "Save As", "Print", "Print Preview", "Exit",
                                            "Cut", "Copy", "Paste"};
    // The size is asserted first because the range below would run past the end of a shorter list.
    ASSERT_GE(names.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(first.size())), first);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // all_of is true for an empty range, so without the first condition an empty name would
        // count as a number.
        EXPECT_FALSE(!name.empty() && std::all_of(name.begin(), name.end(), ::isdigit)) << "a command shown by its number";
    }
}
