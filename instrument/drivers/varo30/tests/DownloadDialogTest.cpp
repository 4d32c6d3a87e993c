// Writing a target into the simulated instrument: the "TDS" line, what the dialog shows of the record and
// of the slots, the overwrite question, and the refusals.

#include <string>
#include <vector>

#include "CDownloadTargetDlg.h"
#include "InstrumentState.h"
#include "Varo30Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/AfxFrameworkTexts.h"
#include "win32/Window.h"
#include "DialogItemText.h"

using instrumentkit::Fault;
using zeltvaro30::CDownloadTargetDlg;

namespace {

constexpr UINT kDownload = CDownloadTargetDlg::IDD;
constexpr int kTargetNo = CDownloadTargetDlg::IDC_TARGET_NO;

// A colorimetric record whose chromaticity is x 0.31234, y 0.32901 at Y 123.456 (X = x / y Y and
// Z = (1 - x - y) / y Y, by Python).
DataPack colorimetricRecord(double X = 117.20083596243275, double Y = 123.456, double Z = 134.57795933254303) {
    DataPack record;
    record.format.setType(2, 3);
    record.name = "LAB";
    record.data.emplace_back();
    record.data.front().values = {X, Y, Z};
    return record;
}

// "Lv 123.46 | x 0.3123 | y 0.3290": names and values of one group.
std::string group(HWND dialog, const int (&labels)[3], const int (&values)[3]) {
    std::string shown;
    for (int i = 0; i < 3; ++i)
        shown += (i == 0 ? "" : " | ") + testing_support::dialogItemText(dialog, labels[i]) + " " + testing_support::dialogItemText(dialog, values[i]);
    return shown;
}

// Each test starts connected, with the 2-degree observer chosen. The tests script the dialog
// first, then call downloadTargetData, and afterwards compare what was noted, what was sent and
// which message boxes appeared.
class DownloadDialogTest : public Varo30Test {
protected:
    void SetUp() override {
        // The base class goes first, since connect() and strategy() work on what it sets up.
        Varo30Test::SetUp();
        connect();
        strategy().setApplicationObserver(2);
        writeInt("Common", "ColorSpace", 1300);
    }

    // Gives a script step that runs while the dialog is open and notes two lines each time: first
    // the record to be written, then the slot chosen. So m_notes[0] belongs to the record and
    // m_notes[1] to the slot. The step holds a pointer to the test object and must not outlive it.
    ui::DialogScript::Action noteGroups() {
        return [this](HWND dialog) {
            m_notes.push_back(group(dialog, CDownloadTargetDlg::IDC_DOWNLOAD_LABELS, CDownloadTargetDlg::IDC_DOWNLOAD_VALUES));
            m_notes.push_back(group(dialog, CDownloadTargetDlg::IDC_TARGET_LABELS, CDownloadTargetDlg::IDC_TARGET_VALUES));
            return true;
        };
    }
    // Keeps the order of sending and covers the commands noted since the last forget(), so front()
    // is the first line with that prefix.
    std::vector<std::string> sent(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& command : commands())
            if (command.starts_with(prefix))
                found.push_back(command);
        return found;
    }
    // Puts the record straight into the simulator's model under its lock, without an exchange, so
    // it leaves no command in the list the tests compare.
    void storeTarget(int slot, std::array<double, 3> xyz) {
        auto lock = sim().lockModel();
        varo30sim::StoredRecord record;
        record.xyz = xyz;
        sim().model().targets[slot] = record;
    }

    // A test with several cases has to clear this itself between them, as each run of the noting
    // step appends two more lines.
    std::vector<std::string> m_notes;
};

}  // namespace

