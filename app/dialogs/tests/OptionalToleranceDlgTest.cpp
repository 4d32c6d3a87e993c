// The optional tolerance polygon editor with a stand-in graph control registered under the graph's class
// id: the dispatch calls it receives, locus pairs, crossing points, the pair rule of deletion and files.

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "COptionalToleranceDlg.h"
#include "DialogTestSupport.h"
#include "OptionalToleranceIds.h"
#include "TempHome.h"
#include "TestControls.h"
#include "com/ui/COleControl.h"
#include "com/ui/COleControlModule.h"
#include "com/ui/COleControlSite.h"
#include "mfc/CListCtrl.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace optional_tolerance_dlg_test_file {

namespace {

using namespace OptionalToleranceIds;

// One call the graph received: its dispatch id and its arguments' types and values.
struct GraphCall {
    long id;
    std::vector<VARTYPE> types;
    std::vector<double> values;
    bool operator==(const GraphCall&) const = default;
};
std::vector<GraphCall> g_calls;
std::vector<std::string> g_itemNames;

// Takes every argument as a variant, so the types the dialog passes are seen as they come.
class CGraphStandIn : public COleControl {
    DECLARE_DYNCREATE(CGraphStandIn)
    BEGIN_OLEFACTORY(CGraphStandIn)
    END_OLEFACTORY(CGraphStandIn)
public:
    CGraphStandIn() { OnResetState(); }
    void addTolerance(const VARIANT& n, const VARIANT& x, const VARIANT& y) {
        g_calls.push_back({kDispAddTolerance, {n.vt, x.vt, y.vt}, {testing_support::variantNumber(n), testing_support::variantNumber(x), testing_support::variantNumber(y)}});
    }
    void clearTolerance() { g_calls.push_back({kDispClearTolerance, {}, {}}); }
    void setObserver(const VARIANT& twoDegree) {
        g_calls.push_back({kDispSetObserver, {twoDegree.vt}, {testing_support::variantNumber(twoDegree)}});
    }
    void setDecimalDigit(const VARIANT& first, const VARIANT& secondThird) { record(kDispSetDecimalDigit, {&first, &secondThird}); }
    void setScdTrdDefaultVal(const VARIANT& a, const VARIANT& b, const VARIANT& c, const VARIANT& d, const VARIANT& e) {
        record(kDispSetScdTrdDefaultVal, {&a, &b, &c, &d, &e});
    }
    void setTemplateNo(const VARIANT& number) { record(kDispSetTemplateNo, {&number}); }
    void setGraphMode(const VARIANT& mode) { record(kDispSetGraphMode, {&mode}); }
    void setItemNames(const VARIANT& first, const VARIANT& second, const VARIANT& third) {
        record(kDispSetItemNames, {&first, &second, &third});
        g_itemNames = {testing_support::variantText(first), testing_support::variantText(second),
                       testing_support::variantText(third)};
    }
    DECLARE_DISPATCH_MAP()

private:
    static void record(long id, std::initializer_list<const VARIANT*> args) {
        GraphCall call{id, {}, {}};
        for (const VARIANT* arg : args) {
            call.types.push_back(arg->vt);
            call.values.push_back(arg->vt == VT_BSTR ? 0.0 : testing_support::variantNumber(*arg));
        }
        g_calls.push_back(call);
    }
};

// The chromaticity graph's class id.
IMPLEMENT_TEST_CONTROL(CGraphStandIn, "LUMETRATEST.GraphStandIn.1", 0xE4E33608, 0x0E45, 0x482B, 0xB9, 0xB1, 0x62, 0x25,
                       0x71, 0x7E, 0x74, 0xA9)

BEGIN_DISPATCH_MAP(CGraphStandIn, COleControl)
    DISP_FUNCTION_ID(CGraphStandIn, "addTolerance", kDispAddTolerance, addTolerance, VT_EMPTY,
                     VTS_VARIANT VTS_VARIANT VTS_VARIANT)
    DISP_FUNCTION_ID(CGraphStandIn, "clearTolerance", kDispClearTolerance, clearTolerance, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(CGraphStandIn, "setObserver", kDispSetObserver, setObserver, VT_EMPTY, VTS_VARIANT)
    DISP_FUNCTION_ID(CGraphStandIn, "setDecimalDigit", kDispSetDecimalDigit, setDecimalDigit, VT_EMPTY,
                     VTS_VARIANT VTS_VARIANT)
    DISP_FUNCTION_ID(CGraphStandIn, "setScdTrdDefaultVal", kDispSetScdTrdDefaultVal, setScdTrdDefaultVal, VT_EMPTY,
                     VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT)
    DISP_FUNCTION_ID(CGraphStandIn, "setTemplateNo", kDispSetTemplateNo, setTemplateNo, VT_EMPTY, VTS_VARIANT)
    DISP_FUNCTION_ID(CGraphStandIn, "setGraphMode", kDispSetGraphMode, setGraphMode, VT_EMPTY, VTS_VARIANT)
    DISP_FUNCTION_ID(CGraphStandIn, "setItemNames", kDispSetItemNames, setItemNames, VT_EMPTY,
                     VTS_VARIANT VTS_VARIANT VTS_VARIANT)
END_DISPATCH_MAP()

class CGraphModule : public COleControlModule {
public:
    CGraphModule() : COleControlModule("Graph stand-in") {}
};
CGraphModule theGraphModule;

// What opening the dialog tells the graph first: the decimals, the plane 0.45 either side of (0.45, 0.45)
// with units of 0.225 and 0.1125 and the xy background, as a new chromaticity diagram of the layout has
// them, and the plane alone.
const std::vector<GraphCall> kSetUp = {
    {kDispSetDecimalDigit, {VT_I2, VT_I2}, {2, 4}},
    {kDispSetScdTrdDefaultVal, {VT_R4, VT_R4, VT_R4, VT_R4, VT_R4}, {0.45f, 0.45f, 0.45f, 0.225f, 0.1125f}},
    {kDispSetTemplateNo, {VT_I4}, {1}},
    {kDispSetGraphMode, {VT_I2}, {1}},
};

GraphCall add(double x, double y) {
    return {kDispAddTolerance, {VT_I2, VT_R4, VT_R4}, {0, static_cast<float>(x), static_cast<float>(y)}};
}
const GraphCall kClear = {kDispClearTolerance, {}, {}};

// The points added by the last redraw (after the last clearTolerance).
std::vector<std::pair<float, float>> lastDrawn() {
    std::vector<std::pair<float, float>> drawn;
    for (const GraphCall& call : g_calls) {
        if (call.id == kDispClearTolerance) drawn.clear();
        if (call.id == kDispAddTolerance)
            drawn.emplace_back(static_cast<float>(call.values[1]), static_cast<float>(call.values[2]));
    }
    return drawn;
}

struct Corner {
    double x, y;
    int wavelength;
};

std::vector<Corner> pointsOf(const COptionalToleranceDlg& dialog) {
    std::vector<Corner> corners;
    for (int i = 0; i < dialog.GetPointCount(); ++i) {
        Corner c{};
        dialog.GetPoint(i, c.x, c.y, c.wavelength);
        corners.push_back(c);
    }
    return corners;
}

class OptionalToleranceDlgTest : public dialog_test::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(AfxEnableControlContainer());
        g_calls.clear();
        g_itemNames.clear();
        geometry.ComputeLocus();
    }
    // A dialog holding the corners, as the tolerance dialogs fill it.
    static void Fill(COptionalToleranceDlg& dialog, const std::vector<Corner>& corners, const char* name = "Zone") {
        dialog.SetName(name);
        dialog.SetPointCount(static_cast<int>(corners.size()));
        dialog.SetGroupFlags(1);
        for (std::size_t i = 0; i < corners.size(); ++i)
            dialog.AddPoint(static_cast<int>(i), corners[i].x, corners[i].y, corners[i].wavelength);
    }
    static auto selectRow(int row) {
        return [row](HWND dialog) {
            auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, kPointList)));
            if (list == nullptr) return false;
            // As a click does: the mark moves, then the row is selected.
            list->SetSelectionMark(row);
            list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            return true;
        };
    }
    OptionalTolerancePoint locus(int wavelength) const { return geometry.LocusPoint(wavelength); }

    OptionalToleranceGeometry geometry{2};
    const std::vector<Corner> square = {{0.2, 0.2, 0}, {0.4, 0.2, 0}, {0.4, 0.4, 0}, {0.2, 0.4, 0}};
};

}  // namespace

