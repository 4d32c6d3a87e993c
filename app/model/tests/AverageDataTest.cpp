// Averaging selected entries into a new entry, and targets entered as spectra or typed colour values,
// through the document's commands with a scripted person.

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "InstrumentCommandsTestSupport.h"
#include "ui/ScriptedOperator.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace average_data_test_file {

namespace {

using namespace instrument_test;

constexpr UINT kNameDialog = 1001;
constexpr int kNameEdit = 1002;
constexpr UINT kSpectrumInputDialog = 1301;
constexpr UINT kValueInputDialog = 1201;
// The property row that holds a record's group, as a number and a text. Spectrum fills it and the
// tests read it back from the averaged records.
constexpr int kGroupRow = 2010;

// 401 values from 380 to 780 nm.
FormatMap SpectralFormat(int outputs) {
    // The outputs argument is the number of records an entry has: the tests pass 2 with two
    // spectra and 1 with a single one.
    FormatMap format;
    format.type = 1;
    format.amount = 401;
    format.output = outputs;
    format.pitch = 1;
    format.shortWave = 380;
    format.longWave = 780;
    return format;
}

// The fixture formulas of tools/entry_averaging/averaging_means.py.
double A1(int w) { return 0.1 + (w - 380) * 0.0011; }
// Falls from 2.5 at 380 nm to 1.3 at 780 nm while its partner B2 rises from 1.9 to 3.54, so their
// mean at 780 nm is 2.42.
double A2(int w) { return 2.5 - (w - 380) * 0.003; }
double B1(int w) { return 0.37 + (w - 380) * 0.0007; }
double B2(int w) { return 1.9 + (w - 380) * 0.0041; }
double C2(int w) { return 0.8 + (w - 380) * 0.0002; }

// Null when the record has no such row, which lets a test assert on the row before reading it.
const PropertyMap* Row(const CBaseData& record, int id) {
    const auto row = record.FindProperty(id);
    return row != record.GetProperties().end() ? &*row : nullptr;
}

// The value of a record's spectrum at a wavelength.
struct MeanAt {
    // Position within the entry, counted from 0.
    int record;
    int wavelength;
    double mean;
};

// A failed ASSERT in here leaves only this helper; the calling test goes on.
void ExpectMeans(const std::vector<CBaseData*>& records, const std::vector<MeanAt>& means) {
    for (const MeanAt& m : means) {
        SCOPED_TRACE(testing::Message() << "record " << m.record << " at " << m.wavelength << " nm");
        ASSERT_LT(static_cast<std::size_t>(m.record), records.size());
        const std::vector<double>& values = records[static_cast<std::size_t>(m.record)]->GetSpectrum();
        ASSERT_EQ(values.size(), 401u);
        // The spectra start at 380 nm with a step of 1 nm, so the wavelength less 380 is the
        // index: 550 nm is value 170.
        EXPECT_DOUBLE_EQ(values[static_cast<std::size_t>(m.wavelength - 380)], m.mean);
    }
}

// Gives each test a connected instrument setup and a fixed clock, with helpers that build records,
// add them as samples and fetch the newest entry.
class AverageData : public InstrumentCommandTest {
protected:
    void SetUp() override {
        InstrumentCommandTest::SetUp();
        UseTransferInstrument();
        // The name of an averaged entry contains the time, so the clock is fixed for the tests to
        // compare whole names. CTime counts seconds and the clock takes milliseconds.
        clock.setWallTime(static_cast<LONGLONG>(CTime(2026, 12, 13, 9, 41, 7).GetTime()) * 1000);
    }

    MeasData Spectrum(double (*value)(int), int group, const char* groupText) {
        MeasData data;
        for (int w = 380; w <= 780; ++w) data.values.push_back(value(w));
        // The instrument control supplies the property rows first; only then is there a group row
        // to overwrite.
        control->getPropertyEmpty(data.properties);
        for (PropertyMap& row : data.properties) {
            if (row.id != kGroupRow) continue;
            row.value = group;
            row.text = groupText;
        }
        return data;
    }
    static void AddSample(CLumetraDoc& document, const char* name, const std::vector<MeasData>& records,
                          const FormatMap& format) {
        // The name has to be set before the measurements are added, since AddMeasurements is not
        // given one.
        document.SetNewDataName(name, "");
        document.AddMeasurements(0, records, format, 2);
    }
    static std::vector<CBaseData*> LastRecords(CListManager::EntryList* list) {
        // A null or empty list gives no records, so the size assertion in the test fails instead
        // of back() being called on nothing.
        if (list == nullptr || list->empty()) return {};
        return CListManager::RecordsOf(*list->back());
    }
};

}  // namespace

