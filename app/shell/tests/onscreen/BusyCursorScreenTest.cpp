// The cursor a person sees while the program works: a large document opened by File, Open and the page that
// File, Print Preview lays out show the wait cursor on the screen while they take, and the cursor from
// before comes back after them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../screen/MeasuredDocument.h"
#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CLumetraView.h"
#include "ScreenDriver.h"
#include "ShownCursor.h"
#include "win32/Cursors.h"

namespace busy_cursor_screen {

using app_on_screen::AppOnScreen;
using testing_support::ShownCursor;
using testing_support::waitForStep;

class CursorOnScreen : public AppOnScreen {
protected:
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

    // The pointer put over the main window's empty workspace; the cursor it shows there, and the wait
    // cursor as the screen shows it: the first cursor shown after it is set (a cursor of the display's theme
    // may be animated, its pictures following it).
    struct Cursors {
        unsigned long before = 0;
        unsigned long wait = 0;
    };
    Cursors LearnCursors(ShownCursor& cursor) {
        RECT client{};
        ::GetWindowRect(main->m_hWndMDIClient, &client);
        const POINT over{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
        MouseMoveTo(over);
        EXPECT_EQ(waitForStep("the pointer over the workspace",
                              [&] {
                                  POINT at{};
                                  ::GetCursorPos(&at);
                                  return at.x == over.x && at.y == over.y;
                              }),
                  "");
        Cursors seen;
        seen.before = SettledCursor(cursor, "the cursor over the workspace").serial;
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
        EXPECT_EQ(waitForStep("the cursor from before", [&] { return cursor.now().serial == seen.before; }), "");
        if (!shownForWait.empty()) seen.wait = shownForWait.front();
        EXPECT_NE(seen.wait, seen.before) << "the wait cursor is the one from before";
        cursor.changes();
        return seen;
    }

};

class BusyCursorOnScreen : public CursorOnScreen {
protected:
    // Made before the program starts: one program at a time works in the data folder.
    void BeforeStart() override {
        CursorOnScreen::BeforeStart();
        m_made = shell_test::makeMeasuredDocument(home.path() / "make.txt", m_document, 30) &&
                 std::filesystem::exists(m_document);
    }

    const std::filesystem::path m_document = home.path() / "large.lmd";
    bool m_made = false;
};

using PreviewCursorOnScreen = CursorOnScreen;

TEST_F(BusyCursorOnScreen, ALargeDocumentOpensUnderTheWaitCursorAndTheCursorFromBeforeComesBack) {
    const std::filesystem::path& document = m_document;
    ASSERT_TRUE(m_made);
    ShownCursor cursor;
    ASSERT_TRUE(cursor.watching()) << "the screen tells no cursor changes";

    const Cursors seen = LearnCursors(cursor);
    ASSERT_NE(seen.wait, 0u);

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
    EXPECT_NE(std::find(shown.begin(), shown.end(), seen.wait), shown.end()) << "the wait cursor never showed";
    EXPECT_EQ(SettledCursor(cursor, "the cursor after the opening").serial, seen.before);
}

// The preview draws its page at the printer's resolution before it shows: a key that seemed to do nothing
// for seconds. The wait cursor says it was taken.
TEST_F(PreviewCursorOnScreen, PrintPreviewLaysItsPageOutUnderTheWaitCursor) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    // The template's objects go (a click in the layout, then Edit, Select All and Del in its edit mode), so
    // that nothing but the page's own drawing takes the time.
    ASSERT_NO_FATAL_FAILURE(EmptyFirstPageByKeys(doc));

    ShownCursor cursor;
    ASSERT_TRUE(cursor.watching()) << "the screen tells no cursor changes";
    const Cursors seen = LearnCursors(cursor);
    ASSERT_NE(seen.wait, 0u);

    Press({"alt+f", "v"});
    ASSERT_EQ(waitForStep("the preview", [&] { return main->IsPreviewMode() != FALSE; }), "");
    const std::vector<unsigned long> shown = cursor.changes();
    EXPECT_NE(std::find(shown.begin(), shown.end(), seen.wait), shown.end()) << "the wait cursor never showed";
    Press({"Escape"});
    EXPECT_EQ(waitForStep("the preview closed", [&] { return main->IsPreviewMode() == FALSE; }), "");
}

}  // namespace busy_cursor_screen
