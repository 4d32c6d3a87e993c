// Target input by colour values, worked by the scripted operator: the colour spaces offered, the ranges,
// the conversions to X, Y, Z and back, foot-lamberts, and what the document reads after OK.

#include <gtest/gtest.h>
#include <lcms2.h>

#include <string>
#include <vector>

#include "CInputTargetDlg.h"
#include "CalculateColorControl.h"
#include "InputTargetIds.h"
#include "ListItemIterator.h"
#include "DialogTestSupport.h"
#include "MeasuringDialogTestSupport.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace input_target_dlg_test_file {

using namespace InputTargetIds;

namespace {

class InputTargetDlgTest : public measuring_dialog_test::MeasuringDialogTest {
protected:
    void SetUp() override {
        MeasuringDialogTest::SetUp();
        UseDemoInstrument();
    }
    // The dialog with the observer and illuminant as a document's lists hold them.
    std::unique_ptr<CInputTargetDlg> MakeDialog(int observer, int illuminant, int bankCount, int type, int space) {
        observers.Clear();
        illuminants.Clear();
        observers.AddItem(observer, "observer");
        illuminants.AddItem(illuminant, "illuminant");
        auto dialog = std::make_unique<CInputTargetDlg>(&calculator, &observers, &illuminants);
        dialog->SetBank(bankCount, type);
        dialog->SetColorSpace(space);
        return dialog;
    }
    static std::vector<double> XYZOf(const CInputTargetDlg& dialog, int entry) {
        std::vector<double> values;
        int observer = 0, illuminant = 0;
        CString observerName, illuminantName;
        TargetPair bank, second, third;
        dialog.GetTargetData(entry, 1, values, observer, observerName, illuminant, illuminantName, bank, second, third);
        return values;
    }
    static std::vector<int> OfferedSpaces(HWND dialog) {
        const HWND combo = GetDlgItem(dialog, kColorSpaceCombo);
        std::vector<int> codes;
        const auto count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) codes.push_back(static_cast<int>(SendMessage(combo, CB_GETITEMDATA, i, 0)));
        return codes;
    }
    ui::DialogScript::Action Shows(std::vector<std::string>& into) {
        return [&into](HWND dialog) {
            for (int id = kFirstValue; id < kFirstValue + 3; ++id) into.push_back(ControlText(dialog, id));
            return true;
        };
    }
    void TypeTriple(ui::DialogScript& script, const char* a, const char* b, const char* c) {
        script.setText(kFirstValue, a).setText(kFirstValue + 1, b).setText(kFirstValue + 2, c);
    }

    CalculateColorControl calculator;
    ListItemIterator observers;
    ListItemIterator illuminants;
};

}  // namespace

TEST_F(InputTargetDlgTest, OffersTheColourSpacesOfTheMeasurementTypeAndObserver) {
    struct Case {
        int type;
        int observer;
        int requested;
        std::vector<int> offered;
        int shown;
    };
    const std::vector<Case> cases = {
        {3, 2, kSpaceLab, {kSpaceXYZ, kSpaceLab, kSpaceHunterLab}, kSpaceLab},
        {3, 10, kSpaceYxy, {kSpaceXYZ, kSpaceLab, kSpaceHunterLab}, kSpaceXYZ},  // not offered: XYZ
        {2, 2, kSpaceYuv, {kSpaceXYZ, kSpaceYxy, kSpaceYuv}, kSpaceYuv},
        {2, 10, kSpaceYxy, {kSpaceXYZ}, kSpaceXYZ},
        {5, 2, kSpaceLab, {kSpaceXYZ, kSpaceYxy, kSpaceYuv}, kSpaceXYZ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " observer " << c.observer);
        std::vector<int> offered;
        std::string firstLabel;
        op.onDialog(kValuesDialog)
            .call("read the offer", [&](HWND dialog) {
                offered = OfferedSpaces(dialog);
                firstLabel = ControlText(dialog, kFirstLabel);
                return true;
            })
            .click(IDOK);
        auto dialog = MakeDialog(c.observer, 4, 1, c.type, c.requested);
        ASSERT_EQ(dialog->DoModal(), IDOK);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(dialog->GetColorSpace(), c.shown);
        EXPECT_EQ(firstLabel, c.shown == kSpaceXYZ ? "X" : c.shown == kSpaceLab ? "L*" : "Lv");
    }
}

