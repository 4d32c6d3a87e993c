// The document window's list panel on a screen of the test's own, with the application started in this
// process as lumetra starts it (its main frame, child frames and panels, the person as the operator):
// File New by its keys shows the document's lists in the panel's tree, their texts and pictures drawn and
// the screen showing what the window's own picture shows; a click on the target list makes it the current
// list, the grid beside shows it, and a measurement then goes into the targets.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "CChildFrame.h"
#include "CListManager.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "CTreeListDlg.h"
#include "ScreenDriver.h"
#include "TempHome.h"
#include "XvfbServer.h"
#include "gdi/Pictures.h"
#include "gdi/RectFunctions.h"
#include "mfc/AfxOperator.h"
#include "ui/Screen.h"
#include "ui/ScreenOperator.h"
#include "ui/ScreenSession.h"
#include "ui/ScreenWindow.h"
#include "win32/KernelLock.h"
#include "win32/Threads.h"
#include "win32/Timers.h"
#include "win32/WindowObject.h"

namespace tree_panel_screen {

using testing_support::pumpUntil;
using testing_support::runTool;

// The displays of this program's screen (the shell's other screen tests use 95 to 97).
const std::vector<int> kDisplays = {140, 141, 142};

std::string buildFolder() {
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    return folder ? folder : ".";
}

class ScreenEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        m_server = std::make_unique<testing_support::XvfbServer>(kDisplays);
        ASSERT_TRUE(m_server->running()) << m_server->error();
        // CTest runs every test headless; these run on the server.
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ASSERT_TRUE(ui::startScreen("LumetraShell_screen_tests")) << "no screen on " << m_server->display();
    }
    void TearDown() override {
        ui::stopScreen();
        m_server.reset();
    }

private:
    std::unique_ptr<testing_support::XvfbServer> m_server;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ScreenEnvironment);

ui::detail::ScreenWindow* screenWindowOf(HWND top) {
    ui::detail::ScreenSession* session = ui::detail::ScreenSession::current();
    return session ? session->windowOf(top) : nullptr;
}

// The visible top-level window of this thread with the title, null when there is none.
HWND shownWindowTitled(const std::string& title) {
    std::vector<HWND> tops;
    {
        std::lock_guard lock(win32::detail::kernelMutex());
        tops = win32::detail::topLevelWindowsLocked(GetCurrentThreadId());
    }
    for (HWND top : tops) {
        char text[128] = {};
        GetWindowText(top, text, sizeof text);
        ui::detail::ScreenWindow* shown = screenWindowOf(top);
        if (IsWindowVisible(top) && title == text && shown && shown->isExposed()) return top;
    }
    return nullptr;
}

// A person who presses a key in a window as soon as it shows, from inside whatever loop then runs (a
// modal dialog's); done once the key was pressed.
class KeyWhenShown {
public:
    KeyWhenShown(std::string title, std::string key) : m_title(std::move(title)), m_key(std::move(key)) {
        s_current = this;
        m_timer = SetTimer(nullptr, 0, 50, &KeyWhenShown::tick);
    }
    ~KeyWhenShown() {
        if (m_timer) KillTimer(nullptr, m_timer);
        s_current = nullptr;
    }
    KeyWhenShown(const KeyWhenShown&) = delete;
    KeyWhenShown& operator=(const KeyWhenShown&) = delete;
    bool done() const { return m_done; }

private:
    static void tick(HWND, UINT, UINT_PTR, DWORD) {
        KeyWhenShown* self = s_current;
        if (!self || self->m_done) return;
        const HWND window = shownWindowTitled(self->m_title);
        if (!window) return;
        KillTimer(nullptr, self->m_timer);
        self->m_timer = 0;
        self->m_done = true;
        const std::string id = std::to_string(screenWindowOf(window)->winId());
        runTool({"xdotool", "windowfocus", "--sync", id, "key", "--clearmodifiers", self->m_key});
    }

    static inline KeyWhenShown* s_current = nullptr;
    std::string m_title;
    std::string m_key;
    UINT_PTR m_timer = 0;
    bool m_done = false;
};