// Record positions are averaged separately: the first records of A and B make the first mean, the
// second records the second. At 550 nm that is (0.287 + 0.489) / 2 = 0.388 and (1.99 + 2.597) / 2
// = 2.2935.
TEST_F(AverageData, TwoEntriesOfTwoRecordsGiveOneEntryOfTheirMeansWithTheFirstEntrysGroups) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(4);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
    AddSample(*document, "A", {Spectrum(A1, 501, "Bright"), Spectrum(A2, 502, "Dark")}, SpectralFormat(2));
    // B has a different group text on purpose, so that a group taken from the wrong entry would
    // show.
    AddSample(*document, "B", {Spectrum(B1, 0, "other"), Spectrum(B2, 0, "other")}, SpectralFormat(2));
    // Each entry shows a row per record.
    document->SelectRows({1, 3}, false);
    person.answers[11160] = IDYES;

    // SendMessage returns only when the command has been handled, so the results can be checked
    // straight away.
    main->SendMessage(WM_COMMAND, 10503, 0);

    // The confirmation is the only message; a complaint about mixed data types would appear here
    // as a second one.
    EXPECT_EQ(person.shown, std::vector<UINT>{11160});
    EXPECT_EQ(NamesOf(document->GetAllSampleList()),
              (std::vector<std::string>{"A", "B", "Average3 (12/13/26 09:41:07)"}));
    const std::vector<CBaseData*> records = LastRecords(document->GetAllSampleList());
    ASSERT_EQ(records.size(), 2u);
    // Means from tools/entry_averaging/averaging_means.py (Python's statistics.mean).
    ExpectMeans(records, {{0, 380, 0.235}, {0, 550, 0.388}, {0, 780, 0.595},
                          {1, 380, 2.2}, {1, 550, 2.2935}, {1, 780, 2.42}});
    // Averaged spectra are stored as kind 6, averaged colour values as kind 10.
    for (const CBaseData* record : records) EXPECT_EQ(record->GetKind(), 6);
    ASSERT_NE(Row(*records[0], kGroupRow), nullptr);
    EXPECT_EQ(Row(*records[0], kGroupRow)->value, 501);
    EXPECT_EQ(Row(*records[0], kGroupRow)->text, "Bright");
    EXPECT_EQ(Row(*records[1], kGroupRow)->value, 502);
    EXPECT_EQ(Row(*records[1], kGroupRow)->text, "Dark");
    // A and B took numbers 1 and 2 and the average took 3, the number in its name.
    EXPECT_EQ(document->GetNextSampleNumber(), 4);
}

// FLT_MAX as the first value marks a spectrum as unmeasured. Only that record is skipped, not its
// entry: the first mean is over A and B, while the second still includes C, as in (2.5 + 1.9 +
// 0.8) / 3 = 1.7333 at 380 nm.
TEST_F(AverageData, ARecordWhoseSpectrumStartsUnmeasuredIsLeftOutOfItsMean) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(4);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
    AddSample(*document, "A", {Spectrum(A1, 501, "Bright"), Spectrum(A2, 502, "Dark")}, SpectralFormat(2));
    AddSample(*document, "B", {Spectrum(B1, 501, "Bright"), Spectrum(B2, 502, "Dark")}, SpectralFormat(2));
    // Every value but the first would pull the mean far up, were the record counted.
    MeasData unmeasured = Spectrum([](int) { return 9.0; }, 501, "Bright");
    // The other 400 values stay at 9.0. Counted, they would make the mean at 550 nm about 3.26
    // instead of 0.388.
    unmeasured.values.front() = FLT_MAX;
    AddSample(*document, "C", {unmeasured, Spectrum(C2, 502, "Dark")}, SpectralFormat(2));
    // Two rows per entry put the first rows of A, B and C at 1, 3 and 5.
    document->SelectRows({1, 3, 5}, false);
    person.answers[11160] = IDYES;

    main->SendMessage(WM_COMMAND, 10503, 0);

    const std::vector<CBaseData*> records = LastRecords(document->GetAllSampleList());
    ASSERT_EQ(records.size(), 2u);
    // Means from tools/entry_averaging/averaging_means.py.
    ExpectMeans(records, {{0, 380, 0.235}, {0, 550, 0.388}, {0, 780, 0.595},
                          {1, 380, 1.7333333333333334}, {1, 550, 1.807}, {1, 780, 1.9066666666666667}});
}