TEST_F(InputTargetDlgTest, LabBecomesTheXYZOfTheWhitePointOfObserverAndIlluminant) {
    struct Case {
        int observer;
        int illuminant;
        cmsCIEXYZ white;  // published white points, Y = 1
    };
    const Case cases[] = {
        {2, 4, {0.95047, 1.0, 1.08883}},   // D65, 2 degrees
        {10, 3, {0.96720, 1.0, 0.81427}},  // D50, 10 degrees
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "observer " << c.observer << " illuminant " << c.illuminant);
        auto& script = op.onDialog(kValuesDialog);
        TypeTriple(script, "50", "20", "-30");
        script.click(IDOK);
        auto dialog = MakeDialog(c.observer, c.illuminant, 1, 3, kSpaceLab);
        ASSERT_EQ(dialog->DoModal(), IDOK);

        const cmsCIELab lab{50.0, 20.0, -30.0};
        cmsCIEXYZ expected;
        cmsLab2XYZ(&c.white, &expected, &lab);
        const std::vector<double> XYZ = XYZOf(*dialog, 0);
        ASSERT_EQ(XYZ.size(), 3u);
        EXPECT_NEAR(XYZ[0], expected.X * 100.0, 0.02);
        EXPECT_NEAR(XYZ[1], expected.Y * 100.0, 1e-6);
        EXPECT_NEAR(XYZ[2], expected.Z * 100.0, 0.02);
        EXPECT_EQ(dialog->GetColorSpace(), kSpaceLab);
    }
}

TEST_F(InputTargetDlgTest, ChromaticitiesGoToXYZAndBack) {
    // Y 50, x 0.3, y 0.4: X = x / y Y = 37.5, Z = (1 - x - y) / y Y = 37.5. Y 50, u' 0.2, v' 0.45:
    // X = 9 u' / (4 v') Y = 50, Z = (12 - 3 u' - 20 v') / (4 v') Y = 66.666..., and x = y = 0.3.
    std::vector<std::string> asXYZ, asYxy;
    auto& script = op.onDialog(kValuesDialog);
    script.select(kColorSpaceCombo, 1);  // Yxy
    TypeTriple(script, "50", "0.3", "0.4");
    script.select(kColorSpaceCombo, 0).call("XYZ", Shows(asXYZ)).select(kColorSpaceCombo, 2);  // Yu'v'
    TypeTriple(script, "50", "0.2", "0.45");
    script.select(kColorSpaceCombo, 1).call("Yxy", Shows(asYxy)).click(IDOK);
    auto dialog = MakeDialog(2, 4, 1, 2, kSpaceXYZ);
    ASSERT_EQ(dialog->DoModal(), IDOK);

    EXPECT_EQ(asXYZ, (std::vector<std::string>{"37.50000", "50.00000", "37.50000"}));
    EXPECT_EQ(asYxy, (std::vector<std::string>{"50.00000", "0.3000", "0.3000"}));
    const std::vector<double> XYZ = XYZOf(*dialog, 0);
    ASSERT_EQ(XYZ.size(), 3u);
    EXPECT_NEAR(XYZ[0], 50.0, 1e-9);
    EXPECT_NEAR(XYZ[1], 50.0, 1e-9);
    EXPECT_NEAR(XYZ[2], 200.0 / 3.0, 1e-9);
}

