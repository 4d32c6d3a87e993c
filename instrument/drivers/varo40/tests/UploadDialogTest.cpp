// The upload dialog against the simulated instrument: what the person sees in its list and what the
// strategy's upload and delete operations return.

#include <cmath>
#include <limits>
#include <string>

#include "CRegistryAccess.h"
#include "CSelectClearFormatDlg.h"
#include "CUploadProgDlg.h"
#include "CapIterator.h"
#include "SetupCapability.h"
#include "Varo40Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/CListCtrl.h"
#include "ui/ScriptedOperator.h"
#include "win32/Window.h"

namespace {

using instrumentkit::Fault;

constexpr UINT kUpload = 7101;
constexpr int kList = 7102;
constexpr int kUnselectAll = 7104;
constexpr int kColorSpaceBox = 7105;

// Target list columns.
constexpr int kColType = 1;
constexpr int kColFirstColour = 2;
constexpr int kColObserver = 6;
constexpr int kColLens = 7;
constexpr int kColTime = 9;
constexpr int kColSpeed = 10;
constexpr int kColSync = 11;

using Rows = std::vector<std::vector<std::string>>;

Rows rowsOf(HWND dialog) {
    Rows rows;
    auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, kList)));
    if (list == nullptr)
        return rows;
    for (int row = 0; row < list->GetItemCount(); ++row) {
        std::vector<std::string> texts;
        for (int column = 0; column < 12; ++column)
            texts.emplace_back(list->GetItemText(row, column).GetString());
        rows.push_back(texts);
    }
    return rows;
}

std::vector<float> flatSpectrum(float value) { return std::vector<float>(varo40sim::kPoints, value); }

int countLinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix, const std::string& suffix) {
    int count = 0;
    for (const std::string& line : lines)
        count += line.starts_with(prefix) && line.ends_with(suffix) ? 1 : 0;
    return count;
}

class UploadDialogTest : public Varo40Test {
protected:
    void SetUp() override {
        Varo40Test::SetUp();
        connectWithRom("1.10");
        strategy().setApplicationObserver(2);
    }

    void storeSample(int slot, const std::vector<float>& spectrum) {
        auto lock = sim().lockModel();
        sim().model().samples[slot].spectrum = spectrum;
    }
    void storeColorimetricTarget(int slot) {
        auto lock = sim().lockModel();
        varo40sim::StoredRecord record;
        record.xyz[1] = {95.047, 100.0, 108.883};
        record.name = "D65";
        sim().model().targets[slot] = record;
    }
    std::vector<int> storedSamples() {
        auto lock = sim().lockModel();
        std::vector<int> slots;
        for (const auto& [slot, record] : sim().model().samples)
            slots.push_back(slot);
        return slots;
    }

    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(UploadDialogTest, NoStoredSamplesAsksEverySlotAndReportsNoData) {
    std::vector<DataPack> targets;
    std::vector<DataPack> samples;

    EXPECT_EQ(strategy().uploadSampleData(targets, samples, nullptr, nullptr), 0);

    EXPECT_TRUE(targets.empty());
    EXPECT_TRUE(samples.empty());
    EXPECT_EQ(countLinesStartingWith(commands(), "STDR,", ",0,0,001"), 100);
    EXPECT_EQ(m_operator.messageBoxTexts(), (std::vector<std::string>{"No Data Available."}));
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 150);
}

TEST_F(UploadDialogTest, AFailedReadSaysItsErrorAndNotThatNothingIsStored) {
    struct Case {
        const char* what;
        bool samples;
        const char* command;  // the first read, refused
    };
    const Case cases[] = {{"samples", true, "STDR,00,0,0,001"}, {"targets", false, "TGDR,01,0,0,001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ScriptedOperator person;
        ui::ScopedOperator installed(person);
        sim().kit().clearTranscript();
        sim().kit().injectFault(Fault::errorReply("ER10", c.command));
        std::vector<DataPack> targets;
        std::vector<DataPack> samples;

        const int result = c.samples ? strategy().uploadSampleData(targets, samples, nullptr, nullptr)
                                     : strategy().uploadTargetData(targets, nullptr, nullptr);

        EXPECT_EQ(result, -10);
        EXPECT_EQ(commands(), std::vector<std::string>{c.command});
        EXPECT_EQ(person.messageBoxTexts(), (std::vector<std::string>{"ER10 : Over Error"}));
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 10);
        EXPECT_TRUE(targets.empty());
        EXPECT_TRUE(samples.empty());
    }
}

TEST_F(UploadDialogTest, CancelInTheProgressWindowEndsTheUploadWith10) {
    storeColorimetricTarget(2);
    storeColorimetricTarget(9);
    m_operator.onDialog(CUploadProgDlg::IDD).click(IDCANCEL).thenWait();
    std::vector<DataPack> targets;

    EXPECT_EQ(strategy().uploadTargetData(targets, nullptr, nullptr), 10);

    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(countLinesStartingWith(commands(), "TGDR,20", ""), 0);
}

TEST_F(UploadDialogTest, TwelveIrregularSlotsBreakTheListAfterTheEleventh) {
    std::vector<float> broken = flatSpectrum(1.0f);
    broken[7] = std::numeric_limits<float>::quiet_NaN();
    for (int slot = 1; slot <= 12; ++slot)
        storeSample(slot, broken);
    storeSample(40, flatSpectrum(1.0f));
    m_operator.onDialog(kUpload).click(IDCANCEL);
    std::vector<DataPack> targets;
    std::vector<DataPack> samples;

    EXPECT_EQ(strategy().uploadSampleData(targets, samples, nullptr, nullptr), 0);

    EXPECT_EQ(m_operator.messageBoxTexts(),
              (std::vector<std::string>{"Sample data are irregular data. \n1,2,3,4,5,6,7,8,9,10,11\n12\n"}));
    EXPECT_TRUE(samples.empty());
}

