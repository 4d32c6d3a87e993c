// Opening files on a screen of the test's own, with a document maximised in the layout's edit mode: File,
// Open of a damaged file of the earlier product line shows a message that names the file over the main
// window as it was (no empty document window behind it, the caption as before), and after OK the main
// window is again just as before, its object toolbar included. While a package is opened (the question
// whether to replace the document unpacked before) the main window shows what it showed, and then the
// document opened, maximised, and its title.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CDrawObjToolBar.h"
#include "CLumetraView.h"
#include "OwnWindows.h"
#include "ScreenDriver.h"
#include "XScreen.h"
#include "win32/Focus.h"
#include "win32/MenuBar.h"

namespace failed_open_screen {

using app_on_screen::AppOnScreen;
using testing_support::waitForStep;

// The message box the program shows, known by its window class and its text.
HWND shownMessageBox() {
    return app_on_screen::shownTopLevel([](HWND top) {
        char name[64] = {};
        GetClassName(top, name, sizeof name);
        return std::string(name) == "#32770" && GetDlgItem(top, IDOK) != nullptr && GetDlgItem(top, 0xFFFF) != nullptr;
    });
}

class FailedOpenOnScreen : public AppOnScreen {
protected:
    // A document maximised in the layout's edit mode, the layout with the focus.
    void SetUp() override {
        AppOnScreen::SetUp();
        if (HasFatalFailure()) return;
        doc = NewDocumentByKeys();
        ASSERT_NE(doc, nullptr);
        CChildFrame* frame = CChildFrame::FrameOf(doc);
        ASSERT_TRUE(frame->IsZoomed());
        if (!doc->GetSerializeData().IsEditMode()) Press({"alt+e", "e"});
        CDrawObjToolBar* objects = CDrawObjToolBar::GetMainToolBar();
        ASSERT_NE(objects, nullptr);
        ASSERT_EQ(waitForStep("the layout's edit mode with its toolbar",
                              [&] { return doc->GetSerializeData().IsEditMode() && objects->IsWindowVisible(); }),
                  "");
        CLumetraView* view = frame->GetSheetView(0);
        CRect layout;
        view->GetClientRect(&layout);
        view->ClientToScreen(&layout);
        ClickAt(POINT{layout.right - 20, layout.bottom - 20});
        ASSERT_EQ(waitForStep("the layout to take the focus", [&] { return ::GetFocus() == view->m_hWnd; }), "");
    }
    // What the program's own message loop does once no message waits (the toolbar's buttons take their
    // states); the test's waits stand in for that loop and leave it out.
    void Idle() {
        for (LONG count = 0; app->OnIdle(count); ++count) {
        }
    }
    std::string Caption() const { return testing_support::shownWindow(std::stoul(window)).title; }
    static unsigned long IdOf(HWND top) { return app_on_screen::screenWindowOf(top)->winId(); }
    // In File, Open once it shows: all files as the type (Alt+T and End), the path as the name (Alt+N), and
    // Return.
    static std::unique_ptr<testing_support::WhenReady> OpenAs(const std::filesystem::path& path) {
        return std::make_unique<testing_support::WhenReady>(
            [] { return app_on_screen::shownWindowTitled("Open") != nullptr; },
            [path] {
                testing_support::pressKeys({"alt+t", "End", "alt+n"});
                testing_support::typeText(path.string());
                testing_support::pressKeys({"Return"});
            });
    }
    // What the screen shows of the main window's documents above the message box, once it has painted.
    struct Behind {
        QImage picture;
        QRect area;
    };
    Behind BehindMessage(HWND box) {
        RECT client = ScreenRectOf(main->m_hWndMDIClient);
        client.bottom = std::min(client.bottom, ScreenRectOf(box).top);
        return Behind{SettledPicture(&client), InPicture(client)};
    }

