// Measuring through the dialogs the document opens: the manual average and the multi-point measurement,
// worked by a scripted operator while the dialog is the application's current one.

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "CMeasureAverageDlg.h"
#include "CMeasurementAttributeDlg.h"
#include "CMultiMeasurementDlg.h"
#include "InstrumentCommandsTestSupport.h"
#include "ItemComponent.h"
#include "ItemComposite.h"
#include "MeasureIds.h"
#include "MultiPointIds.h"
#include "mfc/CArchive.h"
#include "mfc/CMemFile.h"
#include "mfc/CTime.h"
#include "ui/ScriptedOperator.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace measuring_dialogs_test_file {

namespace {

using namespace instrument_test;

MeasData Reading(double x, double y, double z) {
    MeasData data;
    data.values = {x, y, z};
    return data;
}

std::vector<std::vector<double>> ValuesOf(const CListManager::EntryList* list) {
    std::vector<std::vector<double>> values;
    if (list != nullptr)
        for (ItemComposite* entry : *list) {
            entry->First();
            values.push_back(entry->CurrentItem()->GetSlotValues(0));
        }
    return values;
}

class MeasuringDialogs : public InstrumentCommandTest {
protected:
    // The conditions block read as a document file holds it: the observer and three illuminant slots.
    static void UseConditions(CLumetraDoc& document, int observer, int illuminant1, int illuminant2, int illuminant3) {
        CMemFile file;
        {
            CArchive out(&file, CArchive::store);
            out << observer << CString() << illuminant1 << CString() << illuminant2 << CString() << illuminant3
                << CString();
            out.Close();
        }
        file.SeekToBegin();
        CArchive in(&file, CArchive::load);
        document.ReadConditions(in, false);
        in.Close();
    }
};

}  // namespace

TEST_F(MeasuringDialogs, AManualAverageOnASpectralInstrumentRefusesADocumentWithAThirdIlluminant) {
    TransferStrategy& driver = UseTransferInstrument();
    driver.dataFormat.setType(3, 401);
    CLumetraDoc* document = DatedDocument();
    ASSERT_NE(document, nullptr);
    UseConditions(*document, 2, 2, 5, 7);

    main->SendMessage(WM_COMMAND, 10309, 0);

    EXPECT_EQ(person.shown, std::vector<UINT>{11034});
    EXPECT_EQ(app->m_pAverageDlg, nullptr);
    EXPECT_TRUE(NamesOf(document->GetAllSampleList()).empty());
}

TEST_F(MeasuringDialogs, AManualAverageWithSinglesStoresTheAverageFirstThenEachSingle) {
    UseTransferInstrument();
    CLumetraDoc* document = DatedDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    bool registered = false;
    op.onDialog(MeasureIds::kAverageDialog)
        .call("two readings arrive",
              [&](HWND) {
                  registered = app->m_pAverageDlg != nullptr;
                  if (!registered) return false;
                  app->m_pAverageDlg->AddMeasurement({Reading(40.0, 42.0, 44.0)});
                  app->m_pAverageDlg->AddMeasurement({Reading(42.0, 44.0, 46.0)});
                  return true;
              })
        .tick(MeasureIds::kStoreSinglesCheck)
        .click(IDOK);

    main->SendMessage(WM_COMMAND, 10309, 0);

    EXPECT_TRUE(op.problems().empty());
    EXPECT_TRUE(registered);
    EXPECT_EQ(app->m_pAverageDlg, nullptr);
    EXPECT_EQ(NamesOf(document->GetAllSampleList()),
              (std::vector<std::string>{"[Average]1 (12/13/26 09:41:07)", "2 (12/13/26 09:41:07)",
                                        "3 (12/13/26 09:41:07)"}));
    // The average of the two readings, then the readings.
    EXPECT_EQ(ValuesOf(document->GetAllSampleList()),
              (std::vector<std::vector<double>>{{41.0, 43.0, 45.0}, {40.0, 42.0, 44.0}, {42.0, 44.0, 46.0}}));
}