TEST_F(UploadDialogTest, AColorimetricTargetIsListedOnceAndFollowsTheColourSpace) {
    storeColorimetricTarget(5);
    Rows lvxy;
    Rows lvuv;
    m_operator.onDialog(kUpload)
        .call("read Lvxy", [&lvxy](HWND d) { lvxy = rowsOf(d); return true; })
        .select(kColorSpaceBox, 1)
        .call("read Lvu'v'", [&lvuv](HWND d) { lvuv = rowsOf(d); return true; })
        .click(IDOK);
    std::vector<DataPack> targets;

    EXPECT_EQ(strategy().uploadTargetData(targets, nullptr, nullptr), 0);

    ASSERT_EQ(lvxy.size(), 1u);
    const std::vector<std::string>& row = lvxy.front();
    EXPECT_EQ(row[0], "5");
    EXPECT_EQ(row[kColType], "Colorimetric");
    const CString observer = strategy().getSetupCapability()->getListObserver()->Search(2);
    ASSERT_FALSE(observer.IsEmpty());
    EXPECT_EQ(row[kColObserver], observer.GetString());
    for (const int column : {kColLens, kColTime, kColSpeed, kColSync})
        EXPECT_EQ(row[static_cast<std::size_t>(column)], "------") << column;
    // x = X / (X + Y + Z), u' = 4X / (X + 15Y + 3Z), v' = 9Y / (X + 15Y + 3Z) of (95.047, 100, 108.883).
    EXPECT_EQ((std::vector<std::string>(row.begin() + kColFirstColour, row.begin() + kColFirstColour + 3)),
              (std::vector<std::string>{"100.00", "0.3127", "0.3290"}));
    ASSERT_EQ(lvuv.size(), 1u);
    EXPECT_EQ((std::vector<std::string>(lvuv[0].begin() + kColFirstColour, lvuv[0].begin() + kColFirstColour + 3)),
              (std::vector<std::string>{"100.00", "0.1978", "0.4683"}));

    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets.front().targetNo, 5);
    EXPECT_EQ(targets.front().format.getType(), 2);
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    EXPECT_EQ(registry.ReadInt("Common", "ColorSpace", 0), 1500);
}

TEST_F(UploadDialogTest, InFootLambertsLvIsTheCandelaValueDividedBy3426) {
    storeColorimetricTarget(5);
    strategy().setApplicationLuminance(1);
    Rows rows;
    m_operator.onDialog(kUpload).call("read", [&rows](HWND d) { rows = rowsOf(d); return true; }).click(IDCANCEL);
    std::vector<DataPack> targets;

    EXPECT_EQ(strategy().uploadTargetData(targets, nullptr, nullptr), 0);

    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][kColFirstColour], "29.19");  // 100 / 3.426
    EXPECT_TRUE(targets.empty());
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    EXPECT_EQ(registry.ReadInt("Common", "ColorSpace", 0), 0);  // stored only after OK
}

TEST_F(UploadDialogTest, OkWithNothingCheckedSaysSoAndStays) {
    storeSample(3, flatSpectrum(1.0f));
    m_operator.onDialog(kUpload).click(kUnselectAll).click(IDOK).click(IDCANCEL);
    std::vector<DataPack> targets;
    std::vector<DataPack> samples;

    EXPECT_EQ(strategy().uploadSampleData(targets, samples, nullptr, nullptr), 0);

    EXPECT_EQ(m_operator.messageBoxTexts(),
              (std::vector<std::string>{"No data is selected.\nSelect at least one data."}));
    EXPECT_EQ(m_operator.results(kUpload), (std::vector<INT_PTR>{IDCANCEL}));
    EXPECT_TRUE(samples.empty());
}

TEST_F(UploadDialogTest, ClearSelectedDataDeletesExactlyTheCheckedSlots) {
    for (const int slot : {0, 4, 99})
        storeSample(slot, flatSpectrum(2.0f));
    m_operator.onDialog(CSelectClearFormatDlg::IDD)
        .click(CSelectClearFormatDlg::IDD + 1)   // samples
        .click(CSelectClearFormatDlg::IDD + 4)   // selected data
        .click(IDOK);
    m_operator.onDialog(kUpload).tickItem(kList, 1, false).click(IDOK);
    m_operator.answerMessageBox("Are you sure you clear selected sample data? ", IDOK);
    sim().kit().clearTranscript();

    EXPECT_EQ(strategy().deleteInstrumentData(), 0);

    EXPECT_EQ(storedSamples(), (std::vector<int>{4}));
    const std::vector<std::string> sent = commands();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ((std::vector<std::string>(sent.end() - 2, sent.end())), (std::vector<std::string>{"STDD,00", "STDD,99"}));
    EXPECT_TRUE(m_operator.problems().empty());
}

TEST_F(UploadDialogTest, DeclinedClearQuestionKeepsTheDialogOpen) {
    storeSample(4, flatSpectrum(2.0f));
    m_operator.onDialog(CSelectClearFormatDlg::IDD)
        .click(CSelectClearFormatDlg::IDD + 1)
        .click(CSelectClearFormatDlg::IDD + 4)
        .click(IDOK);
    m_operator.onDialog(kUpload).click(IDOK).click(IDCANCEL);
    m_operator.answerMessageBox("Are you sure you clear selected sample data? ", IDCANCEL);

    EXPECT_EQ(strategy().deleteInstrumentData(), 0);

    EXPECT_EQ(m_operator.results(kUpload), (std::vector<INT_PTR>{IDCANCEL}));
    EXPECT_EQ(storedSamples(), (std::vector<int>{4}));
}