TEST_F(OptionalToleranceDlgTest, OpeningTellsTheGraphTheObserverAndDrawsTheCheckedPoints) {
    op.onDialog(kEditorDialog).click(IDOK);
    COptionalToleranceDlg dialog;
    dialog.SetObserver(10);
    Fill(dialog, {{0.3, 0.3, 0}, {0.5, 0.3, 0}, {0.4, 0.5, 0}});

    EXPECT_EQ(dialog.DoModal(), IDOK);

    std::vector<GraphCall> expected = kSetUp;
    for (const GraphCall& call : std::vector<GraphCall>{
             {kDispSetObserver, {VT_BOOL}, {VARIANT_FALSE}},           // the 10-degree observer
             kClear, add(0.3, 0.3), add(0.5, 0.3), add(0.4, 0.5),      // each point as it is checked
             kClear, add(0.3, 0.3), add(0.5, 0.3), add(0.4, 0.5)})     // the redraw
        expected.push_back(call);
    EXPECT_EQ(g_calls, expected);
    EXPECT_TRUE(g_itemNames.empty()) << "no names without a document";
    EXPECT_EQ(dialog.GetGroupFlags(), 1);
    EXPECT_TRUE(op.problems().empty());
}

// The tolerance dialogs pass the names their document gives the items of Yxy; the graph's axes take them in
// place of the control's own "First Item", "Second Item" and "Third Item".
TEST_F(OptionalToleranceDlgTest, TheGraphNamesTheItemsTheDocumentGivesIt) {
    op.onDialog(kEditorDialog).click(IDOK);
    COptionalToleranceDlg dialog;
    dialog.SetItemNames("Y(D65)", "x(D65)", "y(D65)");
    Fill(dialog, square);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_GT(g_calls.size(), kSetUp.size());
    EXPECT_EQ(std::vector<GraphCall>(g_calls.begin(), g_calls.begin() + static_cast<long>(kSetUp.size())), kSetUp);
    EXPECT_EQ(g_calls[kSetUp.size()], (GraphCall{kDispSetItemNames, {VT_BSTR, VT_BSTR, VT_BSTR}, {0, 0, 0}}));
    EXPECT_EQ(g_itemNames, (std::vector<std::string>{"Y(D65)", "x(D65)", "y(D65)"}));
}

