// Targets downloaded into the instrument and stored data uploaded from it, through the instrument control
// to a driver that keeps what it receives and hands out what it stores.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

#include "InstrumentCommandsTestSupport.h"
#include "ItemComponent.h"
#include "ItemComposite.h"
#include "mfc/CTime.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace instrument_transfer_test_file {

namespace {

using namespace instrument_test;

// Limits travel as raw bit patterns; this one stands for a limit that is missing or not enabled.
constexpr std::uint32_t kNoLimit = 0x7F7FFFFF;  // FLT_MAX

// Builds a pack as the instrument hands it out, with X and Z fixed and Y given. The text in
// extraText ends up as the comment of an uploaded target, and targetNo ties a sample to its
// target.
DataPack StoredColour(int targetNo, const char* name, double y) {
    DataPack pack;
    pack.format.setType(2, 3);
    pack.format.setOutput(1);
    pack.targetNo = targetNo;
    pack.extraText2 = name;
    pack.extraText = CString("stored ") + name;
    pack.data.push_back({});
    pack.data.front().values = {40.0, y, 45.0};
    return pack;
}

class InstrumentTransfer : public InstrumentCommandTest {
protected:
    // One colour-value target of the given values, selected in the all-targets list.
    ItemComposite* AddColourTarget(CLumetraDoc& document, const std::vector<double>& values) {
        // A gtest ASSERT can't be used in a method that returns a value, so EXPECT records the
        // failure and the caller checks for null.
        EXPECT_TRUE(document.SelectListByName(CListManager::kAllTargets));
        MeasData data;
        data.values = values;
        document.SetNewDataName("Red tile", "glazed");
        document.AddMeasurements(1, {data}, ColourFormat(), 12);
        CListManager::EntryList* targets = document.GetAllTargetList();
        if (targets == nullptr || targets->empty()) return nullptr;
        document.SelectRows({1}, true);
        return targets->front();
    }
};

}  // namespace

TEST_F(InstrumentTransfer, AColourTargetWithoutSecondIlluminantGoesDownWithThreeMarkersAndItsLimits) {
    TransferStrategy& driver = UseTransferInstrument();
    CLumetraDoc* document = DatedDocument();
    ASSERT_NE(document, nullptr);
    ItemComposite* target = AddColourTarget(*document, {41.5, 43.0, 47.25});
    ASSERT_NE(target, nullptr);
    target->First();
    ItemComponent& record = *target->CurrentItem();
    // Removes tolerances the new record may already have, so that -11103 and the codes of the
    // second illuminant are really missing.
    for (int code : {-11101, -11102, -11103, -16000, -21101, -21102, -21103, -26000}) record.RemoveTolerance(code);
    record.SetTolerance(-11101, {1.5F, -1.5F, 0.0F, 0.0F, true});
    // Its 2.0 and -2.0 must not go down: a tolerance that is switched off is expected as two
    // no-limit words, just like a missing one.
    record.SetTolerance(-11102, {2.0F, -2.0F, 0.0F, 0.0F, false});  // not enabled
    record.SetTolerance(-16000, {3.0F, 0.0F, 0.0F, 0.0F, true});

    main->SendMessage(WM_COMMAND, 10312, 0);

    ASSERT_EQ(driver.downloaded.size(), 1U);
    const DataPack& sent = driver.downloaded.front();
    EXPECT_EQ(sent.extraText2, "Red tile");
    EXPECT_EQ(sent.extraText, "glazed");
    ASSERT_EQ(sent.data.size(), 1U);
    // Two illuminants take three values each; the record has just the first, so FLT_MAX fills the
    // other three places.
    EXPECT_EQ(sent.data.front().values, (std::vector<double>{41.5, 43.0, 47.25, FLT_MAX, FLT_MAX, FLT_MAX}));
    // IEEE-754 single precision: 1.5 = 3FC00000, -1.5 = BFC00000, 3.0 = 40400000.
    const std::vector<std::uint32_t> expected = {
        0x3FC00000, 0xBFC00000,  // -11101 upper, lower
        kNoLimit,   kNoLimit,    // -11102 not enabled
        kNoLimit,   kNoLimit,    // -11103 missing
        0x40400000,              // -16000 upper
        kNoLimit, kNoLimit, kNoLimit, kNoLimit, kNoLimit, kNoLimit, kNoLimit,  // no second illuminant
    };
    // The ints hold float bits, and unsigned words keep patterns with the sign bit set, such as
    // 0xBFC00000, comparable with the table. Each illuminant takes seven words: three pairs of
    // limits and one single upper limit.
    std::vector<std::uint32_t> words;
    for (int word : sent.extraNumbers) words.push_back(static_cast<std::uint32_t>(word));
    EXPECT_EQ(words, expected);
    ASSERT_TRUE(main->GetStatusLog().window.has_value());
    EXPECT_EQ(main->GetStatusLog().window->text, "");
}

