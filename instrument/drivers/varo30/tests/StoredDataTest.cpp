// The samples and targets stored in the simulated instrument: one record read, the upload list with what
// it shows and returns, and the deletion of all or of the chosen records.

#include <array>
#include <string>
#include <vector>

#include "CSelectClearFormatDlg.h"
#include "CUploadProgDlg.h"
#include "CUploadVaro30Dlg.h"
#include "InstrumentState.h"
#include "SetupStatus.h"
#include "Varo30Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/CListCtrl.h"
#include "win32/Window.h"

using instrumentkit::Fault;
using zeltvaro30::CUploadVaro30Dlg;

namespace {

constexpr UINT kChoice = CSelectClearFormatDlg::IDD;
constexpr int kChoiceTarget = 17003;
constexpr int kChoiceClearAll = 17004;
constexpr int kChoiceClearSelected = 17005;
// D65 as X, Y, Z; its chromaticity is x 0.3127, y 0.3290 (CIE 15).
constexpr std::array<double, 3> kD65 = {95.047, 100.0, 108.883};

using Rows = std::vector<std::vector<std::string>>;

// Every row of the list: number, type, three colour values, date, time, observer, lens, time, mode.
Rows rowsOf(HWND dialog) {
    Rows rows;
    auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, CUploadVaro30Dlg::IDC_LIST)));
    if (list == nullptr)
        return rows;
    for (int row = 0; row < list->GetItemCount(); ++row) {
        std::vector<std::string> texts;
        for (int column = 0; column < 11; ++column)
            texts.emplace_back(list->GetItemText(row, column).GetString());
        rows.push_back(texts);
    }
    return rows;
}

class StoredDataTest : public Varo30Test {
protected:
    void SetUp() override {
        Varo30Test::SetUp();
        connect();
        strategy().setApplicationObserver(2);
    }

    void storeTarget(int slot, bool colors, bool spectrum, varo30sim::RecordHead head = {}) {
        auto lock = sim().lockModel();
        varo30sim::StoredRecord record;
        record.head = head;
        if (colors)
            record.xyz = kD65;
        if (spectrum)
            record.spectrum = varo30sim::rampSpectrum();
        sim().model().targets[slot] = record;
    }
    void storeSample(int slot, varo30sim::RecordHead head = {}) {
        auto lock = sim().lockModel();
        sim().model().samples[slot].head = head;
        sim().model().samples[slot].spectrum = varo30sim::rampSpectrum();
    }

    ui::DialogScript::Action noteRows() {
        return [this](HWND dialog) {
            m_rows = rowsOf(dialog);
            return true;
        };
    }
    int count(const std::string& prefix) const {
        int found = 0;
        for (const std::string& command : commands())
            found += command.starts_with(prefix) ? 1 : 0;
        return found;
    }

    Rows m_rows;
};

}  // namespace

TEST_F(StoredDataTest, TheHeadOfARecordGivesItsSettingsWhenItsIndexesAreKnown) {
    struct Case {
        const char* what;
        varo30sim::RecordHead head;
        int lens, sync, speed;
        float time;
        int warning;
    };
    // Lens indexes 0..4 stand for 1, 8, 0, 9, 10; mode indexes 0..7 for syncs 8, 3, 2, 8, 8, 3, 2, 8, the first
    // four with speed 9, the others 8. A new record's status has lens, sync and speed 0 and time -1.
    const Case cases[] = {
        {"mode 0, lens 0", {0, 0.5, 0, false}, 1, 8, 9, 0.5f, 0},
        {"mode 5, lens 3", {5, 2.25, 3, false}, 9, 3, 8, 2.25f, 0},
        {"mode 6, lens 2, flagged", {6, 1.0, 2, true}, 0, 2, 8, 1.0f, 16},
        {"mode 9 is unknown", {9, 3.0, 1, true}, 0, 0, 0, -1.0f, 0},
        {"lens 5 is unknown", {1, 3.0, 5, false}, 0, 0, 0, -1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeSample(4, c.head);
        MeasuringData data;
        ASSERT_EQ(strategy().readStoredRecord("MDR", 0, 0, 1, 4, data), 0);
        EXPECT_EQ(data.values.size(), 401u);
        EXPECT_EQ(data.status.getLens(), c.lens);
        EXPECT_EQ(data.status.getSync(), c.sync);
        EXPECT_EQ(data.status.getSpeed(), c.speed);
        EXPECT_FLOAT_EQ(data.status.getIntegralTime(), c.time);
        EXPECT_EQ(data.status.getWarningId(), c.warning);
        EXPECT_EQ(data.status.getObserver(), 0);
    }
}

TEST_F(StoredDataTest, AnEmptySlotIsNoFailureAndOtherErrorsAre) {
    MeasuringData data;
    data.values = {1.0};
    EXPECT_EQ(strategy().readStoredRecord("TDR", 1, 0, 0, 7, data), 0);  // the simulator answers ER20
    EXPECT_TRUE(data.values.empty());
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);
    EXPECT_TRUE(messageBoxTexts().empty());

    sim().kit().injectFault(Fault::errorReply("ER21", "TDR"));
    EXPECT_EQ(strategy().readStoredRecord("TDR", 1, 0, 0, 7, data), 0);
    EXPECT_TRUE(messageBoxTexts().empty());

    sim().kit().injectFault(Fault::errorReply("ER30", "TDR"));
    EXPECT_EQ(strategy().readStoredRecord("TDR", 1, 0, 0, 7, data), 10);
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"ER30 : Circuit Error"});
}