TEST_F(OptionalToleranceDlgTest, GroupChecksFollowTheMeasurementType) {
    struct Case { int type; int flagsAfterOk; std::array<bool, 5> enabled; };
    const std::vector<Case> cases = {
        {2, 0b00001, {true, false, false, false, false}},
        {4, 0b00011, {true, true, false, false, false}},
        {5, 0b11100, {false, false, true, true, true}},
        {6, 0b11111, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::array<bool, 5> enabled{};
        op.onDialog(kEditorDialog)
            .call("look at the checks",
                  [&enabled](HWND dialog) {
                      for (int k = 0; k < 5; ++k) enabled[k] = Enabled(dialog, kFirstGroupCheck + k);
                      return true;
                  })
            .click(IDOK);
        COptionalToleranceDlg dialog;
        dialog.SetMeasurementType(c.type);
        Fill(dialog, square);
        dialog.SetGroupFlags(0b11111);

        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(dialog.GetGroupFlags(), c.flagsAfterOk);
    }
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(OptionalToleranceDlgTest, ALocusPairDrawsTheLocusBetweenItsWavelengths) {
    op.onDialog(kEditorDialog)
        .setText(kWavelength1Edit, "450")
        .setText(kWavelength2Edit, "600")
        .click(kAddLocusButton)
        .setText(kNameEdit, "Green")
        .click(IDOK);
    COptionalToleranceDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(MessageIds(), std::vector<UINT>{});
    std::vector<std::pair<float, float>> expected;
    for (int w = 450; w <= 600; w += 2)
        expected.emplace_back(static_cast<float>(locus(w).x), static_cast<float>(locus(w).y));
    EXPECT_EQ(lastDrawn(), expected);
    const auto corners = pointsOf(dialog);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners[0].wavelength, 450);
    EXPECT_EQ(corners[1].wavelength, 600);
    EXPECT_DOUBLE_EQ(corners[1].x, locus(600).x);
    EXPECT_STREQ(dialog.GetName(), "Green");
}

TEST_F(OptionalToleranceDlgTest, TheSettingsOutlineOfAPairFrom700To400RunsOverThePurpleLine) {
    COptionalToleranceDlg dialog;
    dialog.SetObserver(10);
    std::vector<OptionalTolerancePoint> points = {{0, 0, 700}, {0, 0, 400}}, outline;

    dialog.BuildOutline(points, outline);

    std::vector<int> run = {700};
    for (int w = 702; w <= 778; w += 2) run.push_back(w);
    run.push_back(780);
    for (int w = 380; w <= 398; w += 2) run.push_back(w);
    run.push_back(400);
    std::vector<int> wavelengths;
    for (const auto& point : outline) wavelengths.push_back(point.wavelength);
    EXPECT_EQ(wavelengths, run);
    geometry.SetObserver(10);
    geometry.ComputeLocus();
    EXPECT_DOUBLE_EQ(points[1].x, locus(400).x);
    EXPECT_DOUBLE_EQ(points[1].y, locus(400).y);
}

TEST_F(OptionalToleranceDlgTest, EqualWavelengthsAddOneFreePointOnTheLocus) {
    op.onDialog(kEditorDialog)
        .setText(kWavelength1Edit, "550")
        .setText(kWavelength2Edit, "550")
        .click(kAddLocusButton)
        .click(IDOK);
    COptionalToleranceDlg dialog;
    Fill(dialog, {{0.3, 0.3, 0}, {0.35, 0.3, 0}});

    EXPECT_EQ(dialog.DoModal(), IDOK);

    const auto corners = pointsOf(dialog);
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_EQ(corners[2].wavelength, 0);
    EXPECT_DOUBLE_EQ(corners[2].x, locus(550).x);
    EXPECT_DOUBLE_EQ(corners[2].y, locus(550).y);
}

TEST_F(OptionalToleranceDlgTest, ACrossingPointIsRefusedAndNothingIsAdded) {
    op.onDialog(kEditorDialog)
        .setText(kXEdit, "0.5")
        .setText(kYEdit, "0.3")  // the segment back to the first corner crosses the right edge
        .click(kAddPointButton)
        .click(IDOK);
    COptionalToleranceDlg dialog;
    Fill(dialog, square);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(MessageIds(), std::vector<UINT>{kCrossingText});
    EXPECT_EQ(dialog.GetPointCount(), 4);
    EXPECT_EQ(lastDrawn().size(), 4u);
}

TEST_F(OptionalToleranceDlgTest, DeletingTheSecondPointOfAPairFreesTheFirstWhereItIs) {
    op.onDialog(kEditorDialog)
        .call("select the 600 nm point", selectRow(2))
        .click(kDeleteButton)
        .click(IDOK)  // two points are too few
        .click(IDCANCEL);
    COptionalToleranceDlg dialog;
    Fill(dialog, {{0.3333, 0.3333, 0}, {locus(520).x, locus(520).y, 520}, {locus(600).x, locus(600).y, 600}});

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(MessageIds(), std::vector<UINT>{kTooFewPointsText});
    EXPECT_EQ(lastDrawn().size(), 2u);
    const auto corners = pointsOf(dialog);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners[1].wavelength, 0);
    EXPECT_DOUBLE_EQ(corners[1].x, locus(520).x);
    EXPECT_DOUBLE_EQ(corners[1].y, locus(520).y);
}

