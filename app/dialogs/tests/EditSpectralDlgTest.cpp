// The spectrum calculator: the point-wise operations and their missing-value rules, the characters a
// typed constant keeps (for a C and a German user), operands from entries and files, OK without a
// full spectrum, and the calls the graph receives, recorded by a stand-in registered under the graph's class id.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CEditSpectralDlg.h"
#include "CLumetraDoc.h"
#include "DialogTestSupport.h"
#include "ItemComposite.h"
#include "MeasData.h"
#include "RecordingSpectralGraph.h"
#include "com/ui/COleControlSite.h"
#include "mfc/CComboBox.h"

namespace {

using Op = CEditSpectralDlg::Operation;
using Fn = CEditSpectralDlg::Function;
// A missing value is marked by FLT_MAX held in a double. The conversion is exact, so values that
// have passed through float storage still compare equal to the mark. Results too large for a float
// are expected to become the same mark.
constexpr double kMissing = FLT_MAX;

// ---- the graph stand-in (testing/support) ----

using testing_support::GraphCall;
using testing_support::idsOf;
using testing_support::lastRedraw;

// ---- spectra ----

// 401 values: fill everywhere, value at 500 nm (index 120).
std::vector<double> Spectrum(double fill, double at500 = NAN) {
    std::vector<double> values(401, fill);
    // NaN means that no point is to differ. It has to be asked for with isnan, because NaN
    // compares unequal even to itself. The points lie 1 nm apart from 380 nm, which puts 500 nm at
    // 500 - 380 = 120.
    if (!std::isnan(at500)) values[120] = at500;
    return values;
}

// std::to_string writes six decimals, so 2.0 becomes "2.000000". The last value ends in a line
// break too, so text appended to the result starts a line of its own.
std::string Lines(double value, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(value) + "\r\n";
    return text;
}

// A test adds its entries and selects a sample first, because the dialog takes its first operand
// from the selection. The script then works the dialog inside DoModal, and the result is read from
// the dialog object either in a script step or after it has closed.
class EditSpectralDlgTest : public dialog_test::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The graph is an embedded control, and MFC needs its container support switched on before
        // a dialog holding such a control is created.
        ASSERT_TRUE(AfxEnableControlContainer());
        // The record is shared between tests, so calls left by an earlier one are dropped before a
        // dialog is opened.
        testing_support::graphCalls().clear();
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
    }
    // An entry of one record holding the values, made as a measurement makes it.
    void Add(int dataClass, const char* name, const std::vector<double>& values, int kind = 2) {
        CListManager& lists = doc->GetListManager();
        // Targets and samples are numbered separately, each from 1: after three samples, the first
        // target still gets number 1.
        const int number =
            lists.GetEntryCount(dataClass == CBaseData::kTarget ? CListManager::kAllTargets : CListManager::kAllSamples) + 1;
        MeasData measurement;
        measurement.values = values;
        FormatMap format;
        format.type = 3;
        format.amount = static_cast<int>(values.size());
        format.output = 1;
        // 401 values from 380 to 780 nm lie 1 nm apart, and 41 values cover the same range in
        // steps of 10. An entry of another length also gets a pitch of 10 and type 3, so the
        // format's type does not set a colour entry apart; its kind does.
        format.pitch = values.size() == 401 ? 1 : 10;
        format.shortWave = 380;
        format.longWave = 780;
        lists.AddMeasuredEntry(&doc->GetSerializeData(), dataClass, number, name, "", kind, {measurement}, format);
    }
    // Only the sample in that row of the all-samples list is selected.
    void SelectSample(int row) {
        CListManager& lists = doc->GetListManager();
        // The list is made current before its row is selected, rows counting from 1. A dialog
        // opened afterwards finds its first operand through this selection.
        lists.SetCurrentList(CListManager::kAllSamples, CListManager::kAllSamplesId);
        lists.SelectRows(false, {row});
    }
    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = (Home() / name).string();
        // Binary mode keeps the line ends as they were given. The temporary stream is closed at
        // the end of the statement, so the file is complete before its path is handed on.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The returned step fills the caller's vectors by reference while the dialog runs, so they
    // must outlive DoModal. It appends, so a second reading into the same vectors would add to the
    // first.
    static ui::DialogScript::Action ReadCombo(std::vector<std::string>& items, std::vector<long>& data) {
        return [&items, &data](HWND dialog) {
            const HWND combo = GetDlgItem(dialog, CEditSpectralDlg::kOperandCombo);
            const int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                char text[256] = {};
                SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                items.push_back(text);
                data.push_back(static_cast<long>(SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
            }
            return true;
        };
    }
    static std::vector<double> ResultOf(const CEditSpectralDlg& dialog) {
        std::vector<double> result;
        dialog.GetResultSpectrum(result);
        return result;
    }

    CLumetraDoc* doc = nullptr;
};

}  // namespace