// A German user types and reads the values with a decimal comma, as in every number field: "0.3" is no
// number there, "0,3" is.
TEST_F(InputTargetDlgTest, AGermanUserTypesAndReadsDecimalCommas) {
    dialog_test::GermanUser german;
    if (!german.entered()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    std::vector<std::string> asXYZ;
    auto& script = op.onDialog(kValuesDialog);
    script.select(kColorSpaceCombo, 1);  // Yxy
    TypeTriple(script, "50", "0.3", "0.4");
    script.select(kColorSpaceCombo, 0);  // refused: the selection stays
    TypeTriple(script, "50", "0,3", "0,4");
    script.select(kColorSpaceCombo, 0).call("XYZ", Shows(asXYZ)).click(IDOK);
    auto dialog = MakeDialog(2, 4, 1, 2, kSpaceXYZ);
    AfxClearMessageBoxRecords();
    ASSERT_EQ(dialog->DoModal(), IDOK);

    std::vector<UINT> prompts;
    for (const AfxMessageBoxRecord& record : AfxGetMessageBoxRecords()) prompts.push_back(record.textId != 0 ? record.textId : record.helpId);
    EXPECT_EQ(prompts, std::vector<UINT>{AFX_IDP_PARSE_REAL});
    EXPECT_EQ(asXYZ, (std::vector<std::string>{"37,50000", "50,00000", "37,50000"}));
    const std::vector<double> XYZ = XYZOf(*dialog, 0);
    ASSERT_EQ(XYZ.size(), 3u);
    EXPECT_NEAR(XYZ[0], 37.5, 1e-9);
    EXPECT_NEAR(XYZ[2], 37.5, 1e-9);
}

TEST_F(InputTargetDlgTest, ChromaticitiesAddingUpToMoreThanOneAreRefused) {
    HWND focusAfterRefusal = nullptr;
    HWND field1209 = nullptr;
    int spaceAfterRefusal = 0;
    auto& script = op.onDialog(kValuesDialog);
    TypeTriple(script, "10", "0.5", "0.5001");
    script.click(IDOK)
        .call("after the refusal",
              [&](HWND dialog) {
                  focusAfterRefusal = GetFocus();
                  field1209 = GetDlgItem(dialog, kFirstValue + 1);
                  const HWND combo = GetDlgItem(dialog, kColorSpaceCombo);
                  spaceAfterRefusal = static_cast<int>(
                      SendMessage(combo, CB_GETITEMDATA, SendMessage(combo, CB_GETCURSEL, 0, 0), 0));
                  return true;
              })
        .setText(kFirstValue + 2, "0.5")  // x + y = 1 is accepted
        .click(IDOK);
    auto dialog = MakeDialog(2, 4, 1, 2, kSpaceYxy);
    ASSERT_EQ(dialog->DoModal(), IDOK);

    EXPECT_EQ(MessageIds(), std::vector<UINT>{kTextChromaticityTooLarge});
    EXPECT_EQ(focusAfterRefusal, field1209);
    EXPECT_EQ(spaceAfterRefusal, kSpaceYxy);
    const std::vector<double> XYZ = XYZOf(*dialog, 0);
    ASSERT_EQ(XYZ.size(), 3u);
    EXPECT_NEAR(XYZ[0], 10.0, 1e-9);
    EXPECT_NEAR(XYZ[1], 10.0, 1e-9);
    EXPECT_NEAR(XYZ[2], 0.0, 1e-9);
}

TEST_F(InputTargetDlgTest, FootLambertsWithTheTwoDegreeObserver) {
    std::vector<std::string> asXYZ, asYxy;
    auto& script = op.onDialog(kValuesDialog);
    TypeTriple(script, "1", "0.3", "0.4");
    script.select(kColorSpaceCombo, 0)
        .call("XYZ", Shows(asXYZ))
        .select(kColorSpaceCombo, 1)
        .call("Yxy", Shows(asYxy))
        .click(IDOK);
    auto dialog = MakeDialog(2, 4, 1, 2, kSpaceYxy);
    dialog->m_nBrightnessUnit = 1;
    ASSERT_EQ(dialog->DoModal(), IDOK);

    ASSERT_EQ(asXYZ.size(), 3u);
    EXPECT_EQ(asXYZ[1], "3.42600");  // 1 ft-L = 3.426 cd/m2
    EXPECT_EQ(asYxy, (std::vector<std::string>{"1.00000", "0.3000", "0.4000"}));
    const std::vector<double> XYZ = XYZOf(*dialog, 0);
    ASSERT_EQ(XYZ.size(), 3u);
    EXPECT_NEAR(XYZ[1], 3.426, 1e-12);
}

TEST_F(InputTargetDlgTest, ReflectanceXYZAbove200IsRefusedAndNothingChanges) {
    HWND focus = nullptr;
    HWND field1208 = nullptr;
    int spaceAfterSwitch = 0;
    op.onDialog(kValuesDialog)
        .setText(kFirstValue, "200.5")
        .select(kColorSpaceCombo, 1)  // the switch to L*a*b* is undone
        .call("back in XYZ",
              [&](HWND dialog) {
                  const HWND combo = GetDlgItem(dialog, kColorSpaceCombo);
                  spaceAfterSwitch = static_cast<int>(
                      SendMessage(combo, CB_GETITEMDATA, SendMessage(combo, CB_GETCURSEL, 0, 0), 0));
                  return true;
              })
        .click(IDOK)
        .call("still open",
              [&](HWND dialog) {
                  focus = GetFocus();
                  field1208 = GetDlgItem(dialog, kFirstValue);
                  return true;
              })
        .click(IDCANCEL);
    auto dialog = MakeDialog(2, 4, 1, 3, kSpaceXYZ);
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 2u);  // the range prompt, at the switch and at OK
    EXPECT_EQ(spaceAfterSwitch, kSpaceXYZ);
    EXPECT_EQ(focus, field1208);
    EXPECT_EQ(XYZOf(*dialog, 0), (std::vector<double>{80.0, 80.0, 80.0}));
}

