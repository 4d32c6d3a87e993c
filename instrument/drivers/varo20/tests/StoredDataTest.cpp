// The stored-data slots: clearing through the clear-format choice and the selection, uploading and
// downloading around their dialogs, and the option dialog's answer.

#include <functional>

#include "CRegistryAccess.h"
#include "Varo20Fixture.h"
#include "instrumentkit/Fault.h"

using zeltvaro20::StoredDataChoice;

namespace {

constexpr UINT kClearFormat = 2101;
constexpr int kRadioTarget = 2103;
constexpr int kRadioSelected = 2105;

DataPack packOf(int sampleNo, int targetNo) {
    DataPack pack;
    pack.sampleNo = sampleNo;
    pack.targetNo = targetNo;
    return pack;
}

// The stored-data dialogs as a person would answer them.
class Varo20WithStoredData : public Varo20UnderTest {
public:
    INT_PTR answer = IDOK;
    std::function<void(StoredDataChoice&)> choose;
    StoredDataChoice given;
    bool downloadAccepted = true;
    int downloadColorSpace = 0;

protected:
    INT_PTR runStoredDataDialog(StoredDataChoice& choice) override {
        given = choice;
        if (answer == IDOK && choose)
            choose(choice);
        return answer;
    }
    bool runDownloadDialog(const DataPack& /*pack*/, int& colorSpace, INT_PTR& end) override {
        downloadColorSpace = colorSpace;
        end = answer;
        if (answer == IDOK)
            colorSpace = 1302;
        return downloadAccepted;
    }
};

}  // namespace

class Varo20StoredDataTest : public Varo20Test {
protected:
    std::unique_ptr<Varo20UnderTest> makeStrategy() override { return std::make_unique<Varo20WithStoredData>(); }

    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
    }
    Varo20WithStoredData& dialogs() { return static_cast<Varo20WithStoredData&>(strategy()); }
    static int colorSpaceInRegistry() {
        CRegistryAccess registry;
        registry.OpenAppKey("Lumetra");
        return registry.ReadInt("Common", "ColorSpace", -1);
    }
};

TEST_F(Varo20StoredDataTest, ClearingAllTargetsAsksWithTheLibrarysOwnText) {
    person().onDialog(kClearFormat).click(kRadioTarget).click(IDOK);
    person().answerMessageBox("Are you sure you clear all target data? ", IDOK);

    EXPECT_EQ(strategy().deleteInstrumentData(), 0);

    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"Are you sure you clear all target data? "});
    EXPECT_EQ(commands(), std::vector<std::string>{"TAD"});
}

TEST_F(Varo20StoredDataTest, CancellingTheChoiceClearsNothing) {
    person().onDialog(kClearFormat).click(IDCANCEL);

    EXPECT_EQ(strategy().deleteInstrumentData(), 10);

    EXPECT_TRUE(commands().empty());
}

TEST_F(Varo20StoredDataTest, SelectedRecordsAreDeletedOneByOneUntilTheFirstRefusal) {
    struct Case {
        const char* what;
        bool targets;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"samples", false, {"MDD,  3", "MDD,120"}},
        {"targets", true, {"TDD, 5", "TDD,12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        if (c.targets)
            person().onDialog(kClearFormat).click(kRadioTarget).click(kRadioSelected).click(IDOK);
        else
            person().onDialog(kClearFormat).click(kRadioSelected).click(IDOK);
        dialogs().choose = [](StoredDataChoice& choice) {
            choice.chosenSamples = {packOf(3, 0), packOf(120, 0)};
            choice.targets = {packOf(0, 5), packOf(0, 12)};
        };

        EXPECT_EQ(strategy().deleteInstrumentData(), 0);

        EXPECT_EQ(commands(), c.sent);
        EXPECT_TRUE(dialogs().given.clearing);
        EXPECT_EQ(dialogs().given.samples, !c.targets);
        EXPECT_EQ(dialogs().given.title, c.targets ? "Clear Stored Data(Target)" : "Clear Stored Data(Sample)");
    }

    // The body refuses the first: the second is not sent.
    forget();
    person().onDialog(kClearFormat).click(kRadioSelected).click(IDOK);
    body().kit().injectFault(instrumentkit::Fault::errorReply("ER15", "MDD"));
    EXPECT_EQ(strategy().deleteInstrumentData(), 10);
    EXPECT_EQ(commands(), std::vector<std::string>{"MDD,  3"});
}

TEST_F(Varo20StoredDataTest, UploadOkHandsOverTheChoiceAndKeepsTheColourSpace) {
    dialogs().choose = [](StoredDataChoice& choice) {
        choice.targets = {packOf(0, 1)};
        choice.chosenSamples = {packOf(2, 0), packOf(3, 0)};
        choice.colorSpace = 1302;
    };
    std::vector<DataPack> targets;
    std::vector<DataPack> samples;

    EXPECT_EQ(strategy().uploadSampleData(targets, samples, nullptr, nullptr), 0);

    EXPECT_EQ(dialogs().given.title, "Sample Data to upload");
    EXPECT_TRUE(dialogs().given.samples);
    EXPECT_EQ(dialogs().given.colorSpace, 1300);
    EXPECT_EQ(targets.size(), 1u);
    EXPECT_EQ(samples.size(), 2u);
    EXPECT_EQ(colorSpaceInRegistry(), 1302);

    // Cancel is done too, and changes nothing; any other end is the result.
    for (const INT_PTR end : {INT_PTR{IDCANCEL}, INT_PTR{-1}}) {
        SCOPED_TRACE(end);
        dialogs().answer = end;
        std::vector<DataPack> none;
        EXPECT_EQ(strategy().uploadTargetData(none, nullptr, nullptr), end == IDCANCEL ? 0 : -1);
        EXPECT_EQ(dialogs().given.title, "Target Data to upload");
        EXPECT_TRUE(none.empty());
    }
}

TEST_F(Varo20StoredDataTest, ATargetTheDownloadDialogRefusesIsOverRange) {
    dialogs().downloadAccepted = false;
    DataPack target = packOf(0, 1);

    EXPECT_EQ(strategy().downloadTargetData(target), 10);

    EXPECT_EQ(messageBoxTexts(),
              std::vector<std::string>{"Unable to download since specified data is over range."});
    EXPECT_EQ(colorSpaceInRegistry(), -1);

    dialogs().downloadAccepted = true;
    EXPECT_EQ(strategy().downloadTargetData(target), 0);
    EXPECT_EQ(dialogs().downloadColorSpace, 1300);
    EXPECT_EQ(colorSpaceInRegistry(), 1302);
}