TEST(EditSpectralArithmetic, OperationsKeepMissingValuesAndTurnZeroDivisorsIntoZero) {
    // Expected values are worked by hand; only the point at 500 nm differs from the fill.
    struct Case {
        const char* what;
        enum { Spectra, Constant, Function } kind;
        Op op;
        // Read in the Function cases only, as op is read only in the other two kinds; the one not
        // in use just fills its place in the row.
        Fn fn;
        double first;
        double second;    // NaN: no second operand
        double constant;
        double expected;
    };
    const double none = NAN;
    // A missing operand wins over the other rules, so a missing divisor gives missing, while a
    // divisor of 0 gives 0. Out-of-range results take the same positive mark whatever their sign:
    // 1e20 * 1e20 = 1e40 and -3e38 - 3e38 = -6e38 both become kMissing, since a float ends near
    // 3.4e38. A reciprocal of 0 follows the divisor rule and gives 0, but log10 of 0 is missing.
    const Case cases[] = {
        {"add", Case::Spectra, Op::Add, Fn::Log10, 2.0, 3.0, 0, 5.0},
        {"subtract takes first minus second", Case::Spectra, Op::Subtract, Fn::Log10, 2.0, 3.0, 0, -1.0},
        {"multiply", Case::Spectra, Op::Multiply, Fn::Log10, 2.0, 3.0, 0, 6.0},
        {"divide", Case::Spectra, Op::Divide, Fn::Log10, 3.0, 2.0, 0, 1.5},
        {"divisor 0 in the spectrum", Case::Spectra, Op::Divide, Fn::Log10, 3.0, 0.0, 0, 0.0},
        {"missing in the first", Case::Spectra, Op::Add, Fn::Log10, kMissing, 3.0, 0, kMissing},
        {"missing in the second", Case::Spectra, Op::Multiply, Fn::Log10, 2.0, kMissing, 0, kMissing},
        {"missing divisor", Case::Spectra, Op::Divide, Fn::Log10, 2.0, kMissing, 0, kMissing},
        {"product beyond the float range", Case::Spectra, Op::Multiply, Fn::Log10, 1e20, 1e20, 0, kMissing},
        {"difference beyond the float range", Case::Spectra, Op::Subtract, Fn::Log10, -3e38, 3e38, 0, kMissing},
        {"no second operand copies the first", Case::Spectra, Op::Divide, Fn::Log10, 7.0, none, 0, 7.0},
        {"constant on the right of subtract", Case::Constant, Op::Subtract, Fn::Log10, 2.0, none, 5.0, -3.0},
        {"constant on the right of divide", Case::Constant, Op::Divide, Fn::Log10, 2.0, none, 4.0, 0.5},
        {"constant divisor 0", Case::Constant, Op::Divide, Fn::Log10, 2.0, none, 0.0, 0.0},
        {"constant and a missing value", Case::Constant, Op::Add, Fn::Log10, kMissing, none, -1.0, kMissing},
        {"constant product beyond the range", Case::Constant, Op::Multiply, Fn::Log10, 3e38, none, 10.0, kMissing},
        {"log10 of 1000", Case::Function, Op::Add, Fn::Log10, 1000.0, none, 0, 3.0},
        {"log10 of 0", Case::Function, Op::Add, Fn::Log10, 0.0, none, 0, kMissing},
        {"log10 of a negative value", Case::Function, Op::Add, Fn::Log10, -1.0, none, 0, kMissing},
        {"exp of 0", Case::Function, Op::Add, Fn::Exp, 0.0, none, 0, 1.0},
        {"exp beyond the float range", Case::Function, Op::Add, Fn::Exp, 100.0, none, 0, kMissing},
        {"sqrt of 2.25", Case::Function, Op::Add, Fn::Sqrt, 2.25, none, 0, 1.5},
        {"sqrt of a negative value", Case::Function, Op::Add, Fn::Sqrt, -4.0, none, 0, kMissing},
        {"reciprocal of 4", Case::Function, Op::Add, Fn::Reciprocal, 4.0, none, 0, 0.25},
        {"reciprocal of 0", Case::Function, Op::Add, Fn::Reciprocal, 0.0, none, 0, 0.0},
        {"reciprocal of a missing value", Case::Function, Op::Add, Fn::Reciprocal, kMissing, none, 0, kMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> first = Spectrum(1.0, c.first);
        // An empty vector is how CombineSpectra is told that there is no second operand; it then
        // copies the first whatever the operation, so a divide leaves 7.0 as it is.
        const std::vector<double> second = std::isnan(c.second) ? std::vector<double>{} : Spectrum(1.0, c.second);
        std::vector<double> result;
        switch (c.kind) {
        case Case::Spectra: result = CEditSpectralDlg::CombineSpectra(c.op, first, second); break;
        case Case::Constant: result = CEditSpectralDlg::CombineConstant(c.op, first, c.constant); break;
        case Case::Function: result = CEditSpectralDlg::ApplyFunction(c.fn, first); break;
        }
        // A result of another length would make the reading of index 120 invalid, so the size is
        // asserted first.
        ASSERT_EQ(result.size(), 401u);
        EXPECT_DOUBLE_EQ(result[120], c.expected);
    }
}

TEST(EditSpectralNumbers, TheFilterKeepsWhatTheNumberRulesAllow) {
    struct Case {
        const char* typed;
        // A refused character is dropped and the next one is judged against what has been kept so
        // far. In "1e2.5" the 2 is dropped because it follows the mark directly, then the point,
        // and the 5 still stands directly after the mark, so "1e" remains.
        const char* kept;
    };
    // With '.' as the separator.
    const Case c[] = {
        {"1.5e-3", "1.5e-3"},
        {"1.5e3", "1.5e"},        // no digit directly after the exponent mark
        {"--2", "-2"},
        {"1-2", "12"},            // a minus only first or after the mark
        {"-1e-5", "-1e-5"},
        {"1e+5", "1e+5"},
        {"+1", "1"},              // a plus only after the mark
        {"1.2.3", "1.23"},
        {"1e2.5", "1e"},          // no digit directly after the mark, no separator after it
        {"1E-2e", "1E-2"},        // one mark, whatever its case
        {"1,5", "15"},
        {"a1b2 c", "12"},
        {"1\x82\x65-5", "15"},    // a double-byte character whose trail byte reads as 'e'
    };
    for (const Case& each : c) {
        SCOPED_TRACE(each.typed);
        // In the double-byte case, judging single bytes would take 0x65 for an exponent mark and
        // keep "1e-5"; judging whole characters drops both bytes, and then the minus, which leaves
        // "15".
        EXPECT_EQ(std::string(CEditSpectralDlg::FilterNumberText(each.typed).GetString()), each.kept);
    }

    // Created after the first table has run, because the separator follows the user's locale from
    // here to the end of the test. If the locale is not installed, the checks already made still
    // count.
    dialog_test::GermanUser german;
    if (!german.entered()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const Case g[] = {
        {"1,5e-3", "1,5e-3"},
        {"1.5", "15"},
        {"1,5e3", "1,5e"},
        {"1,,5", "1,5"},
    };
    // Comma and point change places: "1.5" loses its point here, just as "1,5" lost its comma
    // above.
    for (const Case& each : g) {
        SCOPED_TRACE(each.typed);
        EXPECT_EQ(std::string(CEditSpectralDlg::FilterNumberText(each.typed).GetString()), each.kept);
    }
}

TEST_F(EditSpectralDlgTest, TheComboOffersSpectralEntriesAndTheGraphShowsTheOperands) {
    Add(CBaseData::kSample, "S1", Spectrum(2.0, 4.0));
    Add(CBaseData::kSample, "Colour", std::vector<double>(3, 1.0), 1);  // a colour-value kind
    Add(CBaseData::kSample, "S3", Spectrum(1.0));
    Add(CBaseData::kTarget, "T1", Spectrum(0.5, 3.0));
    SelectSample(1);
    std::vector<std::string> items;
    std::vector<long> data;
    std::string firstName;
    std::vector<GraphCall> opened, withSecond;
    op.onDialog(CEditSpectralDlg::IDD)
        .call("read the combo", ReadCombo(items, data))
        .call("the graph at opening",
              [&](HWND dialog) {
                  opened = lastRedraw();
                  firstName = ControlText(dialog, CEditSpectralDlg::kFirstName);
                  return true;
              })
        .selectText(CEditSpectralDlg::kOperandCombo, "T1")
        .tick(CEditSpectralDlg::kShowSecond)
        .call("the graph with the second operand",
              [&](HWND) {
                  withSecond = lastRedraw();
                  return true;
              })
        .click(CEditSpectralDlg::kSubtractButton)
        .click(IDOK);
    CEditSpectralDlg dialog(doc);
    dialog.SetBank(1, 2);
    // Asserted, since the operands and the result checked below mean nothing unless the script got
    // as far as OK.
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(op.problems().empty()) << op.problems().front();

    EXPECT_EQ(items, (std::vector<std::string>{"", "S1", "S3", "T1"}));
    // The empty item carries 0, a sample its number, and the first target 10001, which keeps it
    // apart from sample 1. S3 has 3 and not 2 because the colour entry took number 2 before being
    // left out of the combo.
    EXPECT_EQ(data, (std::vector<long>{0, 1, 3, 10001}));
    EXPECT_EQ(firstName, "S1");

    // The order of the calls counts: 56 comes first, then 52 with the wavelengths, 55 with an
    // operand and 54 with the result. The indexes used below rest on it.
    ASSERT_EQ(idsOf(opened), (std::vector<long>{56, 52, 55, 54}));
    const GraphCall& wavelengths = opened[1];
    // The types are checked along with the values because the arguments reach the control as
    // VARIANTs. The array goes as a reference to a float, which does not tell its length, so the
    // number of points follows as an argument.
    EXPECT_EQ(wavelengths.types, (std::vector<VARTYPE>{VT_BYREF | VT_R4, VT_I4}));
    ASSERT_EQ(wavelengths.values.size(), 401u);
    EXPECT_EQ(wavelengths.values.front(), 380.0f);
    EXPECT_EQ(wavelengths.values[120], 500.0f);
    EXPECT_EQ(wavelengths.values.back(), 780.0f);
    const GraphCall& first = opened[2];
    EXPECT_EQ(first.types, (std::vector<VARTYPE>{VT_BYREF | VT_R4, VT_I4, VT_I4, VT_BOOL}));
    EXPECT_EQ(first.scalars, (std::vector<long>{401, 0, VARIANT_TRUE}));
    EXPECT_EQ(first.values[120], 4.0f);
    const GraphCall& target = opened[3];
    EXPECT_EQ(target.types, (std::vector<VARTYPE>{VT_BYREF | VT_R4, VT_I4, VT_I4}));
    EXPECT_EQ(target.scalars, (std::vector<long>{401, 0}));
    EXPECT_EQ(target.values, first.values) << "the result starts as a copy of the first operand";

    // Showing the second operand puts another 52 and 55 before the result, so its spectrum is
    // found at index 4. The redraw was recorded before Subtract was clicked.
    ASSERT_EQ(idsOf(withSecond), (std::vector<long>{56, 52, 55, 52, 55, 54}));
    EXPECT_EQ(withSecond[4].scalars, (std::vector<long>{401, 0, VARIANT_TRUE}));
    EXPECT_EQ(withSecond[4].values[120], 3.0f);
    EXPECT_EQ(withSecond[4].values[0], 0.5f);

    const std::vector<double> result = ResultOf(dialog);
    ASSERT_EQ(result.size(), 401u);
    EXPECT_DOUBLE_EQ(result[0], 1.5);    // 2 - 0.5
    EXPECT_DOUBLE_EQ(result[120], 1.0);  // 4 - 3
    FormatMap format;
    dialog.GetDataFormat(format);
    EXPECT_EQ(format.type, 3);
    EXPECT_EQ(format.amount, 401);
}

TEST_F(EditSpectralDlgTest, TypedConstantsAreFilteredAndAnEmptyItemCopiesTheFirstOperand) {
    Add(CBaseData::kSample, "S1", Spectrum(2.0));
    SelectSample(1);
    std::vector<std::string> shown;
    std::vector<double> copied;
    // Made before the script is written, because a step reads the result out of the running dialog
    // through a reference to this object.
    CEditSpectralDlg dialog(doc);
    // Appends the combo's text at three points of the script, so shown lists the texts in the
    // order of typing. Its parameter is the window and hides the dialog object of the same name.
    auto comboText = [&shown](HWND dialog) {
        shown.push_back(ControlText(dialog, CEditSpectralDlg::kOperandCombo));
        return true;
    };
    op.onDialog(CEditSpectralDlg::IDD)
        .click(CEditSpectralDlg::kMultiplyButton)
        .call("item 0 empty, nothing typed",
              [&](HWND) {
                  // Multiply was clicked with the empty item and no text, which counts as no
                  // second operand. The result must stay the first operand and not become a
                  // product with 0.
                  dialog.GetResultSpectrum(copied);
                  return true;
              })
        .type(CEditSpectralDlg::kOperandCombo, "1.5e3")
        .call("exponent", comboText)
        .setText(CEditSpectralDlg::kOperandCombo, "")
        .type(CEditSpectralDlg::kOperandCombo, "--2")
        .call("minus", comboText)
        .setText(CEditSpectralDlg::kOperandCombo, "")
        .type(CEditSpectralDlg::kOperandCombo, "1.5e-3")
        .call("kept", comboText)
        .click(CEditSpectralDlg::kAddButton)
        .click(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(copied, Spectrum(2.0));
    // The combo is emptied between the typings, so each text is filtered from its start and does
    // not continue the one kept before.
    EXPECT_EQ(shown, (std::vector<std::string>{"1.5e", "-2", "1.5e-3"}));
    const std::vector<double> result = ResultOf(dialog);
    ASSERT_EQ(result.size(), 401u);
    // The last text kept, 1.5e-3, is read as 0.0015 and added to 2.0. The operand is flat, so
    // index 200 stands for the other points as well.
    EXPECT_DOUBLE_EQ(result[200], 2.0015);
}

TEST_F(EditSpectralDlgTest, AGermanUserTypesTheConstantWithAComma) {
    dialog_test::GermanUser german;
    if (!german.entered()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    Add(CBaseData::kSample, "S1", Spectrum(2.0));
    SelectSample(1);
    std::string shown;
    op.onDialog(CEditSpectralDlg::IDD)
        .type(CEditSpectralDlg::kOperandCombo, "1.,5")
        .call("typed",
              [&](HWND dialog) {
                  shown = ControlText(dialog, CEditSpectralDlg::kOperandCombo);
                  return true;
              })
        .click(CEditSpectralDlg::kAddButton)
        .click(IDOK);
    CEditSpectralDlg dialog(doc);
    ASSERT_EQ(dialog.DoModal(), IDOK);

    // The point is dropped and the comma kept, so what remains is the number 1.5 as a German user
    // writes it.
    EXPECT_EQ(shown, "1,5");
    // 2.0 + 1.5 = 3.5 is exact in binary, so the whole spectrum can be compared without a
    // tolerance.
    EXPECT_EQ(ResultOf(dialog), Spectrum(3.5));
}

TEST_F(EditSpectralDlgTest, AFileOperandOfExactly401LinesIsTakenAndAShorterOneRefused) {
    Add(CBaseData::kSample, "S1", Spectrum(3.0));
    SelectSample(1);
    // The answers serve the clicks on Load in the order given here: the first click gets the file
    // of 400 lines, the second the longer one.
    op.answerFileDialog(WriteFile("short.lrv", Lines(1.0, 400)));
    op.answerFileDialog(WriteFile("half.lrv", Lines(2.0, 401) + "oops\r\n"));
    // The flags start as the opposite of what is expected, so a step that did not run cannot pass
    // for one that found the right state.
    bool clearAfterShort = true, clearAfterLoad = false, clearAfterClear = true;
    std::string itemAfterLoad, itemAfterClear;
    std::vector<double> divided, afterClear;
    CEditSpectralDlg dialog(doc);
    op.onDialog(CEditSpectralDlg::IDD)
        .click(CEditSpectralDlg::kLoadButton)
        .call("refused", [&](HWND d) { return clearAfterShort = Enabled(d, CEditSpectralDlg::kClearButton), true; })
        .click(CEditSpectralDlg::kLoadButton)
        .call("loaded",
              [&](HWND d) {
                  clearAfterLoad = Enabled(d, CEditSpectralDlg::kClearButton);
                  itemAfterLoad = ControlText(d, CEditSpectralDlg::kOperandCombo);
                  return true;
              })
        .click(CEditSpectralDlg::kDivideButton)
        .call("divided", [&](HWND) { return dialog.GetResultSpectrum(divided), true; })
        .click(CEditSpectralDlg::kClearButton)
        .click(CEditSpectralDlg::kDivideButton)
        .call("cleared",
              [&](HWND d) {
                  clearAfterClear = Enabled(d, CEditSpectralDlg::kClearButton);
                  itemAfterClear = ControlText(d, CEditSpectralDlg::kOperandCombo);
                  dialog.GetResultSpectrum(afterClear);
                  return true;
              })
        .click(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);

    // One message for two loads: the short file is refused with it, and the second file is taken
    // without a word.
    EXPECT_EQ(MessageIds(), std::vector<UINT>{CEditSpectralDlg::kTextBadFile});
    EXPECT_FALSE(clearAfterShort);
    EXPECT_TRUE(clearAfterLoad);
    // The combo shows the bare file name, although the file dialog was answered with a full path.
    EXPECT_EQ(itemAfterLoad, "half.lrv");
    // 3.0 / 2.0 = 1.5 at all points, so the values of the file were used and not the empty item.
    EXPECT_EQ(divided, Spectrum(1.5));
    EXPECT_FALSE(clearAfterClear);
    EXPECT_EQ(itemAfterClear, "");
    // After Clear the divide has no second operand and copies the first. Had the file's values
    // stayed behind, the result would still be 1.5.
    EXPECT_EQ(afterClear, Spectrum(3.0));
}

TEST_F(EditSpectralDlgTest, OkWithNoFullSpectrumSaysWhyAndTheDialogStays) {
    Add(CBaseData::kSample, "Short", std::vector<double>(41, 50.0));
    Add(CBaseData::kSample, "Full", Spectrum(2.0));
    struct Case {
        const char* what;
        std::vector<int> selected;  // rows of the all-samples list
    };
    // Three ways to have no full spectrum: no first operand, no single one, and one of 41 values
    // instead of 401.
    const Case cases[] = {{"nothing selected", {}}, {"two selected", {1, 2}}, {"a 10-nm spectrum", {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfxClearMessageBoxRecords();
        doc->GetListManager().SetCurrentList(CListManager::kAllSamples, CListManager::kAllSamplesId);
        doc->GetListManager().SelectRows(false, c.selected);
        // Set in the step after OK, which can run only while the dialog is open, so it tells a
        // refused OK from an accepted one.
        bool stayed = false;
        // Taken right after OK, so a message that came up only on Cancel would not be mistaken for
        // the reason given at OK.
        std::vector<UINT> saidAtOk;
        CEditSpectralDlg dialog(doc);
        op.onDialog(CEditSpectralDlg::IDD)
            .click(IDOK)
            .call("still open after OK", [&](HWND) { return stayed = true, saidAtOk = MessageIds(), true; })
            .click(IDCANCEL);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(op.problems().empty()) << op.problems().front();
        EXPECT_TRUE(stayed) << "OK closed the dialog";
        EXPECT_EQ(saidAtOk, std::vector<UINT>{CEditSpectralDlg::kTextNoResult});
    }
}

TEST_F(EditSpectralDlgTest, AShortSpectrumIsNoOperandAndNothingIsComputedFromIt) {
    Add(CBaseData::kSample, "Short", std::vector<double>(41, 50.0));
    Add(CBaseData::kSample, "Full", Spectrum(2.0));
    SelectSample(1);
    std::vector<double> afterAdd;
    CEditSpectralDlg dialog(doc);
    op.onDialog(CEditSpectralDlg::IDD)
        .selectText(CEditSpectralDlg::kOperandCombo, "Full")
        .click(CEditSpectralDlg::kAddButton)
        .click(CEditSpectralDlg::kLog10Button)
        .call("nothing computed", [&](HWND) { return dialog.GetResultSpectrum(afterAdd), true; })
        .click(IDCANCEL);
    // The script ends with Cancel because OK would be refused here: the result has just 41 values,
    // as in the last case of the test above.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The second operand is a full spectrum this time, so what stops both Add and Log10 is the
    // length of the first. Had either run, the 50.0 would have become 52.0 or about 1.7.
    EXPECT_EQ(afterAdd, std::vector<double>(41, 50.0)) << "the copy of the first operand stays";

    // The full spectrum as first operand and the short one as second: the short one is not taken.
    SelectSample(2);
    // A new dialog is made after the selection has changed, so that it opens with the full
    // spectrum as its first operand.
    CEditSpectralDlg second(doc);
    op.onDialog(CEditSpectralDlg::IDD)
        .selectText(CEditSpectralDlg::kOperandCombo, "Short")
        .click(CEditSpectralDlg::kMultiplyButton)
        .click(IDOK);
    ASSERT_EQ(second.DoModal(), IDOK);
    // Multiply falls back to copying the first operand. Had the 41 values been used, the points
    // they reach would hold 2 * 50 = 100.
    EXPECT_EQ(ResultOf(second), Spectrum(2.0));
}
