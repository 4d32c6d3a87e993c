// The upload dialog against the simulated body: nothing stored, a stored sample's and target's reply
// decoded field by field, a negative value in the list, and samples returned with the targets their
// channels link to.

#include <cfloat>
#include <string>
#include <vector>

#include "StoredRecordReply.h"
#include "Varo20Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/CListCtrl.h"
#include "win32/Window.h"

namespace {

constexpr UINT kUploadDialog = 1301;
constexpr int kList = 1302;
constexpr int kColorSpace = 1305;
constexpr int kLinkTargets = 1306;

varo20sim::StoredRecord sampleOnChannel(int channel, double y) {
    varo20sim::StoredRecord record;
    record.channel = channel;
    record.xyz = {y * 0.95, y, y * 1.08};
    return record;
}

}  // namespace

class Varo20UploadTest : public Varo20Test {
protected:
    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
        strategy().setApplicationObserver(2);
    }
    void store(bool sample, int number, const varo20sim::StoredRecord& record) {
        auto lock = body().lockModel();
        (sample ? body().model().samples : body().model().targets)[number] = record;
    }
};

TEST_F(Varo20UploadTest, NothingStoredAsksEveryNumberThenSaysSo) {
    person().answerMessageBox("No Data Available.", IDOK);
    std::vector<DataPack> targets;
    std::vector<DataPack> samples;

    EXPECT_EQ(strategy().uploadSampleData(targets, samples, nullptr, nullptr), 0);

    const std::vector<std::string> sent = commands();
    ASSERT_EQ(sent.size(), 101u);
    EXPECT_EQ(sent.front(), "SDR,  0,3");
    EXPECT_EQ(sent.back(), "SDR,100,3");
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"No Data Available."});
    EXPECT_EQ(strategy().state().getErrorCode(), 150);
    EXPECT_TRUE(samples.empty());
}

TEST_F(Varo20UploadTest, AFailedReadSaysItsErrorAndNotThatNothingIsStored) {
    struct Case {
        const char* what;
        bool samples;
        const char* command;  // the first read
    };
    const Case cases[] = {{"targets", false, "TDR, 1,3"}, {"samples", true, "SDR,  0,3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        body().kit().injectFault(instrumentkit::Fault::errorReply("ER15", c.command));
        std::vector<DataPack> targets;
        std::vector<DataPack> samples;

        const int result = c.samples ? strategy().uploadSampleData(targets, samples, nullptr, nullptr)
                                     : strategy().uploadTargetData(targets, nullptr, nullptr);

        EXPECT_EQ(result, 10);
        EXPECT_EQ(commands(), std::vector<std::string>{c.command});
        EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"ER15 : Communication Parameter Error"});
        EXPECT_EQ(strategy().state().getErrorCode(), 15);
        EXPECT_EQ(strategy().state().getErrorMessage().str(), "ER15 : Communication Parameter Error");
        EXPECT_TRUE(targets.empty());
        EXPECT_TRUE(samples.empty());
    }
}

