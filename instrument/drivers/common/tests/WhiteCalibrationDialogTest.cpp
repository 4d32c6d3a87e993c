// The white calibration dialog with a driver side of its own: the reference file check, the choice and copy
// of the files, and the factors of a calibration, worked by the scripted operator.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "CWhiteCalibrationDlg.h"
#include "SetupStatus.h"
#include "WhiteCalibrationData.h"
#include "WhiteCalibrationHost.h"
#include "WhiteReferenceFile.h"
#include "mfc/AfxMessageBox.h"
#include "TempHome.h"
#include "ui/ScriptedOperator.h"
#include "win32/Messages.h"
#include "FrameworkIds.h"

namespace fs = std::filesystem;

namespace {

using framework_ids::kSpectrumPoints;
using WhiteDlg = CWhiteCalibrationDlg;

// The settings in memory, and a measurement that answers what the test gives it.
class FakeWhiteHost : public WhiteCalibrationHost {
public:
    CString standardPath() override { return m_standard; }
    void setStandardPath(const CString& path) override { m_standard = path; }
    CString userPath() override { return m_user; }
    void setUserPath(const CString& path) override { m_user = path; }
    int userOn() override { return m_userOn; }
    void setUserOn(int on) override { m_userOn = on; }
    CString appFolderPath() override { return m_appFolder; }
    CString systemFolderPath() override { return m_systemFolder; }
    // The call is counted before the result is looked at, so failed measurements show up in
    // m_measurements too. The output is emptied first: a non-zero m_result hands back an empty
    // vector, and 0 hands back exactly one spectrum of whatever length m_spectrum has.
    int measure(std::vector<MeasuringData>& data) override {
        ++m_measurements;
        data.clear();
        if (m_result == 0) {
            MeasuringData spectrum;
            spectrum.values = m_spectrum;
            data.push_back(spectrum);
        }
        return m_result;
    }

    // Tests set these fields before run() and read them again afterwards, so a field holds either
    // the test's own value or what the dialog stored through the setters above.
    CString m_standard;
    CString m_user;
    int m_userOn = 0;
    CString m_appFolder;
    CString m_systemFolder;
    // 0 means the measurement delivered data. The tests also use 10 for a cancelled one and
    // kInstrumentLost for a lost instrument.
    int m_result = 0;
    std::vector<double> m_spectrum = std::vector<double>(kSpectrumPoints, 0.5);
    int m_measurements = 0;
};

// A reference file of the lines given, each followed by CR LF.
void writeLines(const fs::path& path, const std::vector<std::string>& lines) {
    // Binary mode keeps the "\r\n" below as written, where a text mode that translates line ends
    // would turn it into "\r\r\n". Opening truncates an earlier file of the same name, and the
    // destructor closes the file before the caller goes on to read it.
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines)
        out << line << "\r\n";
}

std::vector<std::string> constantLines(int count, const std::string& value) {
    return std::vector<std::string>(static_cast<std::size_t>(count), value);
}

bool enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

