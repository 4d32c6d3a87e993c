// Measuring into a document: the simulated instrument measures in the instrument control's dialog on the
// manual clock, the batch operator accepts the name dialog, and the main window hands each finished
// measurement to the active document.

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "ApplicationValues.h"
#include "CBaseData.h"
#include "ItemComposite.h"
#include "MeasuringTestSupport.h"
#include "mfc/CTime.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace measuring_test_file {

namespace {

using namespace measuring_test;

constexpr int kTarget = 1;
constexpr int kSample = 0;

std::vector<std::string> NamesOf(const CListManager::EntryList* list) {
    std::vector<std::string> names;
    if (list == nullptr) return names;
    for (ItemComposite* entry : *list) names.push_back(entry->GetFirstName().str());
    return names;
}

PropertyMap Row(int id, int value) {
    PropertyMap row;
    row.id = id;
    row.value = value;
    return row;
}

// Colour values (Y, x, y) measured under the observer and illuminant given as rows 2022 and 2023.
MeasData ColourValues(int observer, int illuminant) {
    MeasData data;
    data.properties = {Row(2000, 0), Row(2022, observer), Row(2023, illuminant), Row(2024, 0)};
    data.values = {50.0, 0.31, 0.33};
    return data;
}

FormatMap ColourFormat() {
    FormatMap format;
    format.type = 2;
    format.amount = 3;
    return format;
}

class MeasuringIntoDocument : public MeasuringTest {
protected:
    // A new document of measurement kind 2 made on 13 December 2026 at 09:41:07.
    CLumetraDoc* MeasuringDocument() {
        clock.setWallTime(static_cast<LONGLONG>(CTime(2026, 12, 13, 9, 41, 7).GetTime()) * 1000);
        CLumetraDoc* document = NewDocument();
        if (document != nullptr) document->SetMeasurementType(2);
        return document;
    }
};

}  // namespace

TEST_F(MeasuringIntoDocument, TheCurrentListDecidesBetweenTargetAndSample) {
    UseDemoInstrument();
    CLumetraDoc* document = MeasuringDocument();
    ASSERT_NE(document, nullptr);

    // The commands reach the active document through the main window.
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
    main->SendMessage(WM_COMMAND, 10305, 0);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllTargets));
    main->SendMessage(WM_COMMAND, 10306, 0);

    // The name dialog proposes the base name, the next number and the date; a sample has no base name.
    EXPECT_EQ(NamesOf(document->GetAllSampleList()), std::vector<std::string>{"1 (12/13/26 09:41:07)"});
    EXPECT_EQ(NamesOf(document->GetAllTargetList()), std::vector<std::string>{"Target1 (12/13/26 09:41:07)"});
    EXPECT_EQ(document->GetNextSampleNumber(), 2);
    EXPECT_EQ(document->GetNextTargetNumber(), 2);
    // The status window showed the measuring text, then nothing, the instrument not lost.
    ASSERT_TRUE(main->GetStatusLog().window.has_value());
    EXPECT_EQ(main->GetStatusLog().window->text, "");
    EXPECT_FALSE(main->GetStatusLog().window->lost);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(MeasuringIntoDocument, EachNewEntryBecomesTheSelectedOneAsWhenTheListIsLoaded) {
    UseDemoInstrument();
    CLumetraDoc* document = MeasuringDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
    // The first entry loads the list grid, the later ones are appended to it: either way the new entry is the
    // selected one, which the layout's graphs mark as the active sample.
    for (std::size_t count = 1; count <= 3; ++count) {
        SCOPED_TRACE(count);
        main->SendMessage(WM_COMMAND, 10306, 0);
        const CListManager::EntryList* samples = document->GetAllSampleList();
        ASSERT_NE(samples, nullptr);
        ASSERT_EQ(samples->size(), count);
        std::size_t i = 0;
        for (ItemComposite* entry : *samples) {
            ++i;
            EXPECT_EQ(entry->IsFirstSelected(), i == count) << i;
        }
        EXPECT_EQ(document->CountSelectedItems(), 1);
    }
}