// The dark (text) pixels in the area; the pixels other than the background's.
int darkPixels(const QImage& picture, const RECT& area) {
    int dark = 0;
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, picture.height()); ++y)
        for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, picture.width()); ++x)
            if (qGray(picture.pixel(x, y)) < 96) ++dark;
    return dark;
}

int pixelsUnlike(const QImage& picture, const RECT& area, QRgb background) {
    int unlike = 0;
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, picture.height()); ++y)
        for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, picture.width()); ++x)
            if (picture.pixel(x, y) != background) ++unlike;
    return unlike;
}

class TreePanelOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        AfxSetOperator(&person);
        app = std::make_unique<CLumetraApp>();
        app->SetRegistryKey("Lumetra");
        // A person who chose to work without an instrument, the welcome dialog no longer shown at start.
        app->WriteProfileInt(CLumetraApp::kSection, "ConnectFlag", 0);
        app->WriteProfileInt(CLumetraApp::kSection, "WelcomeStartFlag", 1);
        app->SetArguments({});
        ASSERT_TRUE(app->InitInstance());
        main = app->GetMainFrame();
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return screenWindowOf(main->m_hWnd) && screenWindowOf(main->m_hWnd)->isExposed(); }))
            << "the main window did not show";
        window = std::to_string(screenWindowOf(main->m_hWnd)->winId());
    }
    void TearDown() override {
        if (app) {
            app->CloseAllDocuments(TRUE);
            if (CWnd* frame = app->m_pMainWnd; frame != nullptr && ::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
            MSG msg;
            while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            }
            app->ExitInstance();
            app.reset();
        }
        AfxSetOperator(nullptr);
    }

    CLumetraDoc* activeDocument() const {
        CFrameWnd* frame = main->GetActiveFrame();
        return frame != main ? dynamic_cast<CLumetraDoc*>(frame->GetActiveDocument()) : nullptr;
    }

    // Keys one after the other, in one go: a loop that the first opens takes the next ones itself.
    void press(std::initializer_list<std::string> keys) {
        std::vector<std::string> command = {"xdotool", "windowfocus", "--sync", window, "key", "--clearmodifiers"};
        command.insert(command.end(), keys);
        const auto pressed = runTool(command);
        ASSERT_EQ(pressed.status, 0) << pressed.output;
    }

    // The rectangle of the control's client area in the main window's client area.
    RECT inMainClient(HWND control) const {
        RECT rect{};
        GetClientRect(control, &rect);
        POINT origin{0, 0};
        ClientToScreen(control, &origin);
        POINT mainOrigin{0, 0};
        ClientToScreen(main->m_hWnd, &mainOrigin);
        OffsetRect(&rect, origin.x - mainOrigin.x, origin.y - mainOrigin.y);
        return rect;
    }

    // Takes pictures of the main window until the area (main client coordinates) shows what the window's own
    // picture shows there; the pictures are kept in the build folder under the name.
    bool screenShowsOwnPicture(const RECT& area, const std::string& name) {
        const QRect crop(area.left, area.top, area.right - area.left, area.bottom - area.top);
        const QImage expected = gdi::renderWindow(main->m_hWnd).copy(crop);
        const int band = ui::detail::ScreenSession::menuBarHeight(main->m_hWnd);
        long differing = -1;
        pumpUntil(
            [&] {
                const QImage shot = testing_support::screenshot(std::stoul(window));
                if (shot.isNull()) return false;
                differing = testing_support::differingPixels(expected, shot.copy(crop.translated(0, band)), name);
                return differing == 0;
            },
            std::chrono::seconds(30));
        EXPECT_EQ(differing, 0) << "the screen does not show the window's own picture of " << name << " (see " << buildFolder()
                                << "/" << name << "-*.png)";
        return differing == 0;
    }

    testing_support::TempHome home{"lumetra-panel-screen"};
    ui::ScreenOperator person;
    std::unique_ptr<CLumetraApp> app;
    CMainFrame* main = nullptr;
    std::string window;
};