TEST_F(StoredDataTest, TargetsAreListedWithTheirColourValuesAndTheCheckedOnesReturned) {
    storeTarget(2, true, false);
    storeTarget(5, true, true, {1, 0.5, 0, false});
    storeTarget(9, false, true);  // a spectrum without colour values counts as no target
    writeInt("Common", "ColorSpace", 1000);
    person()
        .onDialog(7101)
        .call("look", noteRows())
        .call("Lvxy", [](HWND dialog) {
            SendDlgItemMessage(dialog, CUploadVaro30Dlg::IDC_COLOR_SPACE, CB_SETCURSEL, 0, 0);
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(CUploadVaro30Dlg::IDC_COLOR_SPACE, CBN_SELCHANGE), 0);
            return true;
        })
        .click(IDOK);
    std::vector<DataPack> targets(1);

    EXPECT_EQ(strategy().uploadTargetData(targets, nullptr, nullptr), 0);

    ASSERT_EQ(m_rows.size(), 2u);
    // Slot 2: X, Y, Z as stored; slot 5: its spectrum, read after its colour values.
    EXPECT_EQ((std::vector<std::string>(m_rows[0].begin(), m_rows[0].begin() + 5)),
              (std::vector<std::string>{"2", "Colorimetric", "95.05", "100.00", "108.88"}));
    EXPECT_EQ(m_rows[0][7], "2 Degree");
    EXPECT_EQ(m_rows[0][9], "------");
    EXPECT_EQ(m_rows[1][0], "5");
    EXPECT_EQ(m_rows[1][1], "Spectral");
    EXPECT_EQ(m_rows[1][7], "------");
    EXPECT_EQ(m_rows[1][9], "0.500(s)");
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].targetNo, 2);
    EXPECT_EQ(targets[0].format.getType(), 2);
    EXPECT_EQ(targets[0].data.front().values, (std::vector<double>{kD65[0], kD65[1], kD65[2]}));
    EXPECT_EQ(targets[1].targetNo, 5);
    EXPECT_EQ(targets[1].format.getType(), 3);
    EXPECT_EQ(targets[1].data.front().values.size(), 401u);
    EXPECT_EQ(targets[1].data.front().status.getSync(), 3);
    EXPECT_EQ(readInt("Common", "ColorSpace", 0), 1300);
    EXPECT_EQ(count("TDR,1,0,0,"), 20);
    EXPECT_EQ(count("TDR,0,0,1,"), 2);
}

TEST_F(StoredDataTest, TheLuminanceColumnFollowsTheObserverAndTheUnit) {
    storeTarget(3, true, false);
    struct Case {
        int observer;
        int footLamberts;
        std::vector<std::string> colors;
    };
    // Lv x y of D65: Y, then 0.3127, 0.3290; in foot-lamberts 100 / 3.426 = 29.19.
    const Case cases[] = {{2, 0, {"100.00", "0.3127", "0.3290"}},
                          {2, 1, {"29.19", "0.3127", "0.3290"}},
                          {10, 0, {"------", "0.3127", "0.3290"}}};
    writeInt("Common", "ColorSpace", 1300);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.observer << " " << c.footLamberts);
        strategy().setApplicationObserver(c.observer);
        strategy().setApplicationLuminance(c.footLamberts);
        person().onDialog(7101).call("look", noteRows()).click(IDCANCEL);
        std::vector<DataPack> targets;
        EXPECT_EQ(strategy().uploadTargetData(targets, nullptr, nullptr), 0);
        ASSERT_EQ(m_rows.size(), 1u);
        EXPECT_EQ((std::vector<std::string>(m_rows[0].begin() + 2, m_rows[0].begin() + 5)), c.colors);
        EXPECT_TRUE(targets.empty());
    }
}