// Entry n of the current list is point n: a list of three in a five-point document has its entries
// updated and gets the two points beyond them as new entries (here not measured: missing values), so that
// the list holds the five points of the pattern.
TEST_F(MeasuringDialogs, AFivePointMeasurementOfAListOfThreeUpdatesItsEntriesAndAddsTheTwoPointsBeyond) {
    UseTransferInstrument();
    CLumetraDoc* document = DatedDocument();
    ASSERT_NE(document, nullptr);
    document->SetMultiPoint(5);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
    const char* names[] = {"P1", "P2", "P3"};
    for (int i = 0; i < 3; ++i) {
        document->SetNewDataName(names[i], "");
        document->AddMeasurements(0, {Reading(30.0 + i, 31.0 + i, 32.0 + i)}, ColourFormat(), 3);
    }
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    op.onDialog(MultiPointIds::kMultiDialog)
        .call("the first point is measured again",
              [&](HWND) {
                  if (app->m_pMultiDlg == nullptr) return false;
                  app->m_pMultiDlg->AddMeasuredData({Reading(50.0, 51.0, 52.0)}, ColourFormat(), 3);
                  return true;
              })
        .click(IDOK);

    main->SendMessage(WM_COMMAND, 10306, 0);

    EXPECT_TRUE(op.problems().empty());
    EXPECT_EQ(app->m_pMultiDlg, nullptr);
    // "All samples" is the list's name as the tree shows it.
    EXPECT_EQ(NamesOf(document->GetAllSampleList()),
              (std::vector<std::string>{"P1", "P2", "P3", "All samples_P04", "All samples_P05"}));
    const std::vector<double> missing(3, FLT_MAX);
    EXPECT_EQ(ValuesOf(document->GetAllSampleList()),
              (std::vector<std::vector<double>>{{50.0, 51.0, 52.0}, {31.0, 32.0, 33.0}, {32.0, 33.0, 34.0}, missing, missing}));
    EXPECT_EQ(document->GetNextSampleNumber(), 6);
}

// A group of three in a five-point document: the points measured beyond its entries become entries of the
// group, named after it with the point's number.
TEST_F(MeasuringDialogs, PointsMeasuredBeyondTheEntriesOfAGroupAreAddedToIt) {
    UseTransferInstrument();
    CLumetraDoc* document = DatedDocument();
    ASSERT_NE(document, nullptr);
    document->SetMultiPoint(5);
    ASSERT_TRUE(document->GetListManager().CreateList("G"));
    document->SetCurrentList("G", 1);
    const char* names[] = {"G1", "G2", "G3"};
    for (int i = 0; i < 3; ++i) {
        document->SetNewDataName(names[i], "");
        document->AddMeasurements(0, {Reading(30.0 + i, 31.0 + i, 32.0 + i)}, ColourFormat(), 3);
    }
    ASSERT_EQ(NamesOf(document->GetCurrentSampleList()), (std::vector<std::string>{"G1", "G2", "G3"}));
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    // Points 4 and 5 of the five-point pattern are the cells 20 and 24 of the grid of 25.
    const auto measure = [&](double x) {
        return [&, x](HWND) {
            if (app->m_pMultiDlg == nullptr) return false;
            app->m_pMultiDlg->AddMeasuredData({Reading(x, x + 1.0, x + 2.0)}, ColourFormat(), 3);
            return true;
        };
    };
    op.onDialog(MultiPointIds::kMultiDialog)
        .click(MultiPointIds::kFirstPointButton + 20)
        .call("point 4 is measured", measure(60.0))
        .click(MultiPointIds::kFirstPointButton + 24)
        .call("point 5 is measured", measure(70.0))
        .click(IDOK);

    main->SendMessage(WM_COMMAND, 10306, 0);

    EXPECT_TRUE(op.problems().empty());
    const std::vector<std::string> points = {"G1", "G2", "G3", "G_P04", "G_P05"};
    EXPECT_EQ(NamesOf(document->GetCurrentSampleList()), points);
    EXPECT_EQ(NamesOf(document->GetAllSampleList()), points);
    EXPECT_EQ(ValuesOf(document->GetCurrentSampleList()),
              (std::vector<std::vector<double>>{
                  {30.0, 31.0, 32.0}, {31.0, 32.0, 33.0}, {32.0, 33.0, 34.0}, {60.0, 61.0, 62.0}, {70.0, 71.0, 72.0}}));
}