// The luminance field keeps its nine characters by giving up decimals: 123.456 becomes "123.46"
// with three blanks before it, 999999.994 fills the field as "999999.99", 1234567.25 keeps one
// decimal, and 12345678 keeps none and gets one blank.
TEST_F(DownloadDialogTest, TheTdsLineCarriesLvInNineCharactersAndTheChromaticityInFourDecimals) {
    struct Case {
        int slot, observerFlag;
        double luminance, x, y;
        const char* line;
    };
    const Case cases[] = {
        {5, 0, 123.456, 0.31234, 0.32901, "TDS,5,0,0,   123.46,0.3123,0.3290\r\n"},
        {20, 1, 999999.994, 0.5, 0.25, "TDS,20,1,0,999999.99,0.5000,0.2500\r\n"},
        {1, 0, 1234567.25, 0.1, 0.2, "TDS,1,0,0,1234567.2,0.1000,0.2000\r\n"},
        {1, 0, 12345678.0, 0.1, 0.2, "TDS,1,0,0, 12345678,0.1000,0.2000\r\n"},
    };
    // The comma separates the fields of the line, so a locale that writes decimals with a comma
    // must not reach the numbers. The object keeps such a locale in force for the whole loop.
    const CommaLocale comma;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CDownloadTargetDlg::makeTdsCommand(c.slot, c.observerFlag, c.luminance, c.x, c.y), c.line);
    }
}

// The path is: the dialog opens, all twenty slots are asked with "TDR", slot 5 is typed in, and OK
// sends one "TDS". The observer goes into both kinds of line as a flag, 0 for 2 degrees and 1 for
// 10.
TEST_F(DownloadDialogTest, ARecordIsWrittenIntoTheChosenSlotAfterTheSlotsWereRead) {
    struct Case {
        int observer;
        const char* tds;
        std::vector<std::string> shown;
    };
    // For the 10-degree observer only the display leaves the luminance out; the line sent still
    // carries 123.46. An empty slot shows dashes in all three places.
    const Case cases[] = {
        {2, "TDS,5,0,0,   123.46,0.3123,0.3290", {"Lv 123.46 | x 0.3123 | y 0.3290", "Lv ------ | x ------ | y ------"}},
        // The 10-degree observer has no luminance of a colorimetric record.
        {10, "TDS,5,1,0,   123.46,0.3123,0.3290", {"Lv ------ | x 0.3123 | y 0.3290", "Lv ------ | x ------ | y ------"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.observer);
        forget();
        m_notes.clear();
        strategy().setApplicationObserver(c.observer);
        person().onDialog(kDownload).setText(kTargetNo, "5").call("look", noteGroups()).click(IDOK);
        DataPack record = colorimetricRecord();

        EXPECT_EQ(strategy().downloadTargetData(record), 0);

        EXPECT_EQ(sent("TDS"), std::vector<std::string>{c.tds});
        const std::string flag = c.observer == 2 ? "0" : "1";
        // One question for each slot from 1 to 20, starting with slot 1 and before anything is
        // written.
        EXPECT_EQ(sent("TDR").size(), 20u);
        EXPECT_EQ(sent("TDR").front(), "TDR,1," + flag + ",0,1");
        EXPECT_EQ(m_notes, c.shown);
        // No slot held anything (twenty ER20): no word, no question.
        EXPECT_TRUE(messageBoxTexts().empty());
        // The ER20 replies of the empty slots leave no error behind: after the write the state
        // reads 200, the code of a plain "OK00".
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);
        auto lock = sim().lockModel();
        ASSERT_TRUE(sim().model().targets[5].xyz);
        // The instrument holds the luminance as the line gave it, rounded to two decimals. The
        // narrow tolerance tells 123.46 from the 123.456 of the record.
        EXPECT_NEAR((*sim().model().targets[5].xyz)[1], 123.46, 1e-9);
        // The slot is emptied so that the second case also finds twenty empty ones and meets no
        // overwrite question. The lock taken above ends with this pass of the loop, before the
        // next exchange.
        sim().model().targets.clear();
    }
}

