// Stored targets and samples: what the driver receives of a downloaded target and what the application
// receives of uploaded data.

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <memory>

#include "Devolux.h"
#include "FakeDrivers.h"
#include "TestSupport.h"
#include "ItemIterator.h"
#include "mfc/AfxMessageBox.h"

namespace {

// The control works on the Varo-40 fake without being connected. The fake is set to allow
// downloads and both upload flags, so these tests do not cover an instrument that lacks them.
class DevoluxDataTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        resetFakeDrivers();
        AfxClearMessageBoxRecords();
        control = std::make_unique<Devolux>(fakeDevoluxDrivers());
        // The instrument is chosen before the fake is looked up, because the fake is made when the
        // control asks for its driver.
        control->changeInstrument(180);
        driver = fakeDriver(DevoluxDriver::Varo40);
        driver->instrumentCapability.setDownloadData(true);
        driver->instrumentCapability.setUploadData(true, true);
        // The application's observer is 2; the download tests set the instrument's own observer
        // against it.
        control->setApplicationObserver(2);
    }
    void TearDown() override {
        // The control goes first because it still points to the fake driver.
        control.reset();
        resetFakeDrivers();
    }

    static std::vector<CString> messages() { return messageBoxTexts(); }

    std::unique_ptr<Devolux> control;
    FakeStrategy* driver = nullptr;
};

// The caption stays empty: the download tests identify a row by its id.
PropertyMap property(int id, int value, const char* text = "") {
    PropertyMap row;
    row.id = id;
    row.value = value;
    row.text = text;
    return row;
}

// A contrast target of two measurements (banks 501 and 502), as the application keeps it.
LoadDataPack contrastTarget() {
    LoadDataPack pack;
    pack.type = 2;
    pack.amount = 3;
    pack.output = 2;
    pack.pitch = 1;
    pack.shortWave = 380;
    pack.longWave = 780;
    pack.name = "Panel A";
    pack.extraNumber = 4;
    pack.sampleNo = 99;  // not the instrument's business
    pack.targetNo = 7;
    pack.extraText = "note";
    pack.reserved = 5;
    pack.extraNumber2 = 12;
    pack.extraNumbers = {1, 2, 3};
    pack.extraText2 = "lamp";
    MeasData white;
    // Three colour values, as the pack's amount says; the index matters, since a missing second
    // value is judged differently in a set of six.
    white.values = {95.0, 100.0, 108.9};
    white.properties = {
        property(2000, 77, "Varo-40"),  // rows the instrument does not take are passed over
        property(2010, 501, "Bank 1"), property(2011, 3), property(2030, 4), property(2014, 21),
        property(2016, 7), property(2017, 3), property(2020, 2), property(2021, 5), property(2022, 2),
        property(2023, 1), property(2024, 0), property(2036, 15), property(2037, 2), property(2050, 1003),
    };
    MeasData black;
    black.values = {0.5, 0.52, 0.6};
    // This measurement has no row 2050, so the driver's record should keep its default colour
    // space of 1000.
    black.properties = {property(2010, 502, "Bank 2"), property(2022, 2), property(2024, 11)};
    pack.items = {white, black};
    return pack;
}

}  // namespace