// One entry holds a spectrum and the other three colour values, which have no common mean.
TEST_F(AverageData, EntriesOfDifferentDataTypesAreRefusedAndNothingIsAdded) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(2);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
    AddSample(*document, "S", {Spectrum(A1, 0, "")}, SpectralFormat(1));
    MeasData colour;
    colour.values = {40.0, 42.0, 45.0};
    AddSample(*document, "X", {colour}, ColourFormat());
    document->SelectRows({1, 2}, false);
    // The question comes before the data types are compared, so it needs a Yes for the refusal to
    // be reached.
    person.answers[11160] = IDYES;

    main->SendMessage(WM_COMMAND, 10503, 0);

    EXPECT_EQ(person.shown, (std::vector<UINT>{11160, 11161}));
    EXPECT_EQ(NamesOf(document->GetAllSampleList()), (std::vector<std::string>{"S", "X"}));
    // The refused average uses up no number: after S and X the next one is still 3.
    EXPECT_EQ(document->GetNextSampleNumber(), 3);
}

TEST_F(AverageData, ColourValueEntriesAverageValueByValue) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(2);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
    // Each row is one entry. The column sums are 126.5, 126 and 135, so the first mean is a
    // fraction and the other two are whole numbers.
    const double readings[][3] = {{40.0, 42.0, 45.0}, {41.0, 45.0, 44.0}, {45.5, 39.0, 46.0}};
    for (const auto& reading : readings) {
        MeasData colour;
        colour.values.assign(std::begin(reading), std::end(reading));
        AddSample(*document, "X", {colour}, ColourFormat());
        document->SetNewDataName("", "");
    }
    document->SelectRows({1, 2, 3}, false);
    person.answers[11160] = IDYES;

    main->SendMessage(WM_COMMAND, 10503, 0);

    const std::vector<CBaseData*> records = LastRecords(document->GetAllSampleList());
    // Three entries of one record each give one record, not three.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->GetKind(), 10);
    // By hand: (40 + 41 + 45.5) / 3, (42 + 45 + 39) / 3, (45 + 44 + 46) / 3.
    const std::vector<double>& values = records[0]->GetSlotValues(0);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_DOUBLE_EQ(values[0], 42.166666666666664);
    EXPECT_DOUBLE_EQ(values[1], 42.0);
    EXPECT_DOUBLE_EQ(values[2], 45.0);
}

// Entries of more records than the calculator has averaging slots (five), as a document of the earlier
// multi-point layout holds them: every record position is averaged.
TEST_F(AverageData, EveryRecordPositionIsAveragedBeyondTheFifth) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(2);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
    // Seven passes the five slots by two. It is also the number of rows an entry takes, so the
    // second entry starts at row 1 + 7 = 8.
    constexpr int kRecords = 7;
    // The two entries differ by 2 in every value, which puts each mean 1 above the first entry's
    // value.
    for (const double offset : {0.0, 2.0}) {
        std::vector<MeasData> records;
        for (int k = 1; k <= kRecords; ++k) {
            MeasData colour;
            colour.values = {10.0 * k + offset, 20.0 * k + offset, 30.0 * k + offset};
            records.push_back(colour);
        }
        AddSample(*document, "X", records, ColourFormat());
        document->SetNewDataName("", "");
    }
    // Each entry shows a row per record.
    document->SelectRows({1, 1 + kRecords}, false);
    person.answers[11160] = IDYES;

    main->SendMessage(WM_COMMAND, 10503, 0);

    const std::vector<CBaseData*> records = LastRecords(document->GetAllSampleList());
    ASSERT_EQ(records.size(), static_cast<std::size_t>(kRecords));
    // Positions 6 and 7 are the ones beyond the slots. For k = 6 the values 60, 120, 180 and 62,
    // 122, 182 must give 61, 121 and 181.
    for (int k = 1; k <= kRecords; ++k) {
        SCOPED_TRACE(k);
        // By hand: the means of 10k, 20k, 30k and of each plus 2.
        const std::vector<double>& values = records[static_cast<std::size_t>(k - 1)]->GetSlotValues(0);
        ASSERT_EQ(values.size(), 3u);
        EXPECT_DOUBLE_EQ(values[0], 10.0 * k + 1.0);
        EXPECT_DOUBLE_EQ(values[1], 20.0 * k + 1.0);
        EXPECT_DOUBLE_EQ(values[2], 30.0 * k + 1.0);
    }
}