TEST_F(OptionalToleranceDlgTest, ARefusedFileChangesNothing) {
    testing_support::TempHome home("otr");
    const auto path = home / "damaged.otr";
    std::ofstream(path, std::ios::binary) << "[Opt-Tolerance]\r\nOther\r\n1\r\n  0.000050   0.300000     0\r\n[Group]\r\n11111\r\n";
    op.answerFileDialog(path.string());
    op.onDialog(kEditorDialog).click(kOpenButton).click(IDOK);
    COptionalToleranceDlg dialog;
    dialog.SetMeasurementType(6);
    Fill(dialog, square);
    dialog.SetGroupFlags(0b00101);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(MessageIds(), std::vector<UINT>{kBadFileText});
    EXPECT_STREQ(dialog.GetName(), "Zone");
    EXPECT_EQ(dialog.GetGroupFlags(), 0b00101);
    EXPECT_EQ(dialog.GetPointCount(), 4);
}

TEST_F(OptionalToleranceDlgTest, SavedFileOpensInAnotherEditor) {
    testing_support::TempHome home("otr");
    const auto path = home / "zone.otr";
    op.answerFileDialog(path.string());
    op.onDialog(kEditorDialog).click(kSaveButton).click(IDCANCEL);
    COptionalToleranceDlg writer;
    writer.SetMeasurementType(6);
    Fill(writer, square, "Square");
    writer.SetGroupFlags(0b10100);
    EXPECT_EQ(writer.DoModal(), IDCANCEL);

    op.answerFileDialog(path.string());
    op.onDialog(kEditorDialog).click(kOpenButton).click(IDOK);
    COptionalToleranceDlg reader;
    reader.SetMeasurementType(6);

    EXPECT_EQ(reader.DoModal(), IDOK);

    EXPECT_STREQ(reader.GetName(), "Square");
    EXPECT_EQ(reader.GetGroupFlags(), 0b10100);
    const auto corners = pointsOf(reader);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_DOUBLE_EQ(corners[2].x, 0.4);
    EXPECT_DOUBLE_EQ(corners[3].y, 0.4);
    EXPECT_TRUE(MessageIds().empty());
}

