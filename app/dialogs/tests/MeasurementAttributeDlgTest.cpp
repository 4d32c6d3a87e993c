// The attribute measurement: the banks of one sample measured one by one with a scripted colour meter, the
// result grid in the word library's headers, and one record per bank position of the type after OK.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CMeasurementAttributeDlg.h"
#include "CalculateColorControl.h"
#include "MeasuringDialogTestSupport.h"
#include "MultiPointIds.h"
#include "enumBANK.h"
#include "grid/CGXGridWnd.h"
#include "win32/Module.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace measurement_attribute_dlg_test_file {

namespace {

using namespace MultiPointIds;
using namespace measuring_dialog_test;

using Row = std::vector<std::string>;

const std::vector<double> kFirst = {41.234, 43.871, 47.902};
const std::vector<double> kSecond = {20.5, 21.25, 22.0};
// FLT_MAX in each of the three values marks a bank without a reading. Placeholders are recognised
// by it in these tests, and preloaded data may carry it too.
const std::vector<double> kMissing(3, FLT_MAX);

// As with the average dialog, the steps are queued first and run inside RunAsCurrent. Afterwards
// ResultsOf supplies data, formats and kinds as parallel lists with one entry for each bank
// position.
class MeasurementAttributeDlgTest : public BankMeasuringTest {
protected:
    // The default 1300 shows Lv, x and y, as the header check in the first test confirms.
    // Selecting position 2 of the combo box changes it to 1000, which shows X, Y and Z.
    void Prepare(CMeasurementAttributeDlg& dialog, int bankType, int colorSpace = 1300) {
        dialog.SetCalculator(&calculator);
        dialog.SetAverageTimes(1);
        dialog.SetBankType(bankType);
        dialog.SetColorSpace(colorSpace);
    }