// The person accepts the spectrum dialog as it stands and types only a name. Measurement type 5
// makes the target three records, each with a full spectrum.
TEST_F(AverageData, ASpectrumTargetOfAThreeBankKindIsOneEntryOfThreeRecords) {
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(5);
    ui::ScriptedOperator op;
    // Installs the scripted person for this scope, so it has to stand before the command that
    // opens the dialogs.
    ui::ScopedOperator installed(op);
    op.onDialog(kSpectrumInputDialog).click(IDOK);
    op.onDialog(kNameDialog).setText(kNameEdit, "Panel").click(IDOK);

    main->SendMessage(WM_COMMAND, 10404, 0);

    EXPECT_TRUE(op.problems().empty());
    EXPECT_EQ(NamesOf(document->GetAllTargetList()), std::vector<std::string>{"Panel"});
    const std::vector<CBaseData*> records = LastRecords(document->GetAllTargetList());
    ASSERT_EQ(records.size(), 3u);
    for (const CBaseData* record : records) {
        EXPECT_EQ(record->GetKind(), 4);
        EXPECT_EQ(record->GetSpectrum().size(), 401u);
    }
    // The three records share one target number, so the next is 2.
    EXPECT_EQ(document->GetNextTargetNumber(), 2);
    // The command also makes the list of all targets the current one.
    EXPECT_EQ(document->GetCurrentListName(true), CListManager::kAllTargets);
}

// Runs the value dialog once for an object colour document and once for a light-source one. The
// space the dialog offers must end up in the record and in two profile entries, one for that sort
// of document and one common to both.
TEST_F(AverageData, TypedTargetsCarryTheDocumentsConditionsAndTheColourSpaceTheyWereTypedIn) {
    struct Case {
        int kind;
        const char* spaceEntry;
        // Whether row 2023 holds the document's first illuminant; otherwise the row is there with
        // the value 0.
        bool illuminantRow;
    };
    const Case cases[] = {
        {3, "InputTargetColorRef", true},
        {2, "InputTargetColorRad", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CLumetraDoc* document = NewDocument();
        ASSERT_NE(document, nullptr);
        document->SetMeasurementType(c.kind);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        // Stays 0 if the dialog never appears, which matches neither expected space.
        int shownSpace = 0;
        op.onDialog(kValueInputDialog)
            .call("the space offered first",
                  [&](HWND dialog) {
                      // The selected line is only a position in the box; the colour space id is
                      // the data attached to it. Both are read before OK is clicked, while the
                      // dialog still exists.
                      const LRESULT line = SendDlgItemMessage(dialog, 1202, CB_GETCURSEL, 0, 0);
                      shownSpace = static_cast<int>(SendDlgItemMessage(dialog, 1202, CB_GETITEMDATA,
                                                                      static_cast<WPARAM>(line), 0));
                      return true;
                  })
            .click(IDOK);
        op.onDialog(kNameDialog).setText(kNameEdit, "Typed").click(IDOK);

        main->SendMessage(WM_COMMAND, 10405, 0);

        EXPECT_TRUE(op.problems().empty());
        // In the second case the common entry already holds 1100 from the first, yet 1300 must be
        // offered, so the choice follows the kind of document.
        EXPECT_EQ(shownSpace, c.kind == 3 ? 1100 : 1300);
        const std::vector<CBaseData*> records = LastRecords(document->GetAllTargetList());
        ASSERT_EQ(records.size(), 1u);
        // Typed colour values are kind 5, where targets entered as spectra are kind 4.
        EXPECT_EQ(records[0]->GetKind(), 5);
        ASSERT_NE(Row(*records[0], 2022), nullptr);
        EXPECT_EQ(Row(*records[0], 2022)->value, document->GetObserver());
        const int illuminant = document->GetIlluminantSelection().GetItems().front().id;
        EXPECT_EQ(Row(*records[0], 2023)->value, c.illuminantRow ? illuminant : 0);
        EXPECT_EQ(Row(*records[0], 2050)->value, shownSpace);
        // The default of -1 is no colour space, so an entry that was never written fails the
        // comparison.
        EXPECT_EQ(static_cast<int>(app->GetProfileInt(CLumetraApp::kSection, c.spaceEntry, -1)), shownSpace);
        EXPECT_EQ(static_cast<int>(app->GetProfileInt(CLumetraApp::kSection, "InputTargetColor", -1)), shownSpace);
        // Closes this case's document before the next case makes its own.
        app->CloseAllDocuments(TRUE);
    }
}

}  // namespace average_data_test_file