// Each test gets a fresh fixture, hence its own folder, host, status and white record. Within one
// test these live on across several run() calls, so loops have to set again whatever an earlier
// round may have changed.
class WhiteCalibrationDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // The message box records are global, unlike the members below, and would otherwise carry
        // over from the test before.
        AfxClearMessageBoxRecords();
        // Both folder paths end with a slash. Varo40 is only named here, not created; the copy
        // test expects the dialog to put a file into it all the same.
        m_host.m_appFolder = CString((m_home.path().string() + "/").c_str());
        m_host.m_systemFolder = CString((m_home.path().string() + "/Varo40/").c_str());
        // Method 1 is the reflection case, where the factors are divided by the reference. Tests
        // of another method overwrite it before run().
        m_status.setMeasurementMethod(1);
    }

    std::string file(const std::string& name) const { return (m_home.path() / name).string(); }
    // A valid reference file of 0.8 at every point.
    std::string standardFile(const std::string& name = "white.wcb") const {
        // The file is written anew on each call, so calling this in a loop also restores a file
        // that an earlier round changed or deleted.
        writeLines(file(name), constantLines(kSpectrumPoints, "0.8"));
        return file(name);
    }

    // Builds a new dialog per call, so anything that carries over between two runs went through
    // the host, the status or the white record. The dialog gets plain pointers to these members
    // and is gone before they are.
    INT_PTR run() {
        WhiteDlg dialog;
        dialog.setSensor(&m_host);
        dialog.setSetupStatus(&m_status);
        dialog.setWhiteData(&m_white);
        return dialog.DoModal();
    }

    testing_support::TempHome m_home{"white-calibration"};
    FakeWhiteHost m_host;
    SetupStatus m_status;
    WhiteCalibrationData m_white;
    ui::ScriptedOperator m_operator;
    // Declared after m_operator because it refers to it; members are destroyed in reverse order,
    // so it goes first. Tests may install a second operator in an inner scope, and the copy test
    // counts on m_operator answering again once that scope has ended.
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(WhiteCalibrationDialogTest, ReferenceFilesAreCheckedForCountAndRange) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        UINT problem;
    };
    // Both limits belong to the valid range: 0.0001 and 2 must pass.
    std::vector<std::string> lowEdge = constantLines(kSpectrumPoints, "1");
    lowEdge[7] = "0.0001";
    lowEdge[400] = "2";
    std::vector<std::string> tooHigh = constantLines(kSpectrumPoints, "1");
    // The value has to be compared in double precision. As a float, 2.0000001 rounds to exactly 2
    // and would pass. The bad value sits at the last point here and at the first point in tooLow,
    // so a loop that misses either end is noticed.
    tooHigh[400] = "2.0000001";
    std::vector<std::string> tooLow = constantLines(kSpectrumPoints, "1");
    tooLow[0] = "0.00009";
    std::vector<std::string> longer = constantLines(kSpectrumPoints, "1.5");
    longer.push_back("not a number");  // lines after the 401st are not read
    std::vector<std::string> quoted = constantLines(kSpectrumPoints, "1");
    quoted[3] = "\"1\"";  // atof of a quote is 0: quotes are not removed here
    // A problem of 0 means the file is accepted. The "nan" case matters because both "below the
    // minimum" and "above the maximum" are false for NaN, so a check written only that way would
    // let it through.
    const std::vector<Case> cases = {
        {"401 values at the limits", lowEdge, 0},
        {"400 lines", constantLines(400, "1"), white_reference::IDS_TOO_FEW_VALUES},
        {"just above 2", tooHigh, white_reference::IDS_OUT_OF_RANGE},
        {"just below 0.0001", tooLow, white_reference::IDS_OUT_OF_RANGE},
        {"a 402nd line of text", longer, 0},
        {"a quoted value", quoted, white_reference::IDS_OUT_OF_RANGE},
        {"no value at all", constantLines(kSpectrumPoints, "nan"), white_reference::IDS_OUT_OF_RANGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeLines(file("case.wcb"), c.lines);
        EXPECT_EQ(white_reference::checkWhiteFile(file("case.wcb").c_str()), c.problem);
    }
    EXPECT_EQ(white_reference::checkWhiteFile(file("missing.wcb").c_str()), white_reference::IDS_FILE_NOT_FOUND);
}

TEST_F(WhiteCalibrationDialogTest, CalibrationNeedsAStandardFileForEveryMethod) {
    for (int method : {1, 2, 3}) {
        SCOPED_TRACE(method);
        // A new operator per round keeps the script and the recorded problems of one method out of
        // the next.
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        m_status.setMeasurementMethod(method);
        op.onDialog(WhiteDlg::IDD)
            .call("Calibration disabled", [](HWND dialog) { return !enabled(dialog, IDOK); })
            .click(IDCANCEL);
        EXPECT_EQ(run(), IDCANCEL);
        // IDCANCEL alone proves only that the dialog was closed; the outcome of the scripted steps
        // is looked up here.
        EXPECT_TRUE(op.problems().empty());
        EXPECT_EQ(m_host.m_measurements, 0);
    }
}

