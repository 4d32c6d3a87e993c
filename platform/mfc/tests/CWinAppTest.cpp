// The application object as the user-interface thread: InitInstance, the message loop, ExitInstance.

#include <gtest/gtest.h>

#include "mfc/AfxRes.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CWinApp.h"

namespace {

// Takes an application object through its life: the test calls InitInstance itself, then Run,
// which ends in ExitInstance and returns its result. The exit command is posted, not sent, so it
// waits in the queue until Run's loop fetches it.
class CLoopApp : public CWinApp {
public:
    CLoopApp() : CWinApp("LoopApp") {}

    std::vector<std::string> m_steps;

    BOOL InitInstance() override {
        m_steps.push_back("init");
        auto* frame = new CFrameWnd;
        if (!frame->Create(nullptr, "Main")) return FALSE;
        m_pMainWnd = frame;
        // The person chooses Exit once the loop runs.
        frame->PostMessage(WM_COMMAND, ID_APP_EXIT, 0);
        return TRUE;
    }
    int ExitInstance() override {
        m_steps.push_back("exit");
        // The added 40 shows that Run returns this value.
        return CWinApp::ExitInstance() + 40;
    }
};

}  // namespace

TEST(WinAppTest, RunsItsLoopUntilTheMainWindowCloses) {
    CLoopApp app;
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetThread(), &app);

    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(AfxGetMainWnd(), app.m_pMainWnd);
    // Kept apart because m_pMainWnd is null once the loop has ended.
    const HWND main = app.m_pMainWnd->m_hWnd;

    EXPECT_EQ(app.Run(), 40);

    EXPECT_FALSE(IsWindow(main));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.m_steps, (std::vector<std::string>{"init", "exit"}));
}