// With all targets on show there is no sample list to take points from: the dialog measures new targets,
// one per point. The menu's Measure is disabled there; the automation's Measure runs the handler.
TEST_F(MeasuringDialogs, AMultiPointMeasurementWithAllTargetsOnShowAddsATargetPerPoint) {
    UseTransferInstrument();
    CLumetraDoc* document = DatedDocument();
    ASSERT_NE(document, nullptr);
    document->SetMultiPoint(5);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllTargets));
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    bool opened = false;
    op.onDialog(MultiPointIds::kMultiDialog)
        .call("the first point is measured",
              [&](HWND) {
                  opened = app->m_pMultiDlg != nullptr;
                  if (!opened) return false;
                  app->m_pMultiDlg->AddMeasuredData({Reading(50.0, 51.0, 52.0)}, ColourFormat(), 3);
                  return true;
              })
        .click(IDOK);

    document->OnMeasure(10306);

    EXPECT_TRUE(op.problems().empty());
    EXPECT_TRUE(opened);
    EXPECT_EQ(NamesOf(document->GetAllTargetList()),
              (std::vector<std::string>{"All targets_P01", "All targets_P02", "All targets_P03", "All targets_P04",
                                        "All targets_P05"}));
    const std::vector<double> missing(3, FLT_MAX);
    EXPECT_EQ(ValuesOf(document->GetAllTargetList()),
              (std::vector<std::vector<double>>{{50.0, 51.0, 52.0}, missing, missing, missing, missing}));
    EXPECT_TRUE(NamesOf(document->GetAllSampleList()).empty());
}

TEST_F(MeasuringDialogs, MeasuringTheSelectedEntriesAgainOpensTheAttributeDialogForEachEntryInTurn) {
    UseTransferInstrument();
    // Kind 4 measures two banks: each entry holds a record of each.
    CLumetraDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->SetMeasurementType(4);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllSamples));
    const char* names[] = {"S1", "S2", "S3"};
    for (int i = 0; i < 3; ++i) {
        document->SetNewDataName(names[i], "");
        document->AddMeasurements(
            0, {Reading(30.0 + i, 31.0 + i, 32.0 + i), Reading(20.0 + i, 21.0 + i, 22.0 + i)}, ColourFormat(), 3);
    }
    // Each entry shows a row per bank.
    document->SelectRows({1, 5}, false);
    ASSERT_EQ(document->CountSelectedItems(), 2);
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    double next = 60.0;
    op.onDialog(MultiPointIds::kAttributeDialog)
        .call("a new reading of the entry",
              [&](HWND) {
                  if (app->m_pAttributeDlg == nullptr) return false;
                  app->m_pAttributeDlg->AddMeasuredData({Reading(next, next + 1.0, next + 2.0)}, ColourFormat(), 3);
                  next += 10.0;
                  return true;
              })
        .click(IDOK)
        .repeat();

    main->SendMessage(WM_COMMAND, 10319, 0);

    EXPECT_TRUE(op.problems().empty());
    EXPECT_EQ(op.openings(MultiPointIds::kAttributeDialog), 2);
    EXPECT_EQ(app->m_pAttributeDlg, nullptr);
    // Only the two selected entries took new values; no entry was added.
    EXPECT_EQ(NamesOf(document->GetAllSampleList()), (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_EQ(ValuesOf(document->GetAllSampleList()),
              (std::vector<std::vector<double>>{{60.0, 61.0, 62.0}, {31.0, 32.0, 33.0}, {70.0, 71.0, 72.0}}));
}

}  // namespace measuring_dialogs_test_file