TEST_F(TreePanelOnScreen, ShowsTheListsAndAClickOnTheTargetListMakesItCurrent) {
    // File New, by its keys.
    press({"ctrl+n"});
    CLumetraDoc* doc = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (doc = activeDocument()) != nullptr; })) << "File New made no document";
    CTreeListDlg& panel = CChildFrame::FrameOf(doc)->GetTreeList();
    CTreeCtrl& tree = panel.GetTreeCtrl();
    ASSERT_TRUE(pumpUntil([&] { return tree.IsWindowVisible() != FALSE; })) << "the panel's tree is not shown";

    // Each list of the tree shows its text, and its picture before it.
    const QImage picture = gdi::renderWindow(main->m_hWnd);
    picture.save(QString::fromStdString(buildFolder() + "/tree-panel-main-window.png"));
    const RECT treeArea = inMainClient(tree.m_hWnd);
    // Below the last row lies the tree's background.
    const QRgb background = picture.pixel(treeArea.left + 4, treeArea.bottom - 4);
    std::vector<std::string> texts;
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextItem(item, TVGN_NEXTVISIBLE)) {
        const std::string text = tree.GetItemText(item).GetString();
        texts.push_back(text);
        SCOPED_TRACE(text);
        CRect label;
        ASSERT_TRUE(tree.GetItemRect(item, &label, TRUE));
        label.OffsetRect(treeArea.left, treeArea.top);
        const RECT icon{label.left - 19, label.top, label.left - 3, label.bottom};
        EXPECT_GT(darkPixels(picture, label), 10) << "the text is not drawn";
        EXPECT_GT(pixelsUnlike(picture, icon, background), 20) << "the picture is not drawn";
    }
    // The document's root, the groups with the list of no target, the lists with all targets.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1], "Groups");
    EXPECT_EQ(texts[3], "Lists");
    EXPECT_TRUE(screenShowsOwnPicture(treeArea, "tree-panel-new"));
    EXPECT_EQ(panel.GetCurrentEntry(), 1) << "the list of no target is current in a new document";

    // A click on all targets.
    const HTREEITEM targets = tree.GetNextItem(tree.GetNextItem(tree.GetRootItem(), TVGN_CHILD), TVGN_NEXT);
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(tree.GetChildItem(targets), &label, TRUE));
    CPoint at = label.CenterPoint();
    tree.ClientToScreen(&at);
    CRect frame;
    main->GetWindowRect(&frame);
    const int band = ui::detail::ScreenSession::menuBarHeight(main->m_hWnd);
    const auto clicked = runTool({"xdotool", "mousemove", "--window", window, std::to_string(at.x - frame.left),
                                  std::to_string(at.y - frame.top + band), "click", "1"});
    ASSERT_EQ(clicked.status, 0) << clicked.output;
    EXPECT_TRUE(pumpUntil([&] { return panel.GetCurrentEntry() == CTreeListDlg::kAllTargets; }))
        << "the click did not make the target list current (entry " << panel.GetCurrentEntry() << ")";
    CString key;
    int index = 0;
    doc->GetCurrentListKey(key, index);
    EXPECT_EQ(key, CListManager::kAllTargets);
    // The grid beside is the list grid, showing the targets.
    EXPECT_TRUE(panel.ShowsListGrid());
    EXPECT_TRUE(panel.GetListGrid().IsWindowVisible());
    EXPECT_EQ(tree.GetSelectedItem(), tree.GetChildItem(targets));
    EXPECT_TRUE(screenShowsOwnPicture(treeArea, "tree-panel-targets"));

    // The demonstration instrument connected from the Instrument menu, then Measure Sample by its key: with
    // the target list current the measurement is a target's.
    doc->GetSerializeData().SetTargetAutoName(true);
    {
        KeyWhenShown demo("Connection(Demo)", "Return");
        press({"alt+i", "c"});
        ASSERT_TRUE(pumpUntil([&] { return demo.done() && app->m_bConnected; })) << "the demonstration instrument did not connect";
    }
    const auto count = [](const CListManager::EntryList* list) { return list ? list->size() : 0u; };
    const auto targetsBefore = count(doc->GetAllTargetList());
    press({"F4"});
    EXPECT_TRUE(pumpUntil([&] { return count(doc->GetAllTargetList()) == targetsBefore + 1; })) << "no target was measured";
    EXPECT_EQ(count(doc->GetAllSampleList()), 0u);
}

}  // namespace tree_panel_screen