TEST_F(MeasuringIntoDocument, AnIntervalSeriesNumbersItsRecordsAfterThePreparedName) {
    struct Case {
        const char* what;
        bool interval;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"three measurements 10 s apart", true,
         {"Target1 (12/13/26 09:41:07)_0001", "Target1 (12/13/26 09:41:07)_0002", "Target1 (12/13/26 09:41:07)_0003"}},
        {"one measurement", false, {"Target1 (12/13/26 09:41:07)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseDemoInstrument();
        CLumetraDoc* document = MeasuringDocument();
        ASSERT_NE(document, nullptr);
        CSerializeData& settings = document->GetSerializeData();
        settings.SetIntervalMeasure(c.interval);
        settings.SetIntervalTimes(3);
        settings.SetIntervalTime(0, 0, 10);
        ASSERT_TRUE(document->SelectListByName(CListManager::kAllTargets));

        std::vector<MeasData> data;
        EXPECT_EQ(document->RunMeasurement(10305, data), 0);

        EXPECT_EQ(NamesOf(document->GetAllTargetList()), c.names);
        // The prepared name stays for the next command.
        EXPECT_EQ(document->GetNewDataName(), "Target1 (12/13/26 09:41:07)");
        app->CloseAllDocuments(TRUE);
    }
}

TEST_F(MeasuringIntoDocument, AFailedMeasurementGivesTheAutomaticNumberBack) {
    struct Case {
        const char* what;
        int driverResult;
        int counter;       // the samples' counter before the command
        int result;
        bool lost;
    };
    const Case cases[] = {
        {"the driver fails", 5, 7, 5, false},
        {"the instrument is lost", -10, 7, -10, true},
        {"the counter had wrapped", 5, 0, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountingStrategy& driver = UseCountingInstrument();
        driver.measureResult = c.driverResult;
        CLumetraDoc* document = MeasuringDocument();
        ASSERT_NE(document, nullptr);
        CSerializeData& settings = document->GetSerializeData();
        settings.SetSampleAutoName(true);
        settings.SetSampleNamingOption(3);
        settings.SetSampleNameTemplate("S$N");
        settings.SetSampleNameCounter(c.counter);

        document->OnMeasure(10306);

        EXPECT_EQ(settings.GetSampleNameCounter(), c.counter);
        EXPECT_TRUE(document->GetAllSampleList()->empty());
        ASSERT_TRUE(main->GetStatusLog().window.has_value());
        EXPECT_EQ(main->GetStatusLog().window->lost, c.lost);
        std::vector<MeasData> data;
        EXPECT_EQ(document->RunMeasurement(10306, data), c.result);
        app->CloseAllDocuments(TRUE);
    }
}

TEST_F(MeasuringIntoDocument, AFullListRefusesAtExactlyTheMaximum) {
    SetMaxNumberOfData(4000);
    CLumetraDoc* document = MeasuringDocument();
    ASSERT_NE(document, nullptr);
    document->SetNewDataName("s", "");
    const std::vector<MeasData> one = {ColourValues(0, 0)};
    for (int i = 0; i < 3999; ++i) document->AddMeasurements(kSample, one, ColourFormat(), 3);
    EXPECT_TRUE(document->CheckCapacity(kSample));
    document->AddMeasurements(kSample, one, ColourFormat(), 3);

    EXPECT_FALSE(document->CheckCapacity(kSample));
    EXPECT_TRUE(document->CheckCapacity(kTarget));
    const auto boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "The sample list is full. A document holds at most 4000 samples.");
}

TEST_F(MeasuringIntoDocument, ColourValuesUnderAnotherObserverAddNothing) {
    CLumetraDoc* document = MeasuringDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->GetObserver(), 2);
    document->SetNewDataName("s", "");
    // The second measurement of the series was taken under the 10-degree observer.
    const std::vector<MeasData> series = {ColourValues(2, 0), ColourValues(10, 0)};

    document->AddMeasurements(kSample, series, ColourFormat(), -100);

    EXPECT_EQ(person.shown, std::vector<UINT>{11034});
    EXPECT_TRUE(document->GetAllSampleList()->empty());
    std::vector<CBaseData*> records;
    EXPECT_FALSE(document->GetListManager().GetRecordManager().FindByNumber(CBaseData::kSample, 1, records));
    EXPECT_EQ(document->GetNextSampleNumber(), 1);

    // Unset conditions and the document's own are accepted.
    document->AddMeasurements(kSample, {ColourValues(0, 0), ColourValues(2, 0)}, ColourFormat(), 3);
    EXPECT_EQ(NamesOf(document->GetAllSampleList()), std::vector<std::string>{"s"});
}

TEST_F(MeasuringIntoDocument, JudgementChoosesTheSound) {
    struct Case {
        const char* what;
        int beep;         // "OptionBeepCheck"
        int target;
        double value;     // of item 11101, limits 40 .. 60
        bool warning;     // a colour difference in the free ellipse's warning zone
        int result;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"sounds off", 0, kSample, 50.0, false, 1, {}},
        {"a target", 1, kTarget, 50.0, false, 0, {"default.wav"}},
        {"pass", 1, kSample, 50.0, false, 1, {"ok.wav"}},
        {"fail", 1, kSample, 70.0, false, -1, {"ng.wav"}},
        {"warning", 1, kSample, 50.0, true, 2, {"default.wav"}},
    };
    app->WriteProfileString(CLumetraApp::kSection, "OptionBeepOK", "ok.wav");
    app->WriteProfileString(CLumetraApp::kSection, "OptionBeepNG", "ng.wav");
    app->WriteProfileString(CLumetraApp::kSection, "OptionBeepDefault", "default.wav");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sounds.clear();
        app->WriteProfileInt(CLumetraApp::kSection, "OptionBeepCheck", c.beep);
        CLumetraDoc* document = MeasuringDocument();
        ASSERT_NE(document, nullptr);
        if (c.target == kSample) {
            // The sample number 1 that the document is about to count as added.
            CListManager& lists = document->GetListManager();
            const MeasData data = ColourValues(0, 0);
            ASSERT_TRUE(lists.AddRecord(CBaseData::kSample, 1, "s", "", 3, data.values, {}, {}, {0, 0, 0}, 2,
                                        data.properties, ColourFormat()));
            std::vector<CBaseData*> records;
            ASSERT_TRUE(lists.GetRecordManager().FindByNumber(CBaseData::kSample, 1, records));
            CBaseData& record = *records[0];
            record.GetColorValues() = {{c.value, 11101}, {c.warning ? 0.95 : 0.0, -11101}, {0.0, -11102}, {0.0, -11103}};
            ToleranceEntry limits;
            limits.upper = 60.0f;
            limits.lower = 40.0f;
            limits.enabled = true;
            record.SetTolerance(11101, limits);
            // A unit ellipse; 0.95 lies beyond 80 % of it.
            record.SetFreeEllipse({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1});
            record.SetFreeEllipseFlag(c.warning);
            lists.AddEntryToLists(CBaseData::kSample, new ItemComposite(records, &document->GetSerializeData(), false));
        }

        // As AddMeasurements calls it: the sample counter still at the entry just added.
        EXPECT_EQ(document->JudgeAndSound(c.target, 0), c.result);

        EXPECT_EQ(sounds, c.sounds);
        app->CloseAllDocuments(TRUE);
    }
}

