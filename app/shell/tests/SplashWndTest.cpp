// The splash window: shown once while enabled, reused by About, hidden when asked; its picture drawn into
// the centred square of its area, its note in heavy white letters on red, an unreadable picture told once.
// The pictures are kept as PNG files under the build folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "CSplashWnd.h"
#include "DocumentTestSupport.h"
#include "gdi/Pictures.h"
#include "win32/ControlMessages.h"

namespace {

constexpr QRgb kFieldBlue = qRgb(0, 51, 153);  // the edge colour of data/Splash (tools/splash/make_splash)
constexpr QRgb kCentreRed = qRgb(220, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

std::string Kept(const std::string& name) {
    return (std::filesystem::path(std::getenv("LUMETRA_TEST_BUILD_DIR")) / name).string();
}

class SplashTest : public document_test::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        app->m_strProductVersion = "1.50.0004";
        // The program folder is the test program's, where the build put the picture.
        app->m_strProgramFolder = programFolder().c_str();
    }
    void TearDown() override {
        CSplashWnd::HideSplashScreen();
        CSplashWnd::EnableSplashScreen(FALSE);
        g_strSplashNote.Empty();
        DocumentTest::TearDown();
    }
    static CWnd* Item(UINT id) { return CSplashWnd::GetSplashWnd()->GetDlgItem(static_cast<int>(id)); }
    // The control's area of the splash window, painted now.
    static QImage AreaOf(UINT id) {
        CSplashWnd* splash = CSplashWnd::GetSplashWnd();
        CRect area;
        Item(id)->GetWindowRect(&area);
        splash->ScreenToClient(&area);
        return gdi::renderWindow(splash->m_hWnd).copy(area.left, area.top, area.Width(), area.Height());
    }
};

TEST_F(SplashTest, NothingIsShownOrHiddenWhileDisabledOrAbsent) {
    CSplashWnd::HideSplashScreen();
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
    CSplashWnd::ShowSplashScreen(main, TRUE);
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr) << "not enabled";
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(SplashTest, AboutWhileTheStartUpSplashShowsOpensNoSecondOne) {
    CSplashWnd::EnableSplashScreen();
    CSplashWnd::ShowSplashScreen(nullptr, FALSE);
    CSplashWnd* startUp = CSplashWnd::GetSplashWnd();
    ASSERT_NE(startUp, nullptr);
    EXPECT_FALSE(Item(CSplashWnd::kCloseId)->IsWindowVisible());
    CString caption;
    Item(CSplashWnd::kCaptionId)->GetWindowText(caption);
    EXPECT_EQ(caption, CString(app->m_pszAppName) + " 1.50.0004");

    CSplashWnd::ShowSplashScreen(main, TRUE);
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), startUp);
    EXPECT_FALSE(Item(CSplashWnd::kCloseId)->IsWindowVisible());

    CSplashWnd::HideSplashScreen();
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);

    // About on its own has the close button, which ends it.
    CSplashWnd::ShowSplashScreen(main, TRUE);
    ASSERT_NE(CSplashWnd::GetSplashWnd(), nullptr);
    CWnd* close = Item(CSplashWnd::kCloseId);
    EXPECT_TRUE(close->IsWindowVisible());
    CSplashWnd::GetSplashWnd()->SendMessage(WM_COMMAND, MAKEWPARAM(CSplashWnd::kCloseId, BN_CLICKED),
                                            reinterpret_cast<LPARAM>(close->m_hWnd));
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(SplashTest, EscapeClosesTheAboutBoxButNotTheStartUpSplash) {
    struct Case {
        BOOL withButton;
        bool closes;
    };
    CSplashWnd::EnableSplashScreen();
    for (const Case c : {Case{FALSE, false}, Case{TRUE, true}}) {
        SCOPED_TRACE(c.withButton ? "About" : "start-up");
        CSplashWnd::ShowSplashScreen(main, c.withButton);
        ASSERT_NE(CSplashWnd::GetSplashWnd(), nullptr);
        // What the dialog manager makes of Escape.
        CSplashWnd::GetSplashWnd()->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        EXPECT_EQ(CSplashWnd::GetSplashWnd() == nullptr, c.closes);
        CSplashWnd::HideSplashScreen();
    }
}

TEST_F(SplashTest, PictureFillsTheCentredSquareOfAWideArea) {
    CSplashWnd::EnableSplashScreen();
    CSplashWnd::ShowSplashScreen(nullptr, FALSE);
    ASSERT_NE(CSplashWnd::GetSplashWnd(), nullptr);
    CSplashWnd::GetSplashWnd()->MoveWindow(0, 0, 400, 300);
    Item(CSplashWnd::kPictureId)->MoveWindow(10, 10, 300, 200);
    const QImage area = AreaOf(CSplashWnd::kPictureId);
    gdi::savePng(area, Kept("splash-picture.png"));
    ASSERT_EQ(area.size(), QSize(300, 200));
    // The 200 x 200 square from x = 50 to 249; white (the window's brush) on either side.
    struct Case {
        int x, y;
        QRgb colour;
    };
    const Case cases[] = {
        {49, 100, kWhite},   {50, 100, kFieldBlue}, {50, 0, kFieldBlue}, {249, 199, kFieldBlue},
        {250, 100, kWhite},  {150, 100, kCentreRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(area.pixel(c.x, c.y), c.colour);
    }
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(SplashTest, NoteShowsInHeavyWhiteLettersOnRed) {
    g_strSplashNote = "Demonstration";
    CSplashWnd::EnableSplashScreen();
    CSplashWnd::ShowSplashScreen(nullptr, FALSE);
    ASSERT_NE(CSplashWnd::GetSplashWnd(), nullptr);
    CString note;
    Item(CSplashWnd::kNoteId)->GetWindowText(note);
    EXPECT_EQ(note, "Demonstration");
    const QImage area = AreaOf(CSplashWnd::kNoteId);
    gdi::savePng(area, Kept("splash-note.png"));
    EXPECT_EQ(area.pixel(area.width() - 1, area.height() - 1), qRgb(255, 0, 0));
    int white = 0;
    for (int x = 0; x < area.width(); ++x)
        for (int y = 0; y < area.height(); ++y) white += area.pixel(x, y) == kWhite ? 1 : 0;
    EXPECT_GT(white, 0);

    // Without a note the field is one more black-on-white text.
    CSplashWnd::HideSplashScreen();
    g_strSplashNote.Empty();
    CSplashWnd::ShowSplashScreen(nullptr, FALSE);
    EXPECT_EQ(AreaOf(CSplashWnd::kNoteId).pixel(0, 0), kWhite);
}

TEST_F(SplashTest, UnreadablePictureIsToldOnceAndLeavesTheAreaEmpty) {
    app->m_strProgramFolder = (Home() / "").c_str();
    CSplashWnd::EnableSplashScreen();
    CSplashWnd::ShowSplashScreen(nullptr, FALSE);
    ASSERT_NE(CSplashWnd::GetSplashWnd(), nullptr);
    const QImage first = AreaOf(CSplashWnd::kPictureId);
    AreaOf(CSplashWnd::kPictureId);
    EXPECT_EQ(messageTexts(), std::vector<CString>{"Read error 1"});
    EXPECT_EQ(first.pixel(first.width() / 2, first.height() / 2), kWhite);
}

}  // namespace