// A first value of FLT_MAX counts as no value. The command has to stop before it reaches the
// driver and show message 16201, even though the other two values are filled in.
TEST_F(InstrumentTransfer, ATargetBeginningWithoutAValueIsRefusedBeforeAnythingIsSent) {
    TransferStrategy& driver = UseTransferInstrument();
    CLumetraDoc* document = DatedDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_NE(AddColourTarget(*document, {FLT_MAX, 43.0, 47.25}), nullptr);

    main->SendMessage(WM_COMMAND, 10312, 0);

    EXPECT_TRUE(driver.downloaded.empty());
    EXPECT_EQ(person.shown, std::vector<UINT>{16201});
}

TEST_F(InstrumentTransfer, UploadedTargetsAreNamedAfterTheUploadText) {
    TransferStrategy& driver = UseTransferInstrument();
    // The stored names don't become entry names here: each entry is named from the upload text, a
    // running number and the clock time that DatedDocument fixed.
    driver.storedTargets = {StoredColour(1, "Red", 42.0), StoredColour(2, "Blue", 21.0)};
    CLumetraDoc* document = DatedDocument();
    ASSERT_NE(document, nullptr);
    // Starts from another list, so that the check on the current list shows that the upload itself
    // switched to the targets.
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));

    main->SendMessage(WM_COMMAND, 10310, 0);

    EXPECT_EQ(document->GetCurrentListName(true), CListManager::kAllTargets);
    EXPECT_EQ(NamesOf(document->GetAllTargetList()),
              (std::vector<std::string>{"[Upload]Target1 (12/13/26 09:41:07)", "[Upload]Target2 (12/13/26 09:41:07)"}));
    ASSERT_NE(document->GetAllTargetList(), nullptr);
    EXPECT_EQ(document->GetAllTargetList()->front()->GetFirstComment(), "stored Red");
    EXPECT_EQ(document->GetAllTargetList()->front()->GetFirstKind(), 12);
}

TEST_F(InstrumentTransfer, UploadedSamplesGoUnderTheirTargetsAndTheRestIntoTheListThatWasCurrent) {
    TransferStrategy& driver = UseTransferInstrument();
    driver.storedTargets = {StoredColour(3, "Red", 42.0), StoredColour(5, "Blue", 21.0)};
    // Samples are matched by targetNo: s1 and s3 carry 3 and go under Red, while s2 carries 9,
    // which no stored target has, and goes into Mine. Nothing carries 5, so Blue's group has no
    // entries. s2 is filed last and so becomes number 3.
    driver.storedSamples = {StoredColour(3, "s1", 41.0), StoredColour(9, "s2", 30.0), StoredColour(3, "s3", 43.0)};
    CLumetraDoc* document = DatedDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->GetListManager().CreateList("Mine"));
    document->SetCurrentList("Mine", 1);

    main->SendMessage(WM_COMMAND, 10311, 0);

    // The name joins the instrument, the body number from the driver's constructor, the stored
    // name and the target number in two digits.
    const std::string red = "[Varo-40_4012345]Red_No.03";
    const std::string blue = "[Varo-40_4012345]Blue_No.05";
    EXPECT_EQ(NamesOf(document->GetAllTargetList()), (std::vector<std::string>{red, blue}));
    // Samples are numbered in the order they were added: the two of target 3 first.
    ASSERT_TRUE(document->SelectListByName(red.c_str()));
    EXPECT_EQ(NamesOf(document->GetCurrentSampleList()),
              (std::vector<std::string>{"[Upload]1 (12/13/26 09:41:07)", "[Upload]2 (12/13/26 09:41:07)"}));
    EXPECT_EQ(document->GetListManager().GetEntryCount(blue.c_str()), 0);
    ASSERT_TRUE(document->SelectListByName("Mine"));
    EXPECT_EQ(NamesOf(document->GetCurrentSampleList()), std::vector<std::string>{"[Upload]3 (12/13/26 09:41:07)"});
}

