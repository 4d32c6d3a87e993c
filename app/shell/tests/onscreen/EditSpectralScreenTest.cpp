// The spectrum calculator opened from the Measurement menu on a screen, on a sample whose spectrum is given
// in 10-nm steps: OK has no 401-value result to add, says why in a message box, and the calculator stays
// open until the person cancels it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "CBaseData.h"
#include "CEditSpectralDlg.h"
#include "ListManagerTestSupport.h"
#include "ScreenDriver.h"
#include "gdi/Pictures.h"
#include "mfc/AfxMessageBox.h"

namespace spectrum_calculator_screen {

using app_on_screen::AppOnScreen;
using app_on_screen::WhenReady;
using testing_support::RunningTool;
using testing_support::waitForStep;

constexpr const char* kTitle = "Spectrum Calculation";

HWND Calculator() { return app_on_screen::shownWindowTitled(kTitle); }

// A message box over the calculator: a dialog window of another title.
HWND BoxOverCalculator() {
    return app_on_screen::shownTopLevel([](HWND top) {
        char name[64] = {};
        char title[128] = {};
        GetClassName(top, name, sizeof name);
        GetWindowText(top, title, sizeof title);
        return std::string(name) == "#32770" && std::string(title) != kTitle;
    });
}

// The key goes to the window that has the focus, as a person's does.
std::unique_ptr<RunningTool> Key(const char* key) { return std::make_unique<RunningTool>(testing_support::personKeys({key})); }

class SpectrumCalculatorOnScreen : public AppOnScreen {};

TEST_F(SpectrumCalculatorOnScreen, OkWithoutAFullSpectrumSaysWhyAndTheCalculatorStays) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    // A sample measured in 10-nm steps: no 1-nm spectrum to calculate with.
    CListManager& lists = doc->GetListManager();
    list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, "Ten-nm");
    lists.SetCurrentList(CListManager::kAllSamples, CListManager::kAllSamplesId);
    lists.SelectRows(false, {1});
    AfxClearMessageBoxRecords();

    std::vector<std::unique_ptr<RunningTool>> hands;
    long boxDifference = -1;
    bool stayed = false;
    // The person presses Enter in the calculator, takes note of the box with Enter, and finds the calculator
    // still there, which Escape then closes.
    const WhenReady ok([] { return Calculator() != nullptr; }, [&] { hands.push_back(Key("Return")); });
    const WhenReady noted([] { return BoxOverCalculator() != nullptr; }, [&] {
        const HWND box = BoxOverCalculator();
        boxDifference = testing_support::waitForPicture(app_on_screen::screenWindowOf(box)->winId(),
                                                        gdi::renderWindow(box), "spectrum-calculator-no-result");
        hands.push_back(Key("Return"));
    });
    const WhenReady cancel([&] { return noted.done() && BoxOverCalculator() == nullptr && Calculator() != nullptr; },
                           [&] {
                               stayed = true;
                               hands.push_back(Key("Escape"));
                           });
    Press({"alt+m", "c"});
    ASSERT_EQ(waitForStep("the calculator to be closed", [&] { return ok.done() && Calculator() == nullptr; }), "");

    EXPECT_TRUE(stayed) << "OK closed the calculator";
    EXPECT_EQ(boxDifference, 0) << "the screen does not show the box's picture";
    const std::vector<AfxMessageBoxRecord> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].textId, CEditSpectralDlg::kTextNoResult);
    EXPECT_NE(boxes[0].text.str().find("380 to 780 nm in 1-nm steps"), std::string::npos) << boxes[0].text.str();
    EXPECT_EQ(doc->GetAllSampleList()->size(), 1u) << "nothing was added";
}

}  // namespace spectrum_calculator_screen