TEST_F(WhiteCalibrationDialogTest, ReflectionFactorsAreTheMeasuredValuesOverTheReference) {
    m_host.m_standard = standardFile().c_str();
    // The spectrum rises from 0.002 to 0.802, so a factor taken from the wrong point gives a wrong
    // number. It starts at i + 1 because a measured 0 would fail the calibration.
    for (int i = 0; i < kSpectrumPoints; ++i)
        m_host.m_spectrum[static_cast<std::size_t>(i)] = 0.002 * (i + 1);
    m_operator.answerMessageBox(WhiteDlg::IDS_ASK_CALIBRATE, IDOK);
    m_operator.onDialog(WhiteDlg::IDD)
        .call("the standard file's name shown",
              [](HWND dialog) {
                  char text[64] = "";
                  GetDlgItemText(dialog, WhiteDlg::IDC_STANDARD, text, sizeof text);
                  return std::string(text) == "white.wcb" && enabled(dialog, IDOK);
              })
        .click(IDOK)
        .thenWait();

    EXPECT_EQ(run(), IDOK);

    EXPECT_TRUE(m_operator.problems().empty());
    EXPECT_TRUE(m_white.isValid());
    // Expected are 0.002 / 0.8 = 0.0025, 0.402 / 0.8 = 0.5025 and 0.802 / 0.8 = 1.0025.
    for (int i : {0, 200, 400}) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(m_white.getFactors()[static_cast<std::size_t>(i)], 0.002 * (i + 1) / 0.8);
    }
    // The question is the only box: a successful calibration reports nothing further.
    EXPECT_EQ(m_operator.messageBoxTexts(), (std::vector<std::string>{"Are you sure you perform calibration?"}));
}

TEST_F(WhiteCalibrationDialogTest, TransmissionFactorsAreTheMeasuredValuesAndTheUserFileIsNotUsed) {
    m_status.setMeasurementMethod(2);
    m_host.m_standard = standardFile().c_str();
    // Both files hold 0.8, so dividing by either one would give 0.25 / 0.8 = 0.3125 instead of the
    // 0.25 expected below.
    m_host.m_user = standardFile("user.wcb").c_str();
    m_host.m_userOn = 1;
    m_host.m_spectrum.assign(kSpectrumPoints, 0.25);
    m_operator.answerMessageBox(WhiteDlg::IDS_ASK_CALIBRATE, IDOK);
    m_operator.onDialog(WhiteDlg::IDD)
        .call("the optional group disabled",
              [](HWND dialog) {
                  return !enabled(dialog, WhiteDlg::IDC_USER_GROUP) && !enabled(dialog, WhiteDlg::IDC_USE_USER) &&
                         !enabled(dialog, WhiteDlg::IDC_LOAD) && !enabled(dialog, WhiteDlg::IDC_CLEAR) &&
                         IsDlgButtonChecked(dialog, WhiteDlg::IDC_USE_USER) == BST_UNCHECKED;
              })
        .click(IDOK)
        .thenWait();

    EXPECT_EQ(run(), IDOK);

    EXPECT_TRUE(m_operator.problems().empty());
    EXPECT_EQ(m_white.getFactors(), std::vector<double>(kSpectrumPoints, 0.25));
    // The switch was 1 before the run: with transmission the dialog stores it as off, although the
    // user file itself is valid.
    EXPECT_EQ(m_host.m_userOn, 0);
    // The paths stay as they were read.
    EXPECT_EQ(std::string(m_host.m_user.GetString()), file("user.wcb"));
}

TEST_F(WhiteCalibrationDialogTest, AMeasurementWithoutDataPutsTheValidFlagBack) {
    struct Case {
        const char* what;
        int result;
        std::vector<double> spectrum;
    };
    // The first case fails by its result code, the second reports success but is one value short
    // of the spectrum.
    const std::vector<Case> cases = {
        {"cancelled", 10, {}},
        {"fewer than 401 values", 0, std::vector<double>(400, 0.5)},
    };
    for (const Case& c : cases) {
        // Both starting states are tried, since a dialog that set the flag to a fixed value would
        // pass with one of them.
        for (bool valid : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (valid ? ", valid before" : ", invalid before"));
            ui::ScriptedOperator op;
            ui::ScopedOperator installed(op);
            m_host.m_standard = standardFile().c_str();
            m_host.m_result = c.result;
            m_host.m_spectrum = c.spectrum;
            m_white.setValid(valid);
            op.answerMessageBox(WhiteDlg::IDS_ASK_CALIBRATE, IDOK);
            // After the failed calibration the dialog stays open, so the script needs the second
            // click to end it.
            op.onDialog(WhiteDlg::IDD).click(IDOK).click(IDCANCEL);

            EXPECT_EQ(run(), IDCANCEL);

            EXPECT_TRUE(op.problems().empty());
            EXPECT_EQ(m_white.isValid(), valid);
            // 1.0 is what the record was constructed with: no round may have stored factors.
            EXPECT_EQ(m_white.getFactors(), std::vector<double>(kSpectrumPoints, 1.0));
        }
    }
}