TEST_F(MeasuringIntoDocument, ARemoteResultIsNamedAndAddedToTheKindOfTheCurrentList) {
    CountingStrategy& driver = UseCountingInstrument();
    CLumetraDoc* document = MeasuringDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllTargets));

    // Nothing waits in the instrument: the driver's answer, nothing added.
    std::vector<MeasData> data;
    EXPECT_EQ(document->MeasureRemoteAndAdd(10305, data), 10);
    EXPECT_TRUE(document->GetAllTargetList()->empty());

    driver.remoteMeasured = true;
    document->ReceiveRemoteMeasurement();
    EXPECT_EQ(NamesOf(document->GetAllTargetList()), std::vector<std::string>{"Target1 (12/13/26 09:41:07)"});
    EXPECT_TRUE(document->GetAllSampleList()->empty());
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
    document->ReceiveRemoteMeasurement();
    EXPECT_EQ(NamesOf(document->GetAllSampleList()), std::vector<std::string>{"1 (12/13/26 09:41:07)"});
}

TEST_F(MeasuringIntoDocument, ListsAreFoundByKeyOrNameAndShownByTheirTreeTexts) {
    CLumetraDoc* document = MeasuringDocument();
    ASSERT_NE(document, nullptr);
    // A list of one sample; the tree lists "TREE_ABS" first, then the lists of samples.
    ASSERT_TRUE(document->GetListManager().CreateList("Lamps"));
    document->SetCurrentList("Lamps", 2);
    document->SetNewDataName("lamp", "");
    document->AddMeasurements(kSample, {ColourValues(0, 0)}, ColourFormat(), 3);
    struct Case {
        const char* name;
        bool found;
        const char* key;
        int index;
        const char* shown;
    };
    const Case cases[] = {
        {"TREE_ALLTARGET", true, "TREE_ALLTARGET", -6, "All targets"},
        {"TREE_ALLSAMPLE", true, "TREE_ALLSAMPLE", -5, "All samples"},
        {"Lamps", true, "Lamps", 2, "Lamps"},
        {"TREE_ABS", true, "TREE_ABS", 1, "No target"},
        {"Tubes", false, "TREE_ABS", 1, "No target"},  // nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(document->SelectListByName(c.name), c.found);
        CString key;
        int index = 0;
        document->GetCurrentListKey(key, index);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(document->GetCurrentListName(true), c.key);
        EXPECT_EQ(document->GetCurrentListName(false), c.shown);
    }
}

TEST_F(MeasuringIntoDocument, AfterADropTheNextNumbersFollowTheListsAndTheDocumentIsModified) {
    CLumetraDoc* document = MeasuringDocument();
    ASSERT_NE(document, nullptr);
    document->SetNewDataName("s", "");
    for (int i = 0; i < 3; ++i) document->AddMeasurements(kSample, {ColourValues(0, 0)}, ColourFormat(), 3);
    document->AddMeasurements(kTarget, {ColourValues(0, 0)}, ColourFormat(), 3);
    // As if entries had left the lists by a move: the counters ran ahead.
    document->GetListManager().DeleteEntries({document->GetAllSampleList()->front()}, CListManager::kAllSamples);
    document->SetModifiedFlag(FALSE);
    DataTransferInfo transfer;
    transfer.m_pSourceDocument = document;
    transfer.m_sourceKey = CListManager::kAllSamples;
    transfer.m_sourceId = CListManager::kAllSamplesId;

    document->FinishDrop(transfer);

    EXPECT_EQ(document->GetNextSampleNumber(), 3);
    EXPECT_EQ(document->GetNextTargetNumber(), 2);
    EXPECT_TRUE(document->IsModified());
}

}  // namespace measuring_test_file