// Replies written out by hand from the field positions: a sample, then a target two characters further on.
TEST_F(Varo20UploadTest, StoredRepliesDecodeToEveryField) {
    //                   lens area speed+time mode+freq  obs ch  ID        date   time   X           Y           Z
    const CString sample("OK00,4,1,9,12,1,06000,0,02,LAMP-A   ,070323,140509,      95.50,     100.25,      -1.00\r\n");
    DataPack pack;
    zeltvaro20::StoredRecordTexts texts;
    ASSERT_TRUE(zeltvaro20::decodeStoredRecord(strategy(), sample, false, 3, pack, texts));
    ASSERT_EQ(pack.data.size(), 1u);
    const MeasuringData& record = pack.data.front();
    EXPECT_EQ(pack.sampleNo, 3);
    EXPECT_EQ(pack.targetNo, 2);
    EXPECT_EQ(pack.format.getType(), 2);
    EXPECT_EQ(record.values, (std::vector<double>{95.5, 100.25, static_cast<double>(FLT_MAX)}));
    EXPECT_EQ(record.status.getObserver(), 2);
    EXPECT_EQ(record.status.getCalibrationCh(), 2);
    EXPECT_EQ(record.status.getLens(), 5);
    EXPECT_EQ(record.status.getMeasurementArea(), 22);
    EXPECT_EQ(record.status.getSpeed(), 7);
    EXPECT_FLOAT_EQ(record.status.getSyncManualParam(), 12.0f);
    EXPECT_EQ(record.status.getSync(), 3);
    EXPECT_FLOAT_EQ(record.status.getSyncInternalParam(), 60.0f);
    EXPECT_EQ(std::string(record.status.getCommonString()), "LAMP-A");
    EXPECT_EQ(std::string(texts.columns[zeltvaro20::kColumnId]), "LAMP-A   ");
    EXPECT_EQ(std::string(texts.columns[zeltvaro20::kColumnChannel]), "2");
    const CTime time = record.status.getMeasurementTime();
    EXPECT_EQ(time.GetYear(), 2007);
    EXPECT_EQ(time.GetMonth(), 3);
    EXPECT_EQ(time.GetDay(), 23);
    EXPECT_EQ(time.GetHour(), 14);
    EXPECT_EQ(time.GetMinute(), 5);
    EXPECT_EQ(time.GetSecond(), 9);

    // Kind 1 keeps no settings; a date that is no date shows "------".
    const CString target("OK00,1,4,1,9,12,1,06000,0,05, TARGET  ,071332,140509,      10.00,      20.00,      30.00\r\n");
    ASSERT_TRUE(zeltvaro20::decodeStoredRecord(strategy(), target, true, 7, pack, texts));
    EXPECT_EQ(pack.targetNo, 7);
    EXPECT_EQ(pack.sampleNo, 1);
    // Blanks go on the left only; the linked-target read trims both sides.
    EXPECT_EQ(std::string(pack.name), "TARGET  ");
    EXPECT_EQ(pack.data.front().values, (std::vector<double>{10.0, 20.0, 30.0}));
    EXPECT_EQ(pack.data.front().status.getLens(), 0);
    EXPECT_EQ(pack.data.front().status.getSpeed(), 0);
    EXPECT_EQ(std::string(texts.columns[zeltvaro20::kColumnLens]), "-");
    EXPECT_EQ(std::string(texts.columns[zeltvaro20::kColumnMode]), "-");
    EXPECT_EQ(std::string(texts.columns[zeltvaro20::kColumnDate]), "------");

    // Another observer is refused; a reply cut short reads no further than its end.
    EXPECT_FALSE(zeltvaro20::decodeStoredRecord(strategy(), CString("OK00,4,1,9,12,1,06000,1,02"), false, 4, pack,
                                                texts));
    ASSERT_TRUE(zeltvaro20::decodeStoredRecord(strategy(), CString("OK00,4,1,9,12,1,06000,0,02,AB"), false, 4, pack,
                                               texts));
    EXPECT_EQ(pack.data.front().values, (std::vector<double>{0.0, 0.0, 0.0}));
}

TEST_F(Varo20UploadTest, LinkedTargetsComeFirstEachReadOnce) {
    store(true, 3, sampleOnChannel(2, 10.0));
    store(true, 5, sampleOnChannel(4, 20.0));
    store(true, 7, sampleOnChannel(2, 30.0));
    store(false, 2, sampleOnChannel(0, 40.0));
    person().onDialog(kUploadDialog).tick(kLinkTargets).click(IDOK);
    std::vector<DataPack> targets;
    std::vector<DataPack> samples;

    EXPECT_EQ(strategy().uploadSampleData(targets, samples, nullptr, nullptr), 0);

    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].targetNo, 2);
    std::vector<int> numbers;
    for (const DataPack& sample : samples)
        numbers.push_back(sample.sampleNo);
    EXPECT_EQ(numbers, (std::vector<int>{3, 7, 5}));
    int targetReads = 0;
    for (const std::string& command : commands())
        targetReads += command.rfind("TDR", 0) == 0 ? 1 : 0;
    // Channel 2 once; channel 4 holds no target and leaves its sample alone.
    EXPECT_EQ(targetReads, 2);
}

// A negative stored value is missing: its own cell reads "-", so do the values computed from it (the colour
// calculation computes nothing from a missing X), and it comes back as FLT_MAX.
TEST_F(Varo20UploadTest, ANegativeValueShowsADashAndReturnsTheLargestFloat) {
    struct Case {
        const char* space;
        int comboIndex;
        std::vector<std::string> cells;
    };
    const std::vector<Case> cases = {
        {"Lvxy", 0, {"-", "-", "-"}}, {"Lvu'v'", 1, {"-", "-", "-"}}, {"XYZ", 2, {"-", "100.00", "108.00"}}};
    varo20sim::StoredRecord record;
    record.xyz = {-1.0, 100.0, 108.0};
    store(true, 4, record);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space);
        std::vector<std::string> cells;
        person()
            .onDialog(kUploadDialog)
            .select(kColorSpace, c.comboIndex)
            .call("look",
                  [&](HWND dialog) {
                      auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, kList)));
                      if (list == nullptr || list->GetItemCount() != 1)
                          return false;
                      for (int column = zeltvaro20::kColumnFirst; column <= zeltvaro20::kColumnThird; ++column)
                          cells.emplace_back(list->GetItemText(0, column).GetString());
                      return true;
                  })
            .tickItem(kList, 0)
            .click(IDOK);
        std::vector<DataPack> targets;
        std::vector<DataPack> samples;

        EXPECT_EQ(strategy().uploadSampleData(targets, samples, nullptr, nullptr), 0);

        EXPECT_EQ(cells, c.cells);
        ASSERT_EQ(samples.size(), 1u);
        EXPECT_EQ(samples[0].data.front().values, (std::vector<double>{static_cast<double>(FLT_MAX), 100.0, 108.0}));
    }
    EXPECT_TRUE(person().problems().empty());
}
