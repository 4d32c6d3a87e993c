// The cursor a person sees while the program works: a large document opened by File, Open shows the wait
// cursor on the screen while it loads, and the cursor from before comes back when it is open.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../screen/MeasuredDocument.h"
#include "AppOnScreen.h"
#include "ScreenDriver.h"
#include "ShownCursor.h"
#include "win32/Cursors.h"

namespace busy_cursor_screen {

using app_on_screen::AppOnScreen;
using testing_support::ShownCursor;
using testing_support::waitForStep;

class BusyCursorOnScreen : public AppOnScreen {
protected:
    // Made before the program starts: one program at a time works in the data folder.
    void BeforeStart() override {
        AppOnScreen::BeforeStart();
        m_made = shell_test::makeMeasuredDocument(home.path() / "make.txt", m_document, 30) &&
                 std::filesystem::exists(m_document);
    }
    // The cursor the screen shows once it has stayed the same for two looks in a row.
    static ShownCursor::Seen SettledCursor(ShownCursor& cursor, const std::string& step) {
        ShownCursor::Seen seen;
        unsigned long last = 0;
        EXPECT_EQ(waitForStep(step,
                              [&] {
                                  seen = cursor.now();
                                  const bool same = seen.serial != 0 && seen.serial == last;
                                  last = seen.serial;
                                  return same;
                              }),
                  "");
        return seen;
    }

    const std::filesystem::path m_document = home.path() / "large.lmd";
    bool m_made = false;
};

TEST_F(BusyCursorOnScreen, ALargeDocumentOpensUnderTheWaitCursorAndTheCursorFromBeforeComesBack) {
    const std::filesystem::path& document = m_document;
    ASSERT_TRUE(m_made);
    ShownCursor cursor;
    ASSERT_TRUE(cursor.watching()) << "the screen tells no cursor changes";

    // The pointer over the main window's empty workspace.
    RECT client{};
    ::GetWindowRect(main->m_hWndMDIClient, &client);
    const POINT over{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    MouseMoveTo(over);
    ASSERT_EQ(waitForStep("the pointer over the workspace",
                          [&] {
                              POINT at{};
                              ::GetCursorPos(&at);
                              return at.x == over.x && at.y == over.y;
                          }),
              "");
    const ShownCursor::Seen before = SettledCursor(cursor, "the cursor over the workspace");

    // The platform's wait cursor as the screen shows it, for the comparison: the first cursor shown after it
    // is set (a cursor of the display's theme may be animated, its pictures following it).
    cursor.changes();
    const HCURSOR previous = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    std::vector<unsigned long> shownForWait;
    EXPECT_EQ(waitForStep("the wait cursor on the screen",
                          [&] {
                              shownForWait = cursor.changes();
                              return !shownForWait.empty();
                          }),
              "");
    ::SetCursor(previous);
    EXPECT_EQ(waitForStep("the cursor from before", [&] { return cursor.now().serial == before.serial; }), "");
    ASSERT_FALSE(shownForWait.empty());
    const unsigned long wait = shownForWait.front();
    EXPECT_NE(wait, before.serial) << "the wait cursor is the one from before";
    cursor.changes();

    // File, Open: the document's path typed into the dialog, then Return.
    const app_on_screen::KeyWhenShown typePath("Open", "Return", document.string());
    Press({"ctrl+o"});
    ASSERT_EQ(waitForStep("the document to open",
                          [&] {
                              CLumetraDoc* doc = ActiveDocument();
                              return doc != nullptr && std::filesystem::path(doc->GetPathName().GetString()) == document;
                          }),
              "");

    // While it loaded the screen showed the wait cursor; now the one from before.
    const std::vector<unsigned long> shown = cursor.changes();
    EXPECT_NE(std::find(shown.begin(), shown.end(), wait), shown.end()) << "the wait cursor never showed";
    EXPECT_EQ(SettledCursor(cursor, "the cursor after the opening").serial, before.serial);
}

}  // namespace busy_cursor_screen