TEST_F(StoredDataTest, ATargetWhoseSpectrumCannotBeReadIsListedWithItsColourValues) {
    struct Case {
        const char* what;
        bool blockCut;      // every binary transfer cut in its third block
        const char* fault;  // the reply to the spectrum's read command, when it is refused
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"the spectrum's third block cut short", true, nullptr, {}},
        {"the spectrum's read refused with ER30", false, "ER30", {"ER30 : Circuit Error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeTarget(1, true, false);
        storeTarget(4, true, true);
        storeTarget(6, true, false);
        {
            auto lock = sim().lockModel();
            sim().model().cutBlock = c.blockCut ? 3 : 0;
            sim().model().cutBlockBytes = 100;
        }
        if (c.fault != nullptr)
            sim().kit().injectFault(Fault::errorReply(c.fault, "TDR,0,0,1,4"));
        forget();
        person().onDialog(7101).call("look", noteRows()).click(IDOK);
        std::vector<DataPack> targets;

        EXPECT_EQ(strategy().uploadTargetData(targets, nullptr, nullptr), 0);

        // Slot 4 keeps its colour values; the slots after it are read as well.
        ASSERT_EQ(m_rows.size(), 3u);
        EXPECT_EQ(m_rows[1][0], "4");
        EXPECT_EQ(m_rows[1][1], "Colorimetric");
        ASSERT_EQ(targets.size(), 3u);
        EXPECT_EQ(targets[1].targetNo, 4);
        EXPECT_EQ(targets[1].format.getType(), 2);
        EXPECT_EQ(targets[1].data.front().values, (std::vector<double>{kD65[0], kD65[1], kD65[2]}));
        EXPECT_EQ(targets[2].targetNo, 6);
        EXPECT_EQ(count("TDR,1,0,0,"), 20);
        EXPECT_EQ(messageBoxTexts(), c.messages);
    }
}

TEST_F(StoredDataTest, ASampleWhoseSpectrumIsCutShortCountsAsEmptyAndTheOthersUpload) {
    for (int slot = 1; slot <= 30; ++slot)
        storeSample(slot);
    // The first block of slot 1's spectrum stops after 100 of its 240 bytes.
    sim().kit().injectFault(Fault::partialReply(100, "&"));
    person().onDialog(7101).call("look", noteRows()).click(IDOK);
    std::vector<DataPack> targets;
    std::vector<DataPack> samples;

    EXPECT_EQ(strategy().uploadSampleData(targets, samples, nullptr, nullptr), 0);

    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_EQ(m_rows.size(), 29u);
    ASSERT_EQ(samples.size(), 29u);
    EXPECT_EQ(samples.front().sampleNo, 2);
    EXPECT_EQ(samples.back().sampleNo, 30);
    // Each the simulator's ramp, 0.125 x (i + 1) at point i.
    for (const DataPack& sample : samples) {
        SCOPED_TRACE(sample.sampleNo);
        const std::vector<double>& values = sample.data.front().values;
        ASSERT_EQ(values.size(), 401u);
        EXPECT_EQ(values.front(), 0.125);
        EXPECT_EQ(values.back(), 50.125);
    }
}

TEST_F(StoredDataTest, SamplesAreListedAsSpectraAndNothingStoredIsSaid) {
    storeSample(3);
    storeSample(30);
    person().onDialog(7101).call("look", noteRows()).click(IDOK);
    std::vector<DataPack> targets(2);
    std::vector<DataPack> samples;

    EXPECT_EQ(strategy().uploadSampleData(targets, samples, nullptr, nullptr), 0);

    ASSERT_EQ(m_rows.size(), 2u);
    EXPECT_EQ(m_rows[0][1], "Spectral");
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].sampleNo, 3);
    EXPECT_EQ(samples[1].sampleNo, 30);
    EXPECT_EQ(samples[1].data.front().values.size(), 401u);
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(count("MDR,0,0,1,"), 30);

    // An instrument without samples: a word, and nothing returned.
    {
        auto lock = sim().lockModel();
        sim().model().samples.clear();
    }
    forget();
    samples.clear();
    EXPECT_EQ(strategy().uploadSampleData(targets, samples, nullptr, nullptr), 0);
    EXPECT_TRUE(samples.empty());
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"No Data Available."});
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 150);
}