TEST_F(DevoluxDataTransfer, ADownloadedTargetCarriesThePacksFieldsAndEachMeasurementsSettings) {
    LoadDataPack pack = contrastTarget();
    ASSERT_EQ(control->downloadData(pack), 0);

    ASSERT_EQ(driver->downloaded.size(), 1U);
    const DataPack& target = driver->downloaded[0];
    EXPECT_EQ(target.name, "Panel A");
    EXPECT_EQ(target.extraNumber, 4);
    // The pack's sample number 99 is dropped, whereas the target number 7 is carried over.
    EXPECT_EQ(target.sampleNo, 0);
    EXPECT_EQ(target.targetNo, 7);
    EXPECT_EQ(target.extraText, "note");
    EXPECT_EQ(target.extraNumber2, 12);
    EXPECT_EQ(target.extraNumbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(target.extraText2, "lamp");
    EXPECT_EQ(target.format.getType(), 2);
    EXPECT_EQ(target.format.getAmount(), 3);
    EXPECT_EQ(target.format.getOutput(), 2);
    EXPECT_EQ(target.format.getPitch(), 1);
    EXPECT_EQ(target.format.getShortWave(), 380);
    EXPECT_EQ(target.format.getLongWave(), 780);

    ASSERT_EQ(target.data.size(), 2U);
    // Each value finds its field through the row's id: 21 in row 2014 becomes the area, 7 in row
    // 2016 the speed, 15 in row 2036 the ND.
    const SetupStatus& white = target.data[0].status;
    EXPECT_EQ(target.data[0].values, (std::vector<double>{95.0, 100.0, 108.9}));
    EXPECT_EQ(white.getGroupId(), 501);
    // The group name comes from the text of row 2010, while the group id comes from its value.
    EXPECT_EQ(white.getGroupName(), "Bank 1");
    EXPECT_EQ(white.getMeasurementMethod(), 3);
    EXPECT_EQ(white.getMeasurementArea(), 21);
    EXPECT_EQ(white.getSpeed(), 7);
    EXPECT_EQ(white.getSync(), 3);
    EXPECT_EQ(white.getCalibrationCh(), 2);
    EXPECT_EQ(white.getCalibrationMode(), 5);
    EXPECT_EQ(white.getObserver(), 2);
    EXPECT_EQ(white.getIlluminant01(), 1);
    EXPECT_EQ(white.getIlluminant02(), 0);
    EXPECT_EQ(white.getNd(), 15);
    EXPECT_EQ(white.getColorSpace(), 1003);
    // Lens and built-in ND are not downloaded: the defaults stay.
    EXPECT_EQ(white.getLens(), 0);
    EXPECT_EQ(white.getInsertNd(), -1);
    const SetupStatus& black = target.data[1].status;
    EXPECT_EQ(black.getGroupId(), 502);
    EXPECT_EQ(black.getIlluminant02(), 11);
    EXPECT_EQ(black.getColorSpace(), 1000);
    EXPECT_TRUE(messages().empty());
}

TEST_F(DevoluxDataTransfer, TargetsTheInstrumentCannotHoldAreRefused) {
    struct Case {
        const char* name;
        // The illuminant changes append a row and leave the earlier one in place. Row 2023 is
        // first 1 and then 12, and the pack is refused, so a later row with the same id does
        // count.
        std::function<void(LoadDataPack&)> change;
        // At 0 the comparison does not refuse anything, although the application's observer is 2.
        // An instrument set to 10 disagrees and one set to 2 agrees.
        int instrumentObserver;
        int result;
        const char* message;  // null: downloaded
    };
    const char* kIncorrect = "Unable to download since specified data is incorrect.";
    const char* kObserver = "Unable to download since observer disagree.";
    // For illuminant 1, 11 still passes and 12 is refused. FLT_MAX marks a missing colour value:
    // among six values a missing second one refuses the pack, but a missing fifth one does not,
    // nor does a missing first one among three.
    const Case cases[] = {
        {"illuminant 1 is 12", [](LoadDataPack& p) { p.items[0].properties.push_back(property(2023, 12)); }, 0, 10,
         kIncorrect},
        {"illuminant 2 is 13", [](LoadDataPack& p) { p.items[0].properties.push_back(property(2024, 13)); }, 0, 10,
         kIncorrect},
        {"second measurement's illuminant 2 is 14",
         [](LoadDataPack& p) { p.items[1].properties.push_back(property(2024, 14)); }, 0, 10, kIncorrect},
        {"illuminant 11", [](LoadDataPack& p) { p.items[0].properties.push_back(property(2023, 11)); }, 0, 0,
         nullptr},
        {"six colour values without Y",
         [](LoadDataPack& p) { p.items[0].values = {95.0, FLT_MAX, 108.9, 0.31, 0.32, 100.0}; }, 0, 10, kIncorrect},
        {"six colour values, a later one missing",
         [](LoadDataPack& p) { p.items[0].values = {95.0, 100.0, 108.9, 0.31, FLT_MAX, 100.0}; }, 0, 0, nullptr},
        {"three colour values, one missing", [](LoadDataPack& p) { p.items[0].values = {FLT_MAX, 100.0, 108.9}; },
         0, 0, nullptr},
        {"instrument set to another observer", [](LoadDataPack&) {}, 10, 10, kObserver},
        {"instrument set to the application's observer", [](LoadDataPack&) {}, 2, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AfxClearMessageBoxRecords();
        // Driver and message record are shared by all cases, so both are emptied here, or a
        // download from an earlier case would be counted again.
        driver->downloaded.clear();
        driver->setupStatus.setObserver(c.instrumentObserver);
        LoadDataPack pack = contrastTarget();
        c.change(pack);

        EXPECT_EQ(control->downloadData(pack), c.result);

        if (c.message != nullptr) {
            EXPECT_EQ(messages(), std::vector<CString>{c.message});
            // A refusal has to stop the transfer as well as show its message.
            EXPECT_TRUE(driver->downloaded.empty());
        } else {
            EXPECT_TRUE(messages().empty());
            EXPECT_EQ(driver->downloaded.size(), 1U);
        }
    }
}

TEST_F(DevoluxDataTransfer, RefusalsAreShownEvenWhileErrorsAreHidden) {
    control->setErrorVisible(false);
    struct Case {
        const char* name;
        int illuminant;
        int instrumentObserver;
        const char* message;
    };
    // Each case has one reason to be refused: the first leaves the instrument's observer at 0, and
    // the second uses illuminant 11, which is accepted elsewhere.
    const Case cases[] = {
        {"illuminant 1 is 13", 13, 0, "Unable to download since specified data is incorrect."},
        {"instrument set to another observer", 11, 10, "Unable to download since observer disagree."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AfxClearMessageBoxRecords();
        driver->setupStatus.setObserver(c.instrumentObserver);
        LoadDataPack pack = contrastTarget();
        pack.items[0].properties.push_back(property(2023, c.illuminant));
        EXPECT_EQ(control->downloadData(pack), 10);
        EXPECT_EQ(messages(), std::vector<CString>{c.message});
        EXPECT_TRUE(driver->downloaded.empty());
    }
}

TEST_F(DevoluxDataTransfer, TheMeasurementCountIsReadOnlyAsFarAsThePackHoldsMeasurements) {
    struct Case {
        int output;
        std::size_t downloaded;
    };
    // An output beyond the measurements present (five banks announced, two held) reads the two.
    const Case cases[] = {{5, 2}, {2, 2}, {1, 1}, {0, 0}, {-3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        driver->downloaded.clear();
        LoadDataPack pack = contrastTarget();
        pack.output = c.output;
        EXPECT_EQ(control->downloadData(pack), 0);
        // Even with an output of 0 or -3 one target reaches the driver, carrying no measurements.
        // Only a pack that holds no measurements itself is not sent, as the next test shows.
        ASSERT_EQ(driver->downloaded.size(), 1U);
        EXPECT_EQ(driver->downloaded[0].data.size(), c.downloaded);
    }
}

TEST_F(DevoluxDataTransfer, AnEmptyTargetDownloadsNothing) {
    LoadDataPack pack;
    // One measurement is announced but none is held. The call still returns 0 and shows no
    // message, so a caller cannot tell from the result that nothing was sent.
    pack.output = 1;
    EXPECT_EQ(control->downloadData(pack), 0);
    EXPECT_TRUE(driver->downloaded.empty());
    EXPECT_TRUE(messages().empty());
}

namespace {

// A stored target as the Varo-40 driver hands it out: a spectrum of two points for brevity.
DataPack storedPack(const char* name, int sampleNo, int targetNo) {
    DataPack pack;
    pack.format.setType(3, 401);
    pack.format.setOutput(1);
    // The arguments are pitch, shortest and longest wavelength. From 380 to 780 nm in steps of 1
    // makes the 401 points announced above, although data holds just two.
    pack.format.setWaveLength(1, 380, 780);
    pack.name = name;
    pack.extraNumber = 2;
    pack.sampleNo = sampleNo;
    pack.targetNo = targetNo;
    pack.extraText = "first";
    pack.extraNumber2 = 9;
    // Filled so that expectUploaded can show that these numbers are not handed to the application.
    pack.extraNumbers = {7, 8};
    pack.extraText2 = "second";
    MeasuringData data;
    data.status.setColorSpace(1003);
    data.status.setObserver(2);
    data.values = {1.5, 2.5};
    pack.data = {data};
    return pack;
}

// A record with a recognisable name shows whether an upload replaced the caller's list or left it
// alone.
LoadDataPack stale() {
    LoadDataPack pack;
    pack.name = "stale";
    return pack;
}

// The result points into rows and holds only as long as that vector is unchanged; it is null when
// no row has the id.
const PropertyMap* findRow(const std::vector<PropertyMap>& rows, int id) {
    for (const PropertyMap& row : rows) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

void expectUploaded(const LoadDataPack& record, const char* name, int sampleNo, int targetNo) {
    EXPECT_EQ(record.type, 3);
    EXPECT_EQ(record.amount, 401);
    EXPECT_EQ(record.output, 1);
    EXPECT_EQ(record.pitch, 1);
    EXPECT_EQ(record.shortWave, 380);
    EXPECT_EQ(record.longWave, 780);
    EXPECT_EQ(record.name, name);
    EXPECT_EQ(record.extraNumber, 2);
    EXPECT_EQ(record.sampleNo, sampleNo);
    EXPECT_EQ(record.targetNo, targetNo);
    EXPECT_EQ(record.extraText, "first");
    EXPECT_EQ(record.extraNumber2, 9);
    // The stored pack holds 7 and 8 here, but an upload leaves them out, whereas a download passes
    // extraNumbers on to the driver.
    EXPECT_TRUE(record.extraNumbers.empty());
    EXPECT_EQ(record.extraText2, "second");
    // A fatal check returns from this helper only, which keeps the element access below within
    // bounds; the calling test runs on.
    ASSERT_EQ(record.items.size(), 1U);
    const MeasData& item = record.items[0];
    EXPECT_EQ(item.values, (std::vector<double>{1.5, 2.5}));
    EXPECT_TRUE(item.extraValues1.empty() && item.extraValues2.empty());
    ASSERT_EQ(item.properties.size(), 22U);
    // Uploaded data keep their colour space in the last row.
    const PropertyMap* colourSpace = findRow(item.properties, 2050);
    ASSERT_NE(colourSpace, nullptr);
    EXPECT_EQ(colourSpace->value, 1003);
    EXPECT_EQ(findRow(item.properties, 2022)->value, 2);
}

// An iterator that is done from the start. The tests compare only its address, to see that the
// control hands the caller's iterators to the driver.
class ObserverList : public ItemIterator {
public:
    void First() override {}
    ItemMap Next() override { return {}; }
    bool IsDone() const override { return true; }
};

}  // namespace

TEST_F(DevoluxDataTransfer, UploadedTargetsBecomeTheApplicationsRecords) {
    driver->storedTargets = {storedPack("T1", 55, 1), storedPack("T2", 56, 2)};
    // One old record goes in and two come out, so the list is replaced and not added to.
    std::vector<LoadDataPack> targets = {stale()};
    ObserverList observers;
    ObserverList illuminants;

    ASSERT_EQ(control->uploadTargetData(0, targets, &observers, &illuminants), 0);

    EXPECT_EQ(driver->uploadObservers, &observers);
    EXPECT_EQ(driver->uploadIlluminants, &illuminants);
    ASSERT_EQ(targets.size(), 2U);
    // A target's sample number is not taken over.
    expectUploaded(targets[0], "T1", 0, 1);
    expectUploaded(targets[1], "T2", 0, 2);
}

TEST_F(DevoluxDataTransfer, UploadedSamplesComeWithTheTargetsTheyReferTo) {
    driver->storedTargets = {storedPack("T3", 0, 3)};
    driver->storedSamples = {storedPack("S1", 41, 3), storedPack("S2", 42, 3)};
    // Two old targets against one stored target show that the list also shrinks to what the driver
    // delivered.
    std::vector<LoadDataPack> targets = {stale(), stale()};
    std::vector<LoadDataPack> samples = {stale()};

    // Both iterators may be null; the upload still succeeds.
    ASSERT_EQ(control->uploadSampleData(0, targets, samples, nullptr, nullptr), 0);

    ASSERT_EQ(targets.size(), 1U);
    expectUploaded(targets[0], "T3", 0, 3);
    ASSERT_EQ(samples.size(), 2U);
    // A sample keeps its own number, 41 here, next to the number of the target it refers to.
    expectUploaded(samples[0], "S1", 41, 3);
    expectUploaded(samples[1], "S2", 42, 3);
}

TEST_F(DevoluxDataTransfer, AFailedUploadLeavesTheApplicationsRecordsAlone) {
    // The fake has records to offer, so the lists stay as they are because of the failure and not
    // for want of data.
    driver->storedTargets = {storedPack("T1", 0, 1)};
    driver->storedSamples = {storedPack("S1", 1, 1)};
    // A positive and a negative result are both failures here, and each is returned unchanged.
    for (const int failure : {10, -5}) {
        SCOPED_TRACE(failure);
        driver->results = {{"uploadTargetData", failure}, {"uploadSampleData", failure}};
        std::vector<LoadDataPack> targets = {stale()};
        std::vector<LoadDataPack> samples = {stale()};
        EXPECT_EQ(control->uploadTargetData(0, targets, nullptr, nullptr), failure);
        EXPECT_EQ(control->uploadSampleData(0, targets, samples, nullptr, nullptr), failure);
        ASSERT_EQ(targets.size(), 1U);
        EXPECT_EQ(targets[0].name, "stale");
        ASSERT_EQ(samples.size(), 1U);
        EXPECT_EQ(samples[0].name, "stale");
    }
}
