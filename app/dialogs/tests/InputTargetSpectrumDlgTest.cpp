// Target input by spectra, worked by the scripted operator: loading and saving ".wcb" and ".lrv" files,
// banks keeping their values, and the name mode of a user illuminant.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CInputTargetSpectrumDlg.h"
#include "InputTargetIds.h"
#include "MeasuringDialogTestSupport.h"
#include "CurveFileChecks.h"
#include "grid/CGXGridWnd.h"
#include "mfc/AfxMessageBox.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace input_target_spectrum_dlg_test_file {

using namespace InputTargetIds;
using spectrum_file_test::FileText;
using spectrum_file_test::ReadWithPython;

namespace {

std::string Lines(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\r\n";
    return text;
}

class InputTargetSpectrumDlgTest : public measuring_dialog_test::MeasuringDialogTest {
protected:
    void SetUp() override {
        MeasuringDialogTest::SetUp();
        UseDemoInstrument();
    }
    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = (Home() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::vector<double> SpectrumOf(const CInputTargetSpectrumDlg& dialog, int entry) {
        std::vector<double> values;
        TargetPair bank, second, third;
        dialog.GetTargetData(entry, values, bank, second, third);
        return values;
    }
    // The texts column 1 shows in rows 1, 200 and 401.
    static ui::DialogScript::Action Shows(std::vector<std::string>& into) {
        return [&into](HWND dialog) {
            CGXGridWnd* grid = measuring_dialog_test::GridAt(dialog, kSpectrumGrid);
            for (const ROWCOL row : {1u, 200u, 401u}) into.push_back(grid->GetShownText(row, 1).str());
            return true;
        };
    }
};

}  // namespace

TEST_F(InputTargetSpectrumDlgTest, AReflectanceFileShowsInPercentAndSavesBackByteEqual) {
    const std::string text = Lines("0.50000", 401);
    op.answerFileDialog(WriteFile("half.wcb", text));
    const std::string saved = (Home() / "saved.wcb").string();
    op.answerFileDialog(saved);
    std::vector<std::string> before, loaded;
    op.onDialog(kSpectrumDialog)
        .call("fresh", Shows(before))
        .click(kLoadButton)
        .call("loaded", Shows(loaded))
        .click(kSaveButton)
        .click(IDOK);
    CInputTargetSpectrumDlg dialog;
    dialog.SetBank(1, 3);
    ASSERT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(before, (std::vector<std::string>{"1.00", "1.00", "1.00"}));  // the default of 1 percent
    EXPECT_EQ(loaded, (std::vector<std::string>{"50.00", "50.00", "50.00"}));
    EXPECT_EQ(FileText(saved), text);
    EXPECT_EQ(SpectrumOf(dialog, 0), std::vector<double>(401, 50.0));
    FormatMap format;
    dialog.GetDataFormat(format);
    EXPECT_EQ(format.type, 1);
    EXPECT_EQ(format.amount, 401);
    EXPECT_EQ(format.output, 1);
    EXPECT_EQ(format.pitch, 1);
    EXPECT_EQ(format.shortWave, 380);
    EXPECT_EQ(format.longWave, 780);
}

TEST_F(InputTargetSpectrumDlgTest, AReflectanceAboveTwoIsRefusedAndTwoIsShownAs200) {
    op.answerFileDialog(WriteFile("over.wcb", Lines("0.5", 200) + "2.00001\r\n" + Lines("0.5", 200)));
    op.answerFileDialog(WriteFile("two.wcb", Lines("0.5", 199) + "2.0\r\n" + Lines("0.5", 201)));
    std::vector<std::string> refused, loaded;
    op.onDialog(kSpectrumDialog)
        .click(kLoadButton)
        .call("refused", Shows(refused))
        .click(kLoadButton)
        .call("loaded", Shows(loaded))
        .click(IDOK);
    CInputTargetSpectrumDlg dialog;
    dialog.SetBank(1, 3);
    ASSERT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(MessageIds(), std::vector<UINT>{kTextBadCurveFile});
    EXPECT_EQ(refused, (std::vector<std::string>{"1.00", "1.00", "1.00"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"50.00", "200.00", "50.00"}));
}

TEST_F(InputTargetSpectrumDlgTest, AFreshLightSourceEntrySavesItsDefaultInExponentForm) {
    const std::string saved = (Home() / "fresh.lrv").string();
    op.answerFileDialog((Home() / "no-such-folder" / "fresh.lrv").string());
    op.answerFileDialog(saved);
    op.onDialog(kSpectrumDialog).click(kSaveButton).click(kSaveButton).click(IDOK);
    CInputTargetSpectrumDlg dialog;
    dialog.SetBank(1, 2);
    ASSERT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u);  // the file error of the first save
    EXPECT_EQ(FileText(saved), Lines("1.000e-003", 401));
    EXPECT_EQ(ReadWithPython(saved), std::vector<double>(401, 0.001));
}

TEST_F(InputTargetSpectrumDlgTest, ThreeBanksKeepTheirValuesAcrossSwitchesForAGermanUser) {
    dialog_test::GermanUser german;
    if (!german.entered()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    op.onDialog(kSpectrumDialog)
        .typeInCell(kSpectrumGrid, 1, 1, "12,5")
        .select(kBankCombo, 1)
        .typeInCell(kSpectrumGrid, 2, 1, "34")
        .select(kBankCombo, 2)
        .typeInCell(kSpectrumGrid, 3, 1, "56")
        .select(kBankCombo, 0)
        .click(IDOK);
    CInputTargetSpectrumDlg dialog;
    dialog.SetBank(3, 5);
    ASSERT_EQ(dialog.DoModal(), IDOK);

    const double typed[] = {12.5, 34.0, 56.0};
    for (int entry = 0; entry < 3; ++entry) {
        SCOPED_TRACE(entry);
        std::vector<double> expected(401, 0.001);
        expected[static_cast<std::size_t>(entry)] = typed[entry];
        const std::vector<double> values = SpectrumOf(dialog, entry);
        ASSERT_EQ(values.size(), 401u);
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-9) << i;
        TargetPair bank, second, third;
        std::vector<double> ignored;
        dialog.GetTargetData(entry, ignored, bank, second, third);
        EXPECT_EQ(bank.first, 503 + entry);
    }
    std::vector<double> untouched{-1.0};
    TargetPair bank{-1, "kept"}, second, third;
    dialog.GetTargetData(3, untouched, bank, second, third);
    EXPECT_EQ(untouched, std::vector<double>{-1.0});
    EXPECT_EQ(bank.first, -1);
}

