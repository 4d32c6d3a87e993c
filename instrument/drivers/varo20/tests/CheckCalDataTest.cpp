// The confirmation of a channel file: its values in each colour space, the rows a single calibration and a
// user observer leave empty, and the colour space handed back only after OK.

#include <string>
#include <vector>

#include "CCheckCalDataDlg.h"
#include "COptionalCalibrationVaro20Dlg.h"
#include "Varo20Fixture.h"
#include "mfc/ResourceHandle.h"
#include "win32/Dialogs.h"
#include "win32/Module.h"
#include "DialogItemText.h"

namespace {

constexpr UINT kCheckConfirmation = 2501;
constexpr int kColorSpace = 1732;

// The three fields of a row: 0 the target, 1 to 4 white, red, green, blue.
std::vector<std::string> rowOf(HWND dialog, int row) {
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i)
        texts.push_back(testing_support::dialogItemText(dialog, 2509 + 3 * row + i));
    return texts;
}

}  // namespace

class Varo20CheckCalDataTest : public Varo20Test {
protected:
    INT_PTR run(bool matrix, int observer, int colorSpace, int& colorSpaceAfter) {
        CResourceScope resources(moduleOfAddress(reinterpret_cast<const void*>(&zeltvaro20::chooseValueFormat)));
        zeltvaro20::CCheckCalDataDlg dialog;
        dialog.setChannel(4);
        dialog.setCalibrationMode(matrix, matrix ? "Matrix" : "Single");
        dialog.setId("ID");
        dialog.setObserver(observer, "");
        // D65 white as target and white point; red, green and blue each a primary's X, Y, Z.
        const double target[3] = {95.047, 100.0, 108.883};
        const double setting[12] = {95.047, 100.0, 108.883, 41.24, 21.26, 1.93, 35.76, 71.52, 11.92, 0.0, 7.22, 95.05};
        dialog.setTargetData(target);
        dialog.setSettingData(setting);
        dialog.setColorSpace(colorSpace);
        const INT_PTR result = dialog.DoModal();
        colorSpaceAfter = dialog.getColorSpace();
        return result;
    }
};

TEST_F(Varo20CheckCalDataTest, ValuesFollowTheColourSpaceAndOnlyOkHandsItBack) {
    // x = X / (X + Y + Z), u' = 4X / (X + 15Y + 3Z), v' = 9Y / (X + 15Y + 3Z) of D65, worked by hand.
    std::vector<std::vector<std::string>> shown;
    std::string observerText;
    person().onDialog(kCheckConfirmation).call("look", [&](HWND d) {
        shown.push_back(rowOf(d, 0));
        observerText = testing_support::dialogItemText(d, 2505);
        return true;
    }).selectText(kColorSpace, "Lvu'v'").call("look", [&](HWND d) {
        shown.push_back(rowOf(d, 1));
        shown.push_back(rowOf(d, 4));  // blue's X is 0: not converted
        return true;
    }).selectText(kColorSpace, "XYZ").call("look", [&](HWND d) {
        shown.push_back(rowOf(d, 2));
        return true;
    }).click(IDCANCEL);
    int after = 0;
    EXPECT_EQ(run(true, 2, 1300, after), IDCANCEL);
    EXPECT_EQ(after, 1300);
    EXPECT_EQ(observerText, "------");
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"100.00", "0.3127", "0.3290"},
                                                            {"100.00", "0.1978", "0.4683"},
                                                            {"", "", ""},
                                                            {"41.24", "21.26", "1.93"}}));

    person().onDialog(kCheckConfirmation).selectText(kColorSpace, "XYZ").click(IDOK);
    EXPECT_EQ(run(true, 2, 1300, after), IDOK);
    EXPECT_EQ(after, 1000);
}

TEST_F(Varo20CheckCalDataTest, AUserObserverOrASingleCalibrationLeavesFieldsEmpty) {
    struct Case {
        const char* what;
        bool matrix;
        int observer;
        std::vector<std::string> white;
        std::vector<std::string> red;
    };
    const Case cases[] = {
        {"user observer 1", true, 90, {"", "", ""}, {"", "", ""}},
        {"another observer", true, 9, {"", "", ""}, {"", "", ""}},
        {"single calibration", false, 10, {"95.05", "100.00", "108.88"}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> white;
        std::vector<std::string> red;
        person().onDialog(kCheckConfirmation).call("look", [&](HWND d) {
            white = rowOf(d, 1);
            red = rowOf(d, 2);
            return true;
        }).click(IDCANCEL);
        int after = 0;
        run(c.matrix, c.observer, 1000, after);
        EXPECT_EQ(white, c.white);
        EXPECT_EQ(red, c.red);
    }
}