TEST_F(DownloadDialogTest, AFilledSlotIsShownAndOverwrittenOnlyAfterTheQuestion) {
    // The sum is 303.93, so x = 95.047 / 303.93 = 0.3127 and y = 100 / 303.93 = 0.3290, which is
    // what the slot's group has to show.
    storeTarget(2, {95.047, 100.0, 108.883});  // D65: x 0.3127, y 0.3290 (CIE 15)
    strategy().setApplicationLuminance(1);
    const std::string question = "Are you sure to overwrite existing Target data?";
    person().answerMessageBox(question, IDCANCEL);
    // Refusing the overwrite leaves the dialog open, so the script needs a second click, on
    // Cancel, to close it. Without that click the slot would not return.
    person()
        .onDialog(kDownload)
        .setText(kTargetNo, "2")
        .call("look", noteGroups())
        .click(IDOK)
        .click(IDCANCEL);
    DataPack record = colorimetricRecord();

    // Declining the question and then cancelling is no error: the result is 0, the same as after a
    // successful write. Only the missing "TDS" line tells the two apart.
    EXPECT_EQ(strategy().downloadTargetData(record), 0);

    // In foot-lamberts the luminances are divided by 3.426: 123.456 / 3.426 = 36.04, 100 / 3.426 = 29.19.
    EXPECT_EQ(m_notes, (std::vector<std::string>{"Lv 36.04 | x 0.3123 | y 0.3290", "Lv 29.19 | x 0.3127 | y 0.3290"}));
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{question});
    EXPECT_TRUE(sent("TDS").empty());
}

TEST_F(DownloadDialogTest, ARecordBeyondTheRangeOrWithoutChromaticityIsRefusedBeforeAnyExchange) {
    struct Case {
        const char* what;
        DataPack record;
    };
    // One text covers three different reasons. With X, Y and Z all zero the sum is zero, so x = X
    // / (X + Y + Z) would be 0 / 0; an empty DataPack has no values to compute from.
    const Case cases[] = {
        {"X of a million", colorimetricRecord(1000000.0, 1.0, 1.0)},
        {"no values at all", colorimetricRecord(0.0, 0.0, 0.0)},  // x and y cannot be computed
        {"no record", DataPack()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        DataPack record = c.record;
        EXPECT_EQ(strategy().downloadTargetData(record), 10);
        EXPECT_TRUE(commands().empty());
        EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"Unable to download since specified data is over range."});
    }
    // Checked once after the loop for all three cases: the refusal comes before the dialog is even
    // created.
    EXPECT_EQ(person().openings(kDownload), 0);
}

// The first unanswered "TDR" stops the reading, so one such line goes out instead of twenty. The
// dialog ends itself with -10, which is why no click is scripted, and the slot passes that number
// on.
TEST_F(DownloadDialogTest, AnInstrumentThatDoesNotAnswerEndsTheDialogBeforeItShows) {
    setLinkTimeout(1);
    sim().kit().injectFault(Fault::noReply("TDR"));
    DataPack record = colorimetricRecord();

    EXPECT_EQ(strategy().downloadTargetData(record), -10);

    EXPECT_EQ(person().results(kDownload), std::vector<INT_PTR>{-10});
    EXPECT_EQ(sent("TDR").size(), 1u);
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"No response from instrument"});
}

// Slots run from 1 to 20. Typing 21 brings the range message once, and OK with 21 still in the
// field brings it again, hence two equal texts. The group below still shows slot 2, at 100.00, and
// nothing is written.
TEST_F(DownloadDialogTest, ANumberOutsideTheSlotsIsRefusedAndTheLastSlotStaysShown) {
    storeTarget(2, {95.047, 100.0, 108.883});
    // The expected text is built from the framework's own message with the two limits filled in,
    // so the test holds no copy of its wording.
    const std::string range = AfxFormatFrameworkText(AFX_IDP_PARSE_INT_RANGE, "1", "20").str();
    person()
        .onDialog(kDownload)
        .setText(kTargetNo, "2")
        .setText(kTargetNo, "21")
        .call("look", noteGroups())
        .click(IDOK)
        .click(IDCANCEL);
    DataPack record = colorimetricRecord();

    EXPECT_EQ(strategy().downloadTargetData(record), 0);

    ASSERT_EQ(m_notes.size(), 2u);
    EXPECT_EQ(m_notes[1], "Lv 100.00 | x 0.3127 | y 0.3290");
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{range, range}));
    EXPECT_TRUE(sent("TDS").empty());
}