TEST_F(StoredDataTest, AFailedReadSaysItsErrorAndNotThatNothingIsStored) {
    struct Case {
        const char* what;
        bool samples;
        const char* command;  // the first read, refused
    };
    const Case cases[] = {{"samples", true, "MDR,0,0,1,1"}, {"targets", false, "TDR,1,0,0,1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        sim().kit().injectFault(Fault::errorReply("ER30", c.command));
        std::vector<DataPack> targets;
        std::vector<DataPack> samples;

        const int result = c.samples ? strategy().uploadSampleData(targets, samples, nullptr, nullptr)
                                     : strategy().uploadTargetData(targets, nullptr, nullptr);

        EXPECT_EQ(result, -10);
        EXPECT_EQ(commands(), std::vector<std::string>{c.command});
        EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"ER30 : Circuit Error"});
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 30);
        EXPECT_TRUE(targets.empty());
        EXPECT_TRUE(samples.empty());
    }
}

TEST_F(StoredDataTest, ACancelInTheProgressWindowEndsTheUploadWithTen) {
    storeSample(1);
    person().onDialog(CUploadProgDlg::IDD).click(IDCANCEL).thenWait();
    std::vector<DataPack> targets;
    std::vector<DataPack> samples;

    EXPECT_EQ(strategy().uploadSampleData(targets, samples, nullptr, nullptr), 10);

    EXPECT_TRUE(samples.empty());
    EXPECT_LT(count("MDR,"), 30);
    EXPECT_EQ(person().results(7101), std::vector<INT_PTR>{10});
}

TEST_F(StoredDataTest, ClearAllGoesThroughEverySlotAndReturnsTheFirstRealFailure) {
    struct Case {
        const char* what;
        std::vector<Fault> faults;
        int result;
        bool slot8Deleted;  // the instrument saw its TDD
    };
    const std::vector<Case> cases = {
        {"the first refused", {Fault::errorReply("ER10", "TDD")}, 10, true},
        {"every slot empty", std::vector<Fault>(20, Fault::errorReply("ER20", "TDD")), 0, false},
        {"empty, then refused", {Fault::errorReply("ER21", "TDD"), Fault::errorReply("ER02", "TDD")}, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeTarget(8, true, false);
        forget();
        for (const Fault& fault : c.faults)
            sim().kit().injectFault(fault);
        person().onDialog(kChoice).click(kChoiceTarget).click(kChoiceClearAll).click(IDOK);

        EXPECT_EQ(strategy().deleteInstrumentData(), c.result);

        EXPECT_EQ(count("TDD,"), 20);
        EXPECT_EQ(commands().back(), "TDD,20");
        auto lock = sim().lockModel();
        EXPECT_EQ(sim().model().targets.empty(), c.slot8Deleted);
        sim().model().targets.clear();
    }
}

TEST_F(StoredDataTest, ClearSelectedDeletesTheCheckedRecordsAfterAskingAndCancelDeletesNothing) {
    storeTarget(3, true, false);
    storeTarget(7, true, false);
    person().onDialog(kChoice).click(kChoiceTarget).click(kChoiceClearSelected).click(IDOK);
    person().onDialog(7101).click(IDCANCEL);
    person().onDialog(kChoice).click(kChoiceTarget).click(kChoiceClearSelected).click(IDOK);
    person().onDialog(7101).click(IDOK);

    EXPECT_EQ(strategy().deleteInstrumentData(), 0);
    EXPECT_EQ(count("TDD,"), 0);
    EXPECT_EQ(strategy().deleteInstrumentData(), 0);

    EXPECT_EQ(count("TDD,"), 2);
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"Are you sure you clear selected target data?"});
    auto lock = sim().lockModel();
    EXPECT_TRUE(sim().model().targets.empty());
}