    CLumetraDoc* doc = nullptr;
};

TEST_F(FailedOpenOnScreen, TheMessageNamesTheFileAndTheMainWindowStaysAsItWas) {
    struct Case {
        const char* what;
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        // The signature of a binary file and the start of its first record's date.
        {"a cut binary file", "cut.lmb", std::string("OBJECTCOLBINS1", 14) + std::string(14, '\0') + "2004/01/02"},
        {"a data file of no measurement", "bad.dat", "not a measurement\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path path = home.path() / c.name;
        std::ofstream(path, std::ios::binary) << c.bytes;
        Idle();
        const QImage before = SettledPicture();
        ASSERT_FALSE(before.isNull());
        const std::string caption = Caption();
        ASSERT_EQ(caption, "Lumetra - [" + std::string(doc->GetTitle().GetString()) + "]");

        // What the person sees while the message is up, then OK.
        std::string captionAtMessage;
        Behind behind;
        bool namesFile = false;
        const testing_support::WhenReady atMessage([] { return shownMessageBox() != nullptr; }, [&] {
            const HWND box = shownMessageBox();
            EXPECT_EQ(waitForStep("the message to show its picture",
                                  [&] {
                                      return !testing_support::waitsForPaint(box) &&
                                             testing_support::screenshot(IdOf(box)) == testing_support::heldPicture(box);
                                  }),
                      "");
            // Its first line, whole (a part of a line may be drawn a fraction of a pixel apart).
            const QImage message = testing_support::screenshot(IdOf(box));
            message.save(QString::fromStdString(app_on_screen::buildFolder() + "/failed-open-message-" + c.name + ".png"));
            namesFile = app_on_screen::showsText(message, message.rect(), "The document " + path.string() + " could not be opened.",
                                                 GetDlgItem(box, 0xFFFF));
            behind = BehindMessage(box);
            captionAtMessage = Caption();
            app_on_screen::pressLater("Return")->wait();
        });
        const auto typePath = OpenAs(path);
        Press({"ctrl+o"});
        ASSERT_EQ(waitForStep("the message to be answered", [&] { return atMessage.done() && shownMessageBox() == nullptr; }), "");

        EXPECT_TRUE(namesFile) << "the message does not name " << c.name;
        EXPECT_EQ(captionAtMessage, caption) << "the caption while the message was up";
        ASSERT_FALSE(behind.picture.isNull());
        EXPECT_EQ(testing_support::differingPixels(before.copy(behind.area), behind.picture.copy(behind.area),
                                                   std::string("failed-open-at-message-") + c.name),
                  0)
            << "the main window behind the message is not as before";

        Idle();
        const QImage after = SettledPicture();
        EXPECT_EQ(Caption(), caption);
        EXPECT_EQ(testing_support::differingPixels(before, after, std::string("failed-open-after-") + c.name), 0)
            << "the main window is not as before (see failed-open-after-" << c.name << "-*.png)";
        EXPECT_TRUE(CDrawObjToolBar::GetMainToolBar()->IsWindowVisible()) << "the object toolbar went";
        EXPECT_TRUE(doc->GetSerializeData().IsEditMode());
        EXPECT_EQ(ActiveDocument(), doc);
    }
}

TEST_F(FailedOpenOnScreen, WhileAPackageOpensTheMainWindowShowsWhatItShowedThenTheDocumentOpened) {
    // The document before maximised, or restored by the button on the menu bar.
    for (const bool maximised : {true, false}) {
        const std::string what = maximised ? "maximised" : "restored";
        SCOPED_TRACE("the document before " + what);
        CChildFrame* frame = CChildFrame::FrameOf(doc);
        if (!maximised) {
            const RECT button = win32::menuBarLayout(main->m_hWnd).restore;
            ClickAt(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
            ASSERT_EQ(waitForStep("the document window to be restored", [&] { return !frame->IsZoomed(); }), "");
        }
        // The document as a package, and a document where its unpacked document goes.
        const std::filesystem::path package = home.path() / ("package-" + what + ".lmx");
        ASSERT_TRUE(doc->OnSaveDocument(package.string().c_str()));
        std::ofstream(home.path() / ("package-" + what + ".lmd")) << "unpacked before";
        Idle();
        const QImage before = SettledPicture();
        ASSERT_FALSE(before.isNull());
        const std::string caption = Caption();
        EXPECT_NE(caption.find(doc->GetTitle().GetString()), std::string::npos) << caption;

        std::string captionAtQuestion;
        Behind behind;
        const testing_support::WhenReady atQuestion([] { return shownMessageBox() != nullptr; }, [&] {
            const HWND box = shownMessageBox();
            behind = BehindMessage(box);
            captionAtQuestion = Caption();
            app_on_screen::pressLater("Return")->wait();
        });
        const auto typePath = OpenAs(package);
        Press({"ctrl+o"});
        CLumetraDoc* opened = nullptr;
        ASSERT_EQ(waitForStep("the package to open",
                              [&] {
                                  opened = ActiveDocument();
                                  return atQuestion.done() && opened != nullptr && opened != doc &&
                                         CChildFrame::FrameOf(opened)->IsWindowVisible();
                              }),
                  "");

        EXPECT_EQ(captionAtQuestion, caption) << "the caption while the package was opened";
        ASSERT_FALSE(behind.picture.isNull());
        EXPECT_EQ(testing_support::differingPixels(before.copy(behind.area), behind.picture.copy(behind.area),
                                                   "package-at-question-" + what),
                  0)
            << "the main window behind the question is not as before";
        // Open, the document is maximised in front, as every document window opens, the one before restored
        // behind it.
        EXPECT_TRUE(CChildFrame::FrameOf(opened)->IsZoomed());
        EXPECT_FALSE(frame->IsZoomed());
        EXPECT_EQ(Caption(), "Lumetra - [" + std::string(opened->GetTitle().GetString()) + "]");
        Idle();
        EXPECT_EQ(OwnPictureDiffers(ScreenRectOf(main->m_hWnd), "package-opened-" + what), 0)
            << "the screen does not show what the main window paints (see package-opened-" << what << "-*.png)";
        opened->OnCloseDocument();
        ASSERT_EQ(ActiveDocument(), doc);
    }
}

}  // namespace failed_open_screen