TEST_F(InputTargetSpectrumDlgTest, NameModeTakesTheFileNameCutTo60AndWantsAName) {
    const std::string text = Lines("2.500e+001", 401);
    const std::string longName = std::string(57, 'n') + ".lrv";  // 61 characters
    op.answerFileDialog(WriteFile("abc.lrv", text));
    op.answerFileDialog(WriteFile(longName, text));
    std::string afterFirst;
    op.onDialog(kSpectrumDialog)
        .click(kLoadButton)
        .call("first name", [&](HWND dialog) {
            afterFirst = ControlText(dialog, kNameEdit);
            return true;
        })
        .click(kLoadButton)
        .call("keep the long name", [&](HWND) { return true; })
        .setText(kNameEdit, "   ")
        .click(IDOK)
        .setText(kNameEdit, longName.substr(0, 60))
        .click(IDOK);
    CInputTargetSpectrumDlg dialog;
    dialog.SetTitle("User illuminant");
    dialog.SetNameMode(1);
    dialog.SetBank(1, 2);
    const std::vector<double> before(401, 7.0);
    dialog.SetSpectrum(0, before.data());
    dialog.m_strName = "Old";
    ASSERT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(afterFirst, "abc.lrv");
    EXPECT_EQ(MessageIds(), std::vector<UINT>{kTextNoName});
    EXPECT_EQ(dialog.GetName(), CString(longName.substr(0, 60).c_str()));
    EXPECT_EQ(SpectrumOf(dialog, 0), std::vector<double>(401, 25.0));
}

TEST_F(InputTargetSpectrumDlgTest, TheLoadButtonReadsEveryLineEndAndCutsTheNameTo60) {
    // A user illuminant loaded as a person loads it: 400 lines of 10 and a last one of 20.
    const auto file = [](const char* end, bool lastEnded) {
        std::string text;
        for (int i = 0; i < 400; ++i) text += std::string("1.000e+001") + end;
        return text + "2.000e+001" + (lastEnded ? end : "");
    };
    const std::string name60 = std::string(56, 's') + ".lrv";
    const std::string name70 = std::string(66, 'l') + ".lrv";
    struct Case {
        const char* what;
        std::string fileName;
        std::string text;
        bool loaded;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"CR LF", "crlf.lrv", file("\r\n", true), true, "crlf.lrv"},
        {"LF", "lf.lrv", file("\n", true), true, "lf.lrv"},
        {"CR CR LF", "crcrlf.lrv", file("\r\r\n", true), true, "crcrlf.lrv"},
        {"no line end after the last value", "open.lrv", file("\r\n", false), true, "open.lrv"},
        {"a name of 60 characters", name60, file("\n", false), true, name60},
        {"a name of 70 characters", name70, file("\r\n", true), true, name70.substr(0, 60)},
        {"400 lines", "short.lrv", Lines("1.000e+001", 400), false, "Old"},
    };
    std::vector<double> loaded(401, 10.0);
    loaded.back() = 20.0;
    const std::vector<double> before(401, 7.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfxClearMessageBoxRecords();
        op.answerFileDialog(WriteFile(c.fileName, c.text));
        op.onDialog(kSpectrumDialog).click(kLoadButton).click(IDOK);
        CInputTargetSpectrumDlg dialog;
        dialog.SetNameMode(1);
        dialog.SetBank(1, 2);
        dialog.SetSpectrum(0, before.data());
        dialog.m_strName = "Old";
        ASSERT_EQ(dialog.DoModal(), IDOK);

        EXPECT_EQ(SpectrumOf(dialog, 0), c.loaded ? loaded : before);
        EXPECT_EQ(dialog.GetName(), CString(c.name.c_str()));
        EXPECT_EQ(MessageIds(), c.loaded ? std::vector<UINT>{} : std::vector<UINT>{kTextBadCurveFile});
    }
}

TEST_F(InputTargetSpectrumDlgTest, AClampedValueTakesTheOperatorBackToItsCell) {
    ROWCOL row = 0, col = 0;
    std::string shown;
    op.onDialog(kSpectrumDialog)
        .typeInCell(kSpectrumGrid, 5, 1, "400")  // above 300
        .clickCell(kSpectrumGrid, 10, 1)
        .call("back in row 5",
              [&](HWND dialog) {
                  CGXGridWnd* grid = measuring_dialog_test::GridAt(dialog, kSpectrumGrid);
                  grid->GetCurrentCell(row, col);
                  shown = grid->GetShownText(5, 1).str();
                  return true;
              })
        .click(IDOK);
    CInputTargetSpectrumDlg dialog;
    dialog.SetBank(1, 2);
    ASSERT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(row, 5u);
    EXPECT_EQ(col, 1u);
    EXPECT_EQ(shown, "3.000e+02");
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u);  // the range text, once
    EXPECT_DOUBLE_EQ(SpectrumOf(dialog, 0)[4], 300.0);
}

}  // namespace input_target_spectrum_dlg_test_file
