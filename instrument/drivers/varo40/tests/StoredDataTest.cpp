// Deleting the samples and targets the simulated instrument stores.

#include "CSelectClearFormatDlg.h"
#include "Varo40Fixture.h"
#include "ui/ScriptedOperator.h"

namespace {

// Starts each test connected with ROM 1.10 and with samples in slots 0, 4 and 99 and targets in 3,
// 5 and 7. The tests compare the commands sent with the slots still filled afterwards, so one kind
// shows at once if the other was deleted by mistake.
class StoredDataTest : public Varo40Test {
protected:
    void SetUp() override {
        Varo40Test::SetUp();
        connectWithRom("1.10");
        auto lock = sim().lockModel();
        // The slots are the two ends of the sample range and one between them, which also checks
        // the two-digit numbers in the commands.
        for (const int slot : {0, 4, 99})
            sim().model().samples[slot] = varo40sim::StoredRecord();
        for (const int slot : {3, 5, 7})
            sim().model().targets[slot] = varo40sim::StoredRecord();
    }

    std::vector<int> storedSamples() { return slots(sim().model().samples); }
    std::vector<int> storedTargets() { return slots(sim().model().targets); }

    static DataPack target(int number) {
        DataPack pack;
        pack.targetNo = number;
        return pack;
    }

    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};

private:
    // Takes the lock itself, so the caller must not be holding it. The map is sorted, so the
    // numbers come in ascending order.
    std::vector<int> slots(const std::map<int, varo40sim::StoredRecord>& store) {
        auto lock = sim().lockModel();
        std::vector<int> numbers;
        for (const auto& [slot, record] : store)
            numbers.push_back(slot);
        return numbers;
    }
};

constexpr int kSampleRadio = CSelectClearFormatDlg::IDD + 1;
constexpr int kTargetRadio = CSelectClearFormatDlg::IDD + 2;
constexpr int kClearAllRadio = CSelectClearFormatDlg::IDD + 3;

}  // namespace

// The command and the question differ by kind, and the other kind must survive. The rows run on
// the same instrument: targets go first, so the second row expects both lists to be empty.
TEST_F(StoredDataTest, ClearAllEmptiesTheChosenKindOnly) {
    struct Case {
        const char* what;
        int radio;
        const char* command;
        const char* question;
        std::vector<int> samples;
        std::vector<int> targets;
    };
    const Case cases[] = {
        {"targets", kTargetRadio, "TGAD", "Are you sure you clear all target data?", {0, 4, 99}, {}},
        {"samples", kSampleRadio, "STAD", "Are you sure you clear all sample data?", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new operator for each row, so messageBoxTexts() holds this row's question only.
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        op.answerMessageBoxContaining("Are you sure", IDOK);
        op.onDialog(CSelectClearFormatDlg::IDD).click(c.radio).click(kClearAllRadio).click(IDOK);
        // Drops what was sent earlier, so the list below is exactly one command.
        sim().kit().clearTranscript();

        EXPECT_EQ(strategy().deleteInstrumentData(), 0);

        EXPECT_EQ(commands(), (std::vector<std::string>{c.command}));
        EXPECT_EQ(op.messageBoxTexts(), (std::vector<std::string>{c.question}));
        EXPECT_EQ(storedSamples(), c.samples);
        EXPECT_EQ(storedTargets(), c.targets);
    }
}

TEST_F(StoredDataTest, CancelledChoiceClearsNothing) {
    m_operator.onDialog(CSelectClearFormatDlg::IDD).click(IDCANCEL);

    // Cancel is reported as 10, unlike the settings dialog, where it gives 0.
    EXPECT_EQ(strategy().deleteInstrumentData(), 10);

    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(storedTargets(), (std::vector<int>{3, 5, 7}));
}

// The first argument chooses the kind, false for targets and true for samples. Each record costs
// one command, in the order given.
TEST_F(StoredDataTest, SelectedTargetsAreDeletedOneByOne) {
    EXPECT_EQ(strategy().deleteStoredData(false, {target(3), target(7)}), 0);

    EXPECT_EQ(commands(), (std::vector<std::string>{"TGDD,03", "TGDD,07"}));
    EXPECT_EQ(storedTargets(), (std::vector<int>{5}));
    EXPECT_EQ(storedSamples(), (std::vector<int>{0, 4, 99}));
}

TEST_F(StoredDataTest, DeletionStopsAtTheFirstRefusal) {
    // Slot 9 holds nothing: the instrument answers ER20 and 7 is not asked for.
    EXPECT_EQ(strategy().deleteStoredData(false, {target(3), target(9), target(7)}), 10);

    // Nothing is undone: target 3 stays deleted although the call as a whole fails.
    EXPECT_EQ(commands(), (std::vector<std::string>{"TGDD,03", "TGDD,09"}));
    EXPECT_EQ(storedTargets(), (std::vector<int>{5, 7}));
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 20);
}

TEST_F(StoredDataTest, SelectedSamplesGoByTheirSampleNumber) {
    DataPack first;
    first.sampleNo = 0;
    first.targetNo = 5;  // a sample's target is not what is deleted
    DataPack last;
    last.sampleNo = 99;

    EXPECT_EQ(strategy().deleteStoredData(true, {first, last}), 0);

    EXPECT_EQ(commands(), (std::vector<std::string>{"STDD,00", "STDD,99"}));
    EXPECT_EQ(storedSamples(), (std::vector<int>{4}));
    EXPECT_EQ(storedTargets(), (std::vector<int>{3, 5, 7}));
}
