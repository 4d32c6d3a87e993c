// The standalone configuration dialog against the simulated instrument: what it reads when it opens and
// what OK writes.

#include <string>

#include "Varo40Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/CComboBox.h"
#include "mfc/CWnd.h"
#include "ui/ScriptedOperator.h"

namespace {

using instrumentkit::Fault;

// Opens the configuration dialog through doInstrumentOption and lets a scripted operator work it.
// The script has to be queued before the call, because the call returns when the dialog has
// closed. What the dialog shows comes from the simulated model, which a test changes beforehand
// under its lock. The outcome is judged by the settings commands that writes() picks out of the
// transcript, in the order they were sent.
constexpr UINT kOption = 17015;
constexpr int kColorSpaceBox = 1102;
constexpr int kDisplayModeBox = 1103;
constexpr int kObserverBox = 1104;
constexpr int kActiveTarget = 6239;

// Works only while the dialog is open, since it looks up the live control object behind the window
// handle. A missing control, or one that is not a combo box, gives an empty list.
std::vector<std::string> itemsOf(HWND dialog, int id) {
    std::vector<std::string> items;
    auto* box = dynamic_cast<CComboBox*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, id)));
    if (box == nullptr)
        return items;
    for (int i = 0; i < box->GetCount(); ++i) {
        CString text;
        box->GetLBText(i, text);
        items.emplace_back(text.GetString());
    }
    return items;
}

int selectionOf(HWND dialog, int id) {
    auto* box = dynamic_cast<CComboBox*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, id)));
    // -2 marks a missing combo box and so stays distinct from -1, which GetCurSel returns when
    // nothing is selected.
    return box == nullptr ? -2 : box->GetCurSel();
}

class OptionDialogTest : public Varo40Test {
protected:
    void SetUp() override {
        Varo40Test::SetUp();
        connectWithRom("1.10");
    }

    // The settings writes of OK, in order.
    std::vector<std::string> writes() const {
        std::vector<std::string> found;
        // UCCR is a read, but it is kept in the list so that a test can see whether the channel is
        // read again after the writes.
        for (const std::string& command : commands())
            if (command.starts_with("OBSS") || command.starts_with("CSMS") || command.starts_with("DIMS") ||
                command.starts_with("BALS") || command.starts_with("LUUS") || command.starts_with("TGSL") ||
                command.starts_with("UCCR"))
                found.push_back(command);
        return found;
    }

    // Declared before m_installed, which refers to it: members are destroyed in reverse order, so
    // the operator outlives its installation.
    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(OptionDialogTest, TenDegreeAndOkWritesEverySettingThenRereadsTheChannel) {
    {
        // The inner block releases the lock before the dialog starts to talk to the simulator.
        auto lock = sim().lockModel();
        sim().model().colorSpace = 1;
        sim().model().activeTarget = 7;
    }
    m_operator.onDialog(kOption).select(kObserverBox, 1).click(IDOK);

    EXPECT_EQ(strategy().doInstrumentOption(), 0);

    // Instrument codes: Lvu'v' kept, absolute display, both back lights on, cd/m2 (sent as 1), target 7.
    EXPECT_EQ(writes(), (std::vector<std::string>{"OBSS,1", "CSMS,1", "DIMS,0", "BALS,1,1", "LUUS,1", "TGSL,07",
                                                  "UCCR"}));
    auto lock = sim().lockModel();
    EXPECT_EQ(sim().model().observer, 1);
}

// The observer is written even though it did not change; what falls away is the UCCR after the
// writes. The active target 1 goes out with two digits, as 01.
TEST_F(OptionDialogTest, KeepingTheObserverSkipsTheChannelRead) {
    m_operator.onDialog(kOption).click(IDOK);

    EXPECT_EQ(strategy().doInstrumentOption(), 0);

    EXPECT_EQ(writes(), (std::vector<std::string>{"OBSS,0", "CSMS,0", "DIMS,0", "BALS,1,1", "LUUS,1", "TGSL,01"}));
}

TEST_F(OptionDialogTest, ARefusedTargetWriteKeepsTheDialogOpenAndASecondOkWritesAllAgain) {
    // The refusal hits the last of the six writes, so the first OK has already sent the other
    // five. The fault is used up then, and the second OK succeeds.
    sim().kit().injectFault(Fault::errorReply("ER10", "TGSL,01"));
    m_operator.onDialog(kOption).click(IDOK).click(IDOK);

    EXPECT_EQ(strategy().doInstrumentOption(), 0);

    const std::vector<std::string> once{"OBSS,0", "CSMS,0", "DIMS,0", "BALS,1,1", "LUUS,1", "TGSL,01"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(writes(), twice);
    // A single result shows that the first OK did not close the dialog.
    EXPECT_EQ(m_operator.results(kOption), (std::vector<INT_PTR>{IDOK}));
}

TEST_F(OptionDialogTest, DisplayModeTwoOpensWithoutModeAndOffersOnlyXyz) {
    {
        auto lock = sim().lockModel();
        sim().model().displayMode = 2;
    }
    std::vector<std::string> spaces;
    // Starts at 0 so that the -1 expected below must have been read from the dialog.
    int modeSelection = 0;
    m_operator.onDialog(kOption)
        .call("read", [&](HWND d) {
            spaces = itemsOf(d, kColorSpaceBox);
            modeSelection = selectionOf(d, kDisplayModeBox);
            return true;
        })
        .click(IDOK);

    EXPECT_EQ(strategy().doInstrumentOption(), 0);

    EXPECT_EQ(spaces, (std::vector<std::string>{"XYZ"}));
    EXPECT_EQ(modeSelection, -1);
    // Nothing was chosen: the mode read goes back as it was.
    const std::vector<std::string> sent = writes();
    // Guards the indexing below; sent[0] is the observer write.
    ASSERT_GE(sent.size(), 3u);
    // 3 is the instrument's code for XYZ, although XYZ is the first entry of the list here. The
    // list position must not be sent as the code.
    EXPECT_EQ(sent[1], "CSMS,3");
    EXPECT_EQ(sent[2], "DIMS,2");
}

TEST_F(OptionDialogTest, TwentyFiveAsActiveTargetIsRefusedWithTheRange) {
    // The refused OK leaves the dialog open, so the script needs IDCANCEL to end it; a cancelled
    // dialog also returns 0.
    m_operator.onDialog(kOption).setText(kActiveTarget, "25").click(kObserverBox).click(IDOK).click(IDCANCEL);

    EXPECT_EQ(strategy().doInstrumentOption(), 0);

    ASSERT_FALSE(m_operator.messageBoxTexts().empty());
    const std::string warning = m_operator.messageBoxTexts().front();
    EXPECT_NE(warning.find('1'), std::string::npos);
    EXPECT_NE(warning.find("20"), std::string::npos);
    // The range is checked before the first write, so a bad target leaves the other settings
    // untouched as well.
    EXPECT_TRUE(writes().empty());
}

TEST_F(OptionDialogTest, AFailedReadEndsTheDialogWithItsCode) {
    sim().kit().injectFault(Fault::errorReply("ER10", "OBSR"));

    // No operator script is queued, so the failed read has to end the call by itself. The 10 is
    // the general result for an ER reply and not the number in ER10.
    EXPECT_EQ(strategy().doInstrumentOption(), 10);

    EXPECT_TRUE(writes().empty());
}
