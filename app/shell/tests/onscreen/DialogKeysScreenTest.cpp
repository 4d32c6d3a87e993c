// The application's menus and dialogs worked by keys on a screen, the keys going where a person's go: a menu
// the menu bar opens by keys highlights its first item, so that Alt+I and Enter connect; Tab goes through a
// dialog's controls in reading order before OK and Cancel (Page Setup's Print page after its tab strip,
// Measurement Options' interval time after the count); a group of radio buttons is one stop, its checked one.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "CInstrumentOptDlg.h"
#include "ScreenDriver.h"
#include "mfc/AfxRes.h"
#include "win32/Capture.h"
#include "win32/Dialogs.h"
#include "win32/Focus.h"

namespace dialog_keys_screen {

using app_on_screen::AppOnScreen;
using app_on_screen::KeySteps;
using app_on_screen::WhenReady;
using testing_support::waitForStep;

// Page Setup's Print page: its first control, "Print header".
constexpr int kPrintHeader = 1802;
// Its two groups of radio buttons: the orientation, and what is printed.
constexpr int kPortrait = 1807;
constexpr int kLandscape = 1808;
constexpr int kLayoutSheet1 = 1803;
constexpr int kLayoutSheet2 = 1804;
constexpr int kListPrint = 1809;

class DialogKeysOnScreen : public AppOnScreen {
protected:
    // The person's steps at the dialog the test opens.
    KeySteps& steps() { return *m_steps; }
    std::unique_ptr<KeySteps> m_steps;
};

TEST_F(DialogKeysOnScreen, AltIAndEnterPickConnectTheInstrumentMenusFirstItem) {
    ASSERT_NE(NewDocumentByKeys(), nullptr);
    const app_on_screen::KeyWhenShown connecting("Connection(Demo)", "Escape");
    // A menu Enter picked nothing from stays open: the person gives up after a while and the test goes on.
    const auto opened = std::chrono::steady_clock::now();
    const WhenReady giveUp(
        [&] {
            return std::chrono::steady_clock::now() - opened > std::chrono::seconds(30) &&
                   app_on_screen::shownWindowOfClass("#32768") != nullptr;
        },
        [] { ::ReleaseCapture(); });
    Press({"alt+i", "Return"});
    EXPECT_EQ(waitForStep("the demonstration's Connect dialog after Alt+I and Enter",
                          [&] { return connecting.done() && app_on_screen::shownWindowTitled("Connection(Demo)") == nullptr; },
                          std::chrono::seconds(60)),
              "");
}

TEST_F(DialogKeysOnScreen, TabInPageSetupGoesFromThePrintTabToThePagesFirstControl) {
    ASSERT_NE(NewDocumentByKeys(), nullptr);
    const auto sheet = [] { return app_on_screen::shownWindowTitled("Page Setup"); };
    const auto focusId = [] { return GetDlgCtrlID(GetFocus()); };
    int afterTab = 0;
    HWND reached = nullptr;
    bool openAfterSpace = false;
    UINT checkAfterSpace = BST_UNCHECKED;
    m_steps = std::make_unique<KeySteps>(std::vector<KeySteps::Step>{
        {[&] { return sheet() != nullptr && focusId() == static_cast<int>(AFX_IDC_TAB_CONTROL); }, [&] { steps().press({"Tab"}); }},
        {[&] { return focusId() != static_cast<int>(AFX_IDC_TAB_CONTROL); },
         [&] {
             afterTab = focusId();
             reached = GetFocus();
             steps().press({"space"});
         }},
        // Space checks "Print header", or presses the button Tab reached, which ends the sheet.
        {[&] { return sheet() == nullptr || SendMessage(reached, BM_GETCHECK, 0, 0) == BST_CHECKED; },
         [&] {
             openAfterSpace = sheet() != nullptr;
             if (openAfterSpace) checkAfterSpace = static_cast<UINT>(SendMessage(reached, BM_GETCHECK, 0, 0));
             if (openAfterSpace) steps().press({"Escape"});
         }},
    });
    Press({"alt+f", "u"});
    ASSERT_EQ(waitForStep("Page Setup worked and closed", [&] { return steps().done() && sheet() == nullptr; }), "");
    EXPECT_EQ(afterTab, kPrintHeader) << "Tab from the Print tab went to control " << afterTab;
    EXPECT_TRUE(openAfterSpace) << "Tab, then Space ended Page Setup";
    EXPECT_EQ(checkAfterSpace, static_cast<UINT>(BST_CHECKED));
}

TEST_F(DialogKeysOnScreen, TabStopsAtTheCheckedButtonOfEachRadioGroupInPageSetup) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    // The second button of the orientation group and the third of the print group are the chosen ones.
    doc->GetSerializeData().SetPrintOption(true);
    doc->GetSerializeData().SetPrintMode(2);
    const auto sheet = [] { return app_on_screen::shownWindowTitled("Page Setup"); };
    app_on_screen::TabRound round;
    m_steps = std::make_unique<KeySteps>(
        round.steps([&] { return sheet() != nullptr && GetDlgCtrlID(GetFocus()) == static_cast<int>(AFX_IDC_TAB_CONTROL); }, 30,
                    [this](const std::vector<std::string>& keys) { steps().press(keys); }));
    Press({"alt+f", "u"});
    ASSERT_EQ(waitForStep("Page Setup gone round and closed", [&] { return steps().done() && sheet() == nullptr; }), "");
    EXPECT_TRUE(round.cycled()) << "Tab did not come round";
    std::vector<int> radios;
    for (const int id : round.reached()) {
        if (id == kPortrait || id == kLandscape || id == kLayoutSheet1 || id == kLayoutSheet2 || id == kListPrint) radios.push_back(id);
    }
    EXPECT_EQ(radios, (std::vector<int>{kLandscape, kListPrint}));
}

TEST_F(DialogKeysOnScreen, TabGoesRoundMeasurementOptionsInReadingOrder) {
    CInstrumentOptDlg dialog(main);
    dialog.SetIntervalAllowed(true);
    dialog.SetIntervalCheck(1);
    dialog.SetAverageCheck(1);
    // The person presses Tab until the focus is back where it started.
    app_on_screen::TabRound round;
    m_steps = std::make_unique<KeySteps>(round.steps([] { return app_on_screen::shownWindowTitled("Measurement Options") != nullptr; }, 20,
                                                     [this](const std::vector<std::string>& keys) { steps().press(keys); }));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(round.cycled()) << "Tab did not come round";
    // Reading order: the interval's check box, its count and its time, the averaging's check box and count,
    // then OK and Cancel.
    const std::vector<int> order = {CInstrumentOptDlg::kIntervalCheck,      CInstrumentOptDlg::kIntervalCountEdit,
                                    CInstrumentOptDlg::kIntervalTimePicker, CInstrumentOptDlg::kAverageCheck,
                                    CInstrumentOptDlg::kAverageCountEdit,   IDOK,
                                    IDCANCEL};
    EXPECT_EQ(round.reached(), order);
}

}  // namespace dialog_keys_screen