TEST_F(OptionalToleranceDlgTest, AnEditThatMakesTheOutlineCrossIsRolledBack) {
    std::string shown;
    op.onDialog(kEditorDialog)
        .call("select the second corner", selectRow(1))
        .click(kEditButton)
        .click(IDOK);
    op.onDialog(kPointDialog)
        .call("look at the point",
              [&shown](HWND dialog) {
                  shown = ControlText(dialog, kXEdit) + " " + ControlText(dialog, kYEdit);
                  return true;
              })
        .setText(kXEdit, "0.1")
        .setText(kYEdit, "0.3")
        .click(IDOK);
    COptionalToleranceDlg dialog;
    Fill(dialog, square);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(shown, "0.4000 0.2000");
    EXPECT_EQ(MessageIds(), std::vector<UINT>{kCrossingText});
    const auto corners = pointsOf(dialog);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[1].x, 0.4);
    EXPECT_EQ(corners[1].y, 0.2);
    EXPECT_EQ(lastDrawn().size(), 4u);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

// A German user reads and types a corner with decimal commas, as in every number field.
TEST_F(OptionalToleranceDlgTest, AGermanUserEditsACornerWithDecimalCommas) {
    dialog_test::GermanUser german;
    if (!german.entered()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    std::string shown;
    op.onDialog(kEditorDialog)
        .call("select the second corner", selectRow(1))
        .click(kEditButton)
        .click(IDOK);
    op.onDialog(kPointDialog)
        .call("look at the point",
              [&shown](HWND dialog) {
                  shown = ControlText(dialog, kXEdit) + " " + ControlText(dialog, kYEdit);
                  return true;
              })
        .setText(kXEdit, "0,35")
        .setText(kYEdit, "0,25")
        .click(IDOK);
    COptionalToleranceDlg dialog;
    Fill(dialog, square);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(shown, "0,4000 0,2000");
    EXPECT_EQ(MessageIds(), std::vector<UINT>{});
    const auto corners = pointsOf(dialog);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[1].x, 0.35);
    EXPECT_EQ(corners[1].y, 0.25);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

}  // namespace optional_tolerance_dlg_test_file