// The instrument keeps its stored data after an upload: uploading them again adds the samples to the group
// made the first time, which stays linked to its target, so that every sample keeps its differences.
TEST_F(InstrumentTransfer, ASecondUploadKeepsTheGroupLinkedToItsTarget) {
    TransferStrategy& driver = UseTransferInstrument();
    driver.storedTargets = {StoredColour(3, "Red", 42.0)};
    driver.storedSamples = {StoredColour(3, "s1", 41.0)};
    CLumetraDoc* document = DatedDocument();
    ASSERT_NE(document, nullptr);
    const CString red = "[Varo-40_4012345]Red_No.03";
    // The differences (negative item codes) of the group's samples, in list order.
    const auto differencesOf = [&](const CListManager::EntryList& samples) {
        std::vector<double> values;
        for (ItemComposite* sample : samples) {
            sample->First();
            // Each sample adds one value per negative code, in the order of GetItemIds, so two
            // lists can be compared position by position.
            for (int code : document->GetListManager().GetItemIds())
                if (code < 0) values.push_back(sample->CurrentItem()->GetItemValue(code));
        }
        return values;
    };

    main->SendMessage(WM_COMMAND, 10311, 0);
    ASSERT_TRUE(document->SelectListByName(red));
    ASSERT_NE(document->GetCurrentSampleList(), nullptr);
    const std::vector<double> first = differencesOf(*document->GetCurrentSampleList());
    // Without these two checks the final comparison could pass for nothing: an empty list, or
    // FLT_MAX alone, would match again even with the link lost.
    ASSERT_FALSE(first.empty());
    ASSERT_TRUE(std::any_of(first.begin(), first.end(), [](double v) { return v != FLT_MAX; }));
    // Leaves the group before uploading again, so the second sample has to reach it through its
    // target number and not because the group was current.
    ASSERT_TRUE(document->SelectListByName(CListManager::kNoList));

    main->SendMessage(WM_COMMAND, 10311, 0);

    EXPECT_EQ(NamesOf(document->GetAllTargetList()), std::vector<std::string>{red.str()}) << "no second target";
    ASSERT_TRUE(document->SelectListByName(red));
    const CListManager::EntryList* group = document->GetCurrentSampleList();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 2U);
    for (ItemComposite* sample : *group) {
        SCOPED_TRACE(sample->GetFirstName().str());
        // The link is expected to hold 1, not the instrument's own number 3 from the pack.
        EXPECT_EQ(sample->GetFirstTargetNo(), 1);
        EXPECT_EQ(sample->GetFirstTargetName(), red);
    }
    const std::vector<double> both = differencesOf(*group);
    ASSERT_EQ(both.size(), 2 * first.size());
    // Both uploads bring the same data, so the first half of the list, from the old sample, and
    // the second half, from the new one, must each equal the first result.
    EXPECT_EQ(std::vector<double>(both.begin(), both.begin() + static_cast<long>(first.size())), first);
    EXPECT_EQ(std::vector<double>(both.begin() + static_cast<long>(first.size()), both.end()), first);
}

}  // namespace instrument_transfer_test_file