TEST_F(InputTargetDlgTest, EveryBankGivesItsTargetAndNoOtherEntryIsHandedOut) {
    // Five banks (type 6) keep their own values across switches; OK without edits gives 80, 80, 80.
    auto& script = op.onDialog(kValuesDialog);
    script.select(kBankCombo, 2).setText(kFirstValue, "12.5").select(kBankCombo, 4).select(kBankCombo, 0).click(IDOK);
    auto dialog = MakeDialog(2, 4, 5, 6, kSpaceXYZ);
    ASSERT_EQ(dialog->DoModal(), IDOK);

    FormatMap format;
    dialog->GetDataFormat(format);
    EXPECT_EQ(format.type, 2);
    EXPECT_EQ(format.amount, 3);
    EXPECT_EQ(format.output, 5);
    EXPECT_EQ(dialog->GetEntryCount(), 1);
    EXPECT_FALSE(dialog->SetValues(1, 2, 3));
    for (int entry = 0; entry < 5; ++entry) {
        SCOPED_TRACE(entry);
        std::vector<double> values;
        int observer = 0, illuminant = 0;
        CString observerName, illuminantName;
        TargetPair bank, second{7, "x"}, third{7, "x"};
        ASSERT_TRUE(dialog->GetTargetData(entry, 1, values, observer, observerName, illuminant, illuminantName, bank,
                                          second, third));
        EXPECT_EQ(values, entry == 2 ? (std::vector<double>{12.5, 80.0, 80.0}) : (std::vector<double>{80.0, 80.0, 80.0}));
        EXPECT_EQ(observer, 2);
        EXPECT_EQ(illuminant, 4);
        EXPECT_EQ(bank.first, 501 + entry);
        EXPECT_EQ(second, (TargetPair{0, CString()}));
        EXPECT_EQ(third, (TargetPair{0, CString()}));
    }
    for (const int outside : {-1, 5, 6}) {
        SCOPED_TRACE(outside);
        std::vector<double> values{1.0};
        int observer = -3, illuminant = -3;
        CString observerName, illuminantName;
        TargetPair bank{-3, "kept"}, second, third;
        EXPECT_FALSE(dialog->GetTargetData(outside, 1, values, observer, observerName, illuminant, illuminantName,
                                           bank, second, third));
        EXPECT_EQ(values, std::vector<double>{1.0});
        EXPECT_EQ(observer, -3);
        EXPECT_EQ(bank.first, -3);
    }
}

TEST_F(InputTargetDlgTest, OneBankOfTypeTwoIsHandedOutAloneWithAnEmptyBankBeyondTheList) {
    op.onDialog(kValuesDialog).click(IDOK);
    auto dialog = MakeDialog(2, 4, 2, 2, kSpaceXYZ);  // type 2 lists one bank
    ASSERT_EQ(dialog->DoModal(), IDOK);
    std::vector<double> values;
    int observer = 0, illuminant = 0;
    CString observerName, illuminantName;
    TargetPair bank{9, "x"}, second, third;
    ASSERT_TRUE(dialog->GetTargetData(1, 1, values, observer, observerName, illuminant, illuminantName, bank, second, third));
    EXPECT_EQ(bank, (TargetPair{0, CString()}));
    EXPECT_FALSE(dialog->GetTargetData(2, 1, values, observer, observerName, illuminant, illuminantName, bank, second, third));
}

}  // namespace input_target_dlg_test_file
