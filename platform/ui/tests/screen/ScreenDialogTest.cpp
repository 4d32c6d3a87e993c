// A dialog of the application family on the screen, worked by a person with the keyboard.

#include <gtest/gtest.h>

#include "CEditCalIdDlg.h"
#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "gdi/Pictures.h"
#include "win32/Dialogs.h"

namespace {

bool ended(HWND dialog) { return !::IsWindow(dialog) || win32::dialogEnded(dialog, nullptr); }

TEST(ScreenDialog, ShowsItsOwnPictureAndEndsWithTheIdTyped) {
    CEditCalIdDlg dialog(nullptr, 10, CEditCharCtrl::CharSet::Varo40);
    dialog.setChannel(3);
    long difference = -1;
    testing_support::ToolResult typed;
    screen_test::WhenReady person([&] { return dialog.m_hWnd && screen_test::isShown(dialog.m_hWnd); },
                                  [&] {
                                      const HWND hwnd = dialog.m_hWnd;
                                      difference = testing_support::waitForPicture(
                                          screen_test::windowIdOf(hwnd), gdi::renderWindow(hwnd), "edit-id-dialog");
                                      // xdotool types every word after "type", so the Enter key is a run of its own.
                                      typed = testing_support::runTool({"xdotool", "search", "--sync", "--onlyvisible",
                                                                        "--name", "^Edit Id", "windowfocus", "--sync",
                                                                        "%1", "type", "--delay", "40", "AB12"});
                                      if (typed.status == 0) typed = testing_support::runTool({"xdotool", "key", "Return"});
                                      testing_support::pumpUntil([hwnd] { return ended(hwnd); });
                                      // A person who could not end it gives up.
                                      if (!ended(hwnd)) dialog.EndDialog(IDCANCEL);
                                  });
    EXPECT_EQ(dialog.DoModal(), IDOK) << typed.output;
    EXPECT_EQ(difference, 0) << "the screen does not show the dialog's picture";
    EXPECT_EQ(dialog.getId(), CString("AB12"));
}

}  // namespace