    // The application's own pointer for the attribute dialog is handed over, so the dialog is
    // registered there as the current one for the run.
    INT_PTR RunAsCurrent(CMeasurementAttributeDlg& dialog) {
        return runAsCurrent(dialog, app->m_pAttributeDlg);
    }
};

// Columns 0 and 2 to 4 of a row of the result grid.
Row ShownValues(HWND dialog, ROWCOL row) { return ShownBankRow(dialog, kAttributeResultGrid, row); }

TEST_F(MeasurementAttributeDlgTest, EachBankTypeOpensWithItsTitleRadiosShadingAndPositions) {
    struct Case {
        int bankType;
        std::string title;
        int checked;
        std::vector<bool> radiosEnabled;
        std::vector<bool> shaded;   // rows 1 to 5
        std::vector<int> groups;    // of the placeholders after OK
    };
    // The five positions are fixed: contrast uses 1 and 2, RGB 3 to 5, RGB contrast all of them.
    // Position p has radio button 6101 + p and group 500 + p, so RGB starts with radio 6104 and
    // group 503. A row is shaded exactly where its radio button is disabled.
    const Case cases[] = {
        {BANK_CONTRAST, "Contrast: Attribute Measurement", 6102, {true, true, false, false, false},
         {false, false, true, true, true}, {501, 502}},
        {BANK_RGB, "RGB: Attribute Measurement", 6104, {false, false, true, true, true},
         {true, true, false, false, false}, {503, 504, 505}},
        {BANK_RGB_CONTRAST, "RGB contrast: Attribute Measurement", 6102, {true, true, true, true, true},
         {false, false, false, false, false}, {501, 502, 503, 504, 505}},
        // A single bank: no group.
        {BANK_NORMAL, ": Attribute Measurement", 6102, {true, false, false, false, false},
         {false, true, true, true, true}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        UseDemoInstrument();
        std::string title;
        int checked = 0;
        std::vector<bool> radios;
        std::vector<bool> shaded;
        Row header;
        bool okEnabled = true;
        op.onDialog(kAttributeDialog)
            .call("look", [&](HWND d) {
                char text[128] = {};
                GetWindowText(d, text, sizeof text);
                title = text;
                for (int radio = kAttributeFirstRadio; radio < kAttributeFirstRadio + 5; ++radio) {
                    radios.push_back(Enabled(d, radio));
                    // `checked` keeps its 0 if no button is set, which matches none of the cases.
                    if (IsDlgButtonChecked(d, radio) == BST_CHECKED) checked = radio;
                }
                for (ROWCOL row = 1; row <= 5; ++row) {
                    CGXStyle style;
                    GridAt(d, kAttributeResultGrid)->ComposeStyleRowCol(row, 3, &style);
                    // Any interior other than white counts as shaded, so the test does not depend
                    // on the particular shade.
                    shaded.push_back(style.GetInterior() != RGB(255, 255, 255));
                }
                header = ShownValues(d, 0);
                okEnabled = Enabled(d, IDOK);
                return true;
            })
            .click(IDCANCEL);
        CMeasurementAttributeDlg dialog;
        Prepare(dialog, c.bankType);

        EXPECT_EQ(RunAsCurrent(dialog), IDCANCEL);

        EXPECT_EQ(title, c.title);
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(radios, c.radiosEnabled);
        EXPECT_EQ(shaded, c.shaded);
        // Headers from the word library.
        EXPECT_EQ(header, (Row{"", "Lv", "x", "y"}));
        EXPECT_FALSE(okEnabled);
        // Even a cancelled dialog without readings supplies a record for each position of the
        // type.
        const BankResults results = ResultsOf(dialog);
        std::vector<int> groups;
        for (const MeasData& data : results.data) {
            groups.push_back(PropertyValue(data, 2010));
            EXPECT_EQ(data.values, kMissing);
        }
        EXPECT_EQ(groups, c.groups);
        // Kind 1 belongs to the placeholders; a bank measured by the instrument has kind 3.
        EXPECT_EQ(results.kinds, std::vector<int>(c.groups.size(), 1));
    }
}

TEST_F(MeasurementAttributeDlgTest, BanksNotMeasuredAreReportedAsPlaceholdersOfTheirGroup) {
    ScriptSingleReadings({kFirst, kSecond});
    // The first press measures position 1, then the third radio button skips position 2. The
    // second reading must land in position 3 and not simply in the next free one.
    op.onDialog(kAttributeDialog)
        .click(kAttributeMeasureButton)
        .click(kAttributeFirstRadio + 2)
        .click(kAttributeMeasureButton)
        .click(IDOK);
    CMeasurementAttributeDlg dialog;
    Prepare(dialog, BANK_RGB_CONTRAST);

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    const BankResults results = ResultsOf(dialog);
    ASSERT_EQ(results.data.size(), 5u);
    std::vector<int> groups;
    for (const MeasData& data : results.data) groups.push_back(PropertyValue(data, 2010));
    EXPECT_EQ(groups, (std::vector<int>{501, 502, 503, 504, 505}));
    EXPECT_EQ(results.data[0].values, kFirst);
    EXPECT_EQ(results.data[2].values, kSecond);
    // Indexes 1, 3 and 4 are the positions 2, 4 and 5 that were not measured. Their format still
    // announces three values, in keeping with the three FLT_MAX entries.
    for (const std::size_t placeholder : {1u, 3u, 4u}) {
        SCOPED_TRACE(placeholder);
        EXPECT_EQ(results.data[placeholder].values, kMissing);
        EXPECT_EQ(results.formats[placeholder].type, 2);
        EXPECT_EQ(results.formats[placeholder].amount, 3);
        EXPECT_EQ(results.kinds[placeholder], 1);
    }
    // Colour values of the instrument.
    EXPECT_EQ(results.kinds[0], 3);
    EXPECT_TRUE(op.problems().empty()) << op.problems().front();
}

TEST_F(MeasurementAttributeDlgTest, ABankMeasuredAgainKeepsOnlyTheSecondResult) {
    ScriptSingleReadings({kFirst, kSecond});
    Row shown;
    // No radio button is pressed between the two measurements. The selection stays on bank 1 after
    // a reading, so the second one replaces the first instead of filling bank 2.
    op.onDialog(kAttributeDialog)
        .click(kAttributeMeasureButton)
        .click(kAttributeMeasureButton)
        .select(kAttributeColorSpaceCombo, 2)
        .call("look", [&](HWND d) { shown = ShownValues(d, 1); return true; })
        .click(IDOK);
    CMeasurementAttributeDlg dialog;
    Prepare(dialog, BANK_CONTRAST);

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    const BankResults results = ResultsOf(dialog);
    ASSERT_EQ(results.data.size(), 2u);
    EXPECT_EQ(results.data[0].values, kSecond);
    EXPECT_EQ(results.data[1].values, kMissing);
    std::vector<ItemMap> banks;
    control->getBankList(BANK_CONTRAST, banks);
    // An empty bank list has to stop the test here, because banks[0] is read next.
    ASSERT_FALSE(banks.empty());
    EXPECT_EQ(shown, (Row{banks[0].name.str(), "20.50", "21.25", "22.00"}));
    EXPECT_EQ(dialog.GetColorSpace(), 1000);
}

TEST_F(MeasurementAttributeDlgTest, PreloadedDataWithoutValuesStayAmongTheResultsWithAnEmptyRow) {
    UseDemoInstrument();
    std::vector<Row> shown;
    bool okEnabled = false;
    op.onDialog(kAttributeDialog)
        .call("look", [&](HWND d) {
            shown = {ShownValues(d, 3), ShownValues(d, 4)};
            okEnabled = Enabled(d, IDOK);
            return true;
        })
        .click(IDOK);
    CMeasurementAttributeDlg dialog;
    Prepare(dialog, BANK_RGB);
    MeasData missing = Reading(kMissing);
    missing.properties.push_back(PropertyMap{2010, "Group", 0, 0, 503, "Red"});
    // The three lists belong together by index and need the same length. The first record names
    // group 503, position 3; the second has no group and appears in row 4, the next position of
    // the RGB type.
    dialog.SetMeasuredData({missing, Reading(kSecond)}, {ColourFormat(), ColourFormat()}, {3, 3});

    ASSERT_EQ(RunAsCurrent(dialog), IDOK);

    const std::vector<ItemMap> banks = Banks();
    ASSERT_EQ(banks.size(), 5u);
    // Lv x y of the second reading: Y, X / (X + Y + Z), Y / (X + Y + Z).
    EXPECT_EQ(shown, (std::vector<Row>{{banks[2].name.str(), "", "", ""}, {banks[3].name.str(), "21.25", "0.3216", "0.3333"}}));
    // OK is available without any measurement in this dialog, because preloaded data are already
    // there.
    EXPECT_TRUE(okEnabled);
    const BankResults results = ResultsOf(dialog);
    // Two preloaded records and one placeholder for position 5, which got no data.
    ASSERT_EQ(results.data.size(), 3u);
    // The preloaded record itself, not a placeholder.
    EXPECT_EQ(results.data[0].values, kMissing);
    EXPECT_EQ(results.data[0].properties.size(), 1u);
    EXPECT_EQ(results.data[1].values, kSecond);
    EXPECT_EQ(results.data[2].values, kMissing);
}

// Runs in a copy of this program that has ZeltLumetra beside it but no Vocabrix.
TEST_F(MeasurementAttributeDlgTest, WithoutTheWordLibraryTheValueHeadersAreEmpty) {
    // The test runs twice: the first process builds a folder and starts a copy of itself there,
    // and the environment variable tells the copy to do the actual check. The return at the end of
    // this branch keeps the copy from starting another one.
    if (std::getenv("LUMETRA_ATTRIBUTE_TEST_CHILD") != nullptr) {
        UseDemoInstrument();
        Row header;
        op.onDialog(kAttributeDialog).call("look", [&](HWND d) { header = ShownValues(d, 0); return true; }).click(IDCANCEL);
        CMeasurementAttributeDlg dialog;
        Prepare(dialog, BANK_CONTRAST);
        EXPECT_EQ(RunAsCurrent(dialog), IDCANCEL);
        EXPECT_EQ(header, (Row{"", "", "", ""}));
        return;
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(std::getenv("LUMETRA_TEST_BUILD_DIR")) / "attribute-without-vocabrix";
    // Leftovers of an interrupted run have to go first, since neither the link nor the copy below
    // can be created over an existing file.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path program = moduleFilePath(nullptr);
    const fs::path copy = folder / program.filename();
    // A hard link keeps the program's own name in /proc/self/exe without copying it.
    std::error_code linked;
    fs::create_hard_link(program, copy, linked);
    // Hard links do not work across file systems. The error code catches that case, and a real
    // copy takes the link's place.
    if (linked) fs::copy_file(program, copy);
    for (const auto& entry : fs::directory_iterator(program.parent_path())) {
        const std::string name = entry.path().filename().string();
        // Only the libraries with this prefix are linked into the folder, so the word library is
        // not beside the copy.
        if (name.rfind("libZeltLumetra", 0) == 0) fs::create_symlink(entry.path(), folder / name);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Both variables are set before execl, because the loader reads the library path when the
        // new program starts. They change only the child's environment.
        setenv("LD_LIBRARY_PATH", programFolder().c_str(), 1);
        setenv("LUMETRA_ATTRIBUTE_TEST_CHILD", "1", 1);
        const std::string filter = "--gtest_filter=MeasurementAttributeDlgTest.WithoutTheWordLibraryTheValueHeadersAreEmpty";
        execl(copy.c_str(), copy.c_str(), filter.c_str(), static_cast<char*>(nullptr));
        // execl returns only when it fails. _exit then ends the child at once, without running the
        // exit handlers and output buffers inherited from the parent, and 127 makes the parent's
        // check fail.
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this is checked before the code is read.
    // Code 0 means that the one filtered test passed in the copy.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fs::remove_all(folder);
}

}  // namespace

}  // namespace measurement_attribute_dlg_test_file