TEST_F(WhiteCalibrationDialogTest, ALostInstrumentEndsTheDialogAndLeavesTheRecordInvalid) {
    m_host.m_standard = standardFile().c_str();
    m_host.m_result = WhiteCalibrationHost::kInstrumentLost;
    m_white.setValid(true);
    m_operator.answerMessageBox(WhiteDlg::IDS_ASK_CALIBRATE, IDOK);
    // No Cancel is scripted, because the dialog has to close by itself here.
    m_operator.onDialog(WhiteDlg::IDD).click(IDOK).thenWait();

    // -10 is distinct from IDOK and IDCANCEL, so the caller can tell a lost instrument from the
    // operator's choice.
    EXPECT_EQ(run(), -10);

    // Unlike after a cancelled measurement, the earlier valid flag is not put back.
    EXPECT_FALSE(m_white.isValid());
}

TEST_F(WhiteCalibrationDialogTest, AValueThatIsNoPositiveNumberFailsTheCalibration) {
    // A plain test for "0 or less" would catch only the first two: NaN compares false with
    // everything and infinity is greater than 0.
    for (double bad : {0.0, -0.1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        m_host.m_standard = standardFile().c_str();
        m_host.m_spectrum.assign(kSpectrumPoints, 0.5);
        m_host.m_spectrum[123] = bad;
        // Set to valid first, so that the false expected below can only come from the failed
        // calibration.
        m_white.setValid(true);
        op.answerMessageBox(WhiteDlg::IDS_ASK_CALIBRATE, IDOK);
        op.onDialog(WhiteDlg::IDD).click(IDOK).click(IDCANCEL);

        EXPECT_EQ(run(), IDCANCEL);

        EXPECT_FALSE(m_white.isValid());
        // An assertion, because the next line reads the second text and must not run with fewer.
        // The first text is the question before the calibration.
        ASSERT_EQ(op.messageBoxTexts().size(), 2u);
        EXPECT_EQ(op.messageBoxTexts()[1],
                  "Since the domain non-emitted light exists, \nthis data cannot perform white proofreading calculation.");
    }
}

TEST_F(WhiteCalibrationDialogTest, AUserFileDeletedWhileTheDialogIsOpenFailsTheCalibration) {
    m_host.m_standard = standardFile().c_str();
    m_host.m_user = standardFile("user.wcb").c_str();
    m_host.m_userOn = 1;
    m_white.setValid(true);
    // A std::string of its own, which the lambda below copies. The removal runs only once the
    // dialog is open and has accepted the file; fs::remove returns true only if there was a file
    // to delete.
    const std::string user = file("user.wcb");
    m_operator.answerMessageBox(WhiteDlg::IDS_ASK_CALIBRATE, IDOK);
    m_operator.onDialog(WhiteDlg::IDD)
        .call("user file in use",
              [](HWND dialog) {
                  return IsDlgButtonChecked(dialog, WhiteDlg::IDC_USE_USER) == BST_CHECKED &&
                         enabled(dialog, WhiteDlg::IDC_CLEAR);
              })
        .call("user file deleted", [user](HWND) { return fs::remove(user); })
        .click(IDOK)
        .click(IDCANCEL);

    EXPECT_EQ(run(), IDCANCEL);

    EXPECT_TRUE(m_operator.problems().empty());
    // The order counts: the question, the file check's own message, the failed read, then the
    // failed calibration.
    EXPECT_EQ(m_operator.messageBoxTexts(),
              (std::vector<std::string>{"Are you sure you perform calibration?", "The file not found.",
                                        "User data file read failed.", "White calibration failed."}));
    EXPECT_FALSE(m_white.isValid());
    // The measurement had already been made when the missing file was noticed.
    EXPECT_EQ(m_host.m_measurements, 1);
}

TEST_F(WhiteCalibrationDialogTest, AStoredFileThatFailsItsCheckIsForgotten) {
    // The two files fail for different reasons: one is a line short, the other does not exist.
    writeLines(file("short.wcb"), constantLines(400, "1"));
    m_host.m_standard = file("short.wcb").c_str();
    m_host.m_user = file("gone.wcb").c_str();
    m_host.m_userOn = 1;
    m_operator.onDialog(WhiteDlg::IDD)
        .call("nothing shown, nothing enabled",
              [](HWND dialog) {
                  return !enabled(dialog, IDOK) && !enabled(dialog, WhiteDlg::IDC_USE_USER) &&
                         !enabled(dialog, WhiteDlg::IDC_LOAD) &&
                         IsDlgButtonChecked(dialog, WhiteDlg::IDC_USE_USER) == BST_UNCHECKED;
              })
        .click(IDCANCEL);

    EXPECT_EQ(run(), IDCANCEL);

    EXPECT_TRUE(m_operator.problems().empty());
    // The standard file is handled before the user file, and each gives two boxes: the reason,
    // then the notice that its path is dropped.
    EXPECT_EQ(m_operator.messageBoxTexts(),
              (std::vector<std::string>{"The number of data of a file is insufficient.",
                                        "Standard white calibration file init failed!\nStored file path is deleted.",
                                        "The file not found.",
                                        "User white calibration file init failed!\nStored file path is deleted."}));
    // The paths and the switch are cleared in the settings even though the dialog was left with
    // Cancel.
    EXPECT_EQ(m_host.m_standard, "");
    EXPECT_EQ(m_host.m_user, "");
    EXPECT_EQ(m_host.m_userOn, 0);
}

TEST_F(WhiteCalibrationDialogTest, TheStandardFileIsCopiedIntoTheSystemFolderUnlessItIsThatCopy) {
    // A chosen file is copied and then used from the system folder.
    const std::string chosen = standardFile("Lab.wcb");
    // The answer has to be in place before run(), as the file dialog opens during the scripted
    // click on Change.
    m_operator.answerFileDialog(chosen);
    m_operator.onDialog(WhiteDlg::IDD)
        .click(WhiteDlg::IDC_CHANGE)
        .call("Calibration enabled", [](HWND dialog) { return enabled(dialog, IDOK); })
        .click(IDCANCEL);
    EXPECT_EQ(run(), IDCANCEL);
    EXPECT_TRUE(m_operator.problems().empty());
    const fs::path copy = m_home.path() / "Varo40" / "Lab.wcb";
    ASSERT_TRUE(fs::exists(copy));

    // The copy itself, named another way, is kept as it is.
    const auto before = fs::last_write_time(copy);
    {
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        // Set here explicitly, so this step does not depend on what the cancelled run above left
        // in the settings.
        m_host.m_standard = copy.string().c_str();
        // The text differs from the stored path, but "." resolves to the same folder: the dialog
        // has to compare files, not strings.
        op.answerFileDialog(file("Varo40/./Lab.wcb"));
        op.onDialog(WhiteDlg::IDD).click(WhiteDlg::IDC_CHANGE).click(IDCANCEL);
        EXPECT_EQ(run(), IDCANCEL);
        EXPECT_TRUE(op.problems().empty());
        EXPECT_TRUE(op.messageBoxTexts().empty());
    }
    // A copy of the file onto itself would have renewed its write time.
    EXPECT_EQ(fs::last_write_time(copy), before);

    // A file in a folder whose name differs only in case is another file: it replaces the copy.
    fs::create_directory(m_home.path() / "VARO40");
    // 1.2 instead of the 0.8 in the first copy shows which file's contents ended up in the system
    // folder.
    writeLines(file("VARO40/Lab.wcb"), constantLines(kSpectrumPoints, "1.2"));
    m_operator.answerFileDialog(file("VARO40/Lab.wcb"));
    m_operator.onDialog(WhiteDlg::IDD).click(WhiteDlg::IDC_CHANGE).click(IDCANCEL);
    EXPECT_EQ(run(), IDCANCEL);
    std::ifstream in(copy);
    std::string first;
    std::getline(in, first);
    // getline removes only the '\n', so the '\r' from writeLines is still there. Without the
    // replacement the line would read 0.8.
    EXPECT_EQ(first, "1.2\r");
}
