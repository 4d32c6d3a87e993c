// The spectral graph's own property sheet, opened through showProperty and worked by the scripted operator
// as a person works it: the axis pages' checks when they are left, the display page's format reaching the
// open value pages, and the title page's font.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphControlClient.h"
#include "grid/tests/GermanUserLocale.h"
#include "grid/SECWellButton.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxRes.h"
#include "mfc/CFontDialog.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"
#include "win32/Window.h"

namespace {

constexpr UINT kSheet = 1000;
constexpr UINT kExchangeQuestion = 1013;
constexpr UINT kEqualLimits = 1014;
constexpr UINT kRangePrompt = 61715;
constexpr int kTabs = static_cast<int>(AFX_IDC_TAB_CONTROL);
constexpr int kApply = static_cast<int>(ID_APPLY_NOW);
// Tabs in sheet order.
constexpr int kDisplayTab = 0;
constexpr int kWavelengthTab = 1;
constexpr int kDataTab = 2;
constexpr int kTitleTab = 4;
constexpr int kColourTab = 5;
// Controls of the pages.
constexpr int kAutoMin = 208, kAutoMax = 209, kAutoMajor = 210;
constexpr int kMin = 212, kMax = 213, kMajor = 214, kMinor = 215;
constexpr int kDataFormat = 235;
constexpr int kTitleFont = 218;

std::string textOf(HWND sheet, int id) {
    char text[64] = "";
    GetWindowText(ui::findControl(sheet, id), text, sizeof text);
    return text;
}

bool checked(HWND sheet, int id) { return SendMessage(ui::findControl(sheet, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The focus is on the edit and its whole text is selected.
bool focusedWholeText(HWND sheet, int id) {
    const HWND edit = ui::findControl(sheet, id);
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return GetFocus() == edit && start == 0 && end == static_cast<DWORD>(GetWindowTextLength(edit));
}

// The boxes shown with the string; the framework's prompts carry their id as the help id.
std::vector<AfxMessageBoxRecord> boxesWithText(UINT textId) {
    std::vector<AfxMessageBoxRecord> found;
    for (const AfxMessageBoxRecord& r : AfxGetMessageBoxRecords())
        if (r.textId == textId || r.helpId == textId) found.push_back(r);
    return found;
}

class PropertySheetTest : public ::testing::Test {
protected:
    PropertySheetTest() : installed(op) { AfxClearMessageBoxRecords(); }

    HRESULT showProperty() { return graph.call("showProperty"); }

    ui::ScriptedOperator op;
    ui::ScopedOperator installed;
    SpectralGraph graph;
};

TEST_F(PropertySheetTest, LimitsTheWrongWayRoundAreExchangedOnYesAndKeepThePageOnNo) {
    struct Case {
        int answer;
        float min;
        float max;
        bool pageKept;
    };
    const Case cases[] = {
        {IDYES, 400.0f, 700.0f, false},
        {IDNO, 380.0f, 780.0f, true},   // nothing applied: the defaults stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        AfxClearMessageBoxRecords();
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        person.answerMessageBox(kExchangeQuestion, c.answer);
        bool keptWithMaximumSelected = false;
        person.onDialog(kSheet)
            .select(kTabs, kWavelengthTab)
            .setText(kMin, "700")
            .setText(kMax, "400")
            .click(IDOK)
            .call("the page after the question",
                  [&](HWND sheet) {
                      keptWithMaximumSelected = focusedWholeText(sheet, kMax);
                      return true;
                  })
            .click(IDCANCEL);

        SpectralGraph fresh;
        ASSERT_EQ(fresh.call("showProperty"), S_OK);

        const auto questions = boxesWithText(kExchangeQuestion);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].type, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
        EXPECT_EQ(questions[0].caption, "Wavelength");
        EXPECT_EQ(keptWithMaximumSelected, c.pageKept);
        EXPECT_FLOAT_EQ(fresh.real("FirstItemMin"), c.min);
        EXPECT_FLOAT_EQ(fresh.real("FirstItemMax"), c.max);
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }
}

TEST_F(PropertySheetTest, UnitsAndLimitsThatCannotMakeAScaleKeepThePageWithTheEditSelected) {
    struct Step {
        int id;
        const char* text;   // null: the box is unticked
    };
    struct Case {
        const char* what;
        int tab;
        std::vector<Step> steps;
        UINT message;
        std::vector<std::string> texts;   // parts of the message
        int selectedEdit;
    };
    const std::vector<Case> cases = {
        // A span of 100 with 6 decimals: one hundredth of it (1) is the smallest unit, printed with 7.
        {"major unit below a hundredth of the span",
         kDataTab,
         {{kAutoMin, nullptr}, {kAutoMax, nullptr}, {kMin, "0"}, {kMax, "100"}, {kMajor, "0.00001"}},
         kRangePrompt,
         {"1.0000000", "100.0000000"},
         kMajor},
        {"major unit 0 with both limits automatic",
         kWavelengthTab,
         {{kMajor, "0"}},
         kRangePrompt,
         {},
         kMajor},
        {"minor unit 0 with both limits automatic", kDataTab, {{kMinor, "0"}}, kRangePrompt, {}, kMinor},
        // The wavelength page accepts limits set by hand only from 300 to 800.
        {"minimum outside the wavelengths", kWavelengthTab, {{kMin, "200"}}, kRangePrompt, {"300", "800"}, kMin},
        {"equal limits", kWavelengthTab, {{kMin, "500"}, {kMax, "500"}}, kEqualLimits, {}, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfxClearMessageBoxRecords();
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        bool selected = false;
        ui::DialogScript& script = person.onDialog(kSheet).select(kTabs, c.tab);
        if (c.tab == kWavelengthTab && c.selectedEdit == kMajor) script.tick(kAutoMin).tick(kAutoMax);
        for (const Step& step : c.steps) {
            if (step.text == nullptr) script.tick(step.id, false);
            else script.setText(step.id, step.text);
        }
        script.click(IDOK)
            .call("the page stays",
                  [&](HWND sheet) {
                      selected = focusedWholeText(sheet, c.selectedEdit);
                      return true;
                  })
            .click(IDCANCEL);

        ASSERT_EQ(showProperty(), S_OK);

        const auto shown = boxesWithText(c.message);
        ASSERT_EQ(shown.size(), 1u);
        for (const std::string& part : c.texts) EXPECT_NE(std::string(shown[0].text).find(part), std::string::npos) << shown[0].text;
        EXPECT_TRUE(selected);
        EXPECT_EQ(person.results(kSheet), std::vector<INT_PTR>{IDCANCEL});
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }
    // Nothing of the refused pages was applied.
    EXPECT_FLOAT_EQ(graph.real("FirstItemMin"), 380.0f);
    EXPECT_FLOAT_EQ(graph.real("FirstItemMajorUnit"), 100.0f);
    EXPECT_EQ(graph.integer("AutoFstMin"), 0);
}

TEST_F(PropertySheetTest, ANumberTypedWithTheUsersDecimalCommaIsReadAndTheBoundsArePrintedWithIt) {
    GermanUserLocale german;
    if (!german.enter()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    op.onDialog(kSheet)
        .select(kTabs, kDataTab)
        .tick(kAutoMin, false)
        .tick(kAutoMax, false)
        .setText(kMin, "0")
        .setText(kMax, "100")
        .setText(kMajor, "0,5")
        .click(IDOK)
        .click(IDCANCEL);

    ASSERT_EQ(showProperty(), S_OK);

    // 0,5 is read as a half, below one hundredth of the span; a text read the "C" way would have been refused
    // as no number.
    const auto shown = boxesWithText(kRangePrompt);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Type a number from 1,0000000 to 100,0000000.");
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(PropertySheetTest, TypingANumberClearsItsAutoBoxButOpeningThePageDoesNot) {
    bool autoAtOpening = false;
    bool autoAfterTyping = true;
    bool othersKept = false;
    op.onDialog(kSheet)
        .select(kTabs, kDataTab)
        .call("the boxes as the page opened",
              [&](HWND sheet) {
                  autoAtOpening = checked(sheet, kAutoMin);
                  return true;
              })
        .type(kMin, "5")
        .call("the boxes after typing",
              [&](HWND sheet) {
                  autoAfterTyping = checked(sheet, kAutoMin);
                  othersKept = checked(sheet, kAutoMax) && checked(sheet, kAutoMajor);
                  return true;
              })
        .click(IDCANCEL);

    ASSERT_EQ(showProperty(), S_OK);

    EXPECT_TRUE(autoAtOpening);
    EXPECT_FALSE(autoAfterTyping);
    EXPECT_TRUE(othersKept);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(PropertySheetTest, RatioOnTheDisplayPageConvertsTheSpectraAndRescalesTheOpenValuePages) {
    ASSERT_EQ(graph.put("GraphMode", SpectralGraph::shortValue(1)), S_OK);
    std::vector<float> target(401, 50.0f);
    ASSERT_EQ(graph.setTarget(target), S_OK);
    // Relative: the target shows 100 everywhere, so the data axis runs 100 to 150 in steps of 50.
    ASSERT_FLOAT_EQ(graph.real("ScdItemMax"), 150.0f);

    std::vector<std::string> shown;
    std::string typedWithSixDecimals;
    op.onDialog(kSheet)
        .select(kTabs, kDataTab)
        .select(kTabs, kDisplayTab)
        .select(kDataFormat, 2)
        .click(kApply)
        .call("the data page's numbers",
              [&](HWND sheet) {
                  for (int id : {kMin, kMax, kMajor, kMinor}) shown.push_back(textOf(sheet, id));
                  return true;
              })
        .select(kTabs, kDataTab)
        .setText(kMin, "")
        .type(kMin, "0.1234567")
        .call("the data page's decimals",
              [&](HWND sheet) {
                  typedWithSixDecimals = textOf(sheet, kMin);
                  return true;
              })
        .click(IDCANCEL);

    ASSERT_EQ(showProperty(), S_OK);

    // Ratio: the target over itself is 1 everywhere; h = 1 gives the major unit 0.5 (a decade of 1 with
    // q = 1), the maximum (trunc(1 / 0.5) + 1) x 0.5 = 1.5, the minimum 2 x 0.5 = 1 and the minor unit 0.25.
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "1.5", "0.5", "0.25"}));
    EXPECT_EQ(typedWithSixDecimals, "0.123456");
    EXPECT_EQ(graph.text("ScdLabel"), "Ratio");
    EXPECT_EQ(graph.text("TrdLabel"), "Delta-Ratio");
    EXPECT_EQ(graph.integer("GraphMode"), 2);
    EXPECT_FLOAT_EQ(graph.real("ScdItemMax"), 1.5f);
    EXPECT_FLOAT_EQ(graph.real("ScdItemMin"), 1.0f);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(PropertySheetTest, AFontChosenOnTheTitlePageReachesTheTitleOnlyWhenTheSheetApplies) {
    const long guiSize = graph.integer("TitleFontSize");
    struct Case {
        int fontAnswer;
        int sheetAnswer;
        long size;
    };
    const Case cases[] = {
        {IDOK, IDOK, 14},
        {IDOK, IDCANCEL, guiSize},   // Cancel applies nothing
        {IDCANCEL, IDOK, guiSize},   // no font chosen: the size stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fontAnswer) + " " + std::to_string(c.sheetAnswer));
        ui::ScriptedOperator person;
        ui::ScopedOperator scoped(person);
        bool screenFontsWithoutEffects = false;
        person.onDialog(kSheet).select(kTabs, kTitleTab).click(kTitleFont).click(c.sheetAnswer);
        person.onDialog(FORMATDLGORD31)
            .call("no effects offered",
                  [&](HWND dialog) {
                      screenFontsWithoutEffects = !IsWindowVisible(GetDlgItem(dialog, chx2)) &&
                                                  !IsWindowVisible(GetDlgItem(dialog, cmb4));
                      return true;
                  })
            .setText(cmb1, "Arial")
            .setText(cmb3, "14")
            .click(c.fontAnswer);

        SpectralGraph fresh;
        ASSERT_EQ(fresh.call("showProperty"), S_OK);

        EXPECT_TRUE(screenFontsWithoutEffects);
        EXPECT_EQ(fresh.integer("TitleFontSize"), c.size);
        EXPECT_EQ(person.problems(), std::vector<std::string>{});
    }
}

// Rows of the picture's middle third above the plot area that hold a black pixel: the centred title's ink,
// clear of the axis labels at the sides.
int titleRows(SpectralGraph& graph) {
    gdi_test::Canvas canvas(400, 300);
    graph.draw(canvas, 400, 300);
    const QImage image = gdi::imageOfBitmap(canvas.bitmap());
    const auto colourAt = [&image](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    int rows = 0;
    for (int y = 0; y < image.height() && colourAt(image.width() / 2, y) != 0xC0C0C0; ++y) {
        bool ink = false;
        for (int x = image.width() / 3; x < 2 * image.width() / 3 && !ink; ++x) ink = colourAt(x, y) == 0;
        rows += ink ? 1 : 0;
    }
    return rows;
}

TEST_F(PropertySheetTest, TheTitleIsDrawnAtTheChosenSize) {
    SpectralGraph chosen;
    for (SpectralGraph* g : {&graph, &chosen}) {
        VARIANT on;
        VariantInit(&on);
        on.vt = VT_BOOL;
        on.boolVal = VARIANT_TRUE;
        ASSERT_EQ(g->put("HasGraphTitle", on), S_OK);
    }
    op.onDialog(kSheet).select(kTabs, kTitleTab).click(kTitleFont).click(IDOK);
    op.onDialog(FORMATDLGORD31).setText(cmb3, "14").click(IDOK);
    ASSERT_EQ(chosen.call("showProperty"), S_OK);

    // At 96 pixels per inch 9 points are an em of 12 pixels, 14 points one of about 19: the chosen title's
    // letters (about nine tenths of an em from cap to descender) stand some six rows taller.
    const int defaultRows = titleRows(graph);
    const int chosenRows = titleRows(chosen);
    EXPECT_GT(defaultRows, 5);
    EXPECT_GE(chosenRows, defaultRows + 5);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

TEST_F(PropertySheetTest, AColourPickedInAWellIsAppliedByItsPageAsRgb) {
    op.onDialog(kSheet).select(kTabs, kColourTab).click(221).click(kApply).click(IDOK);
    op.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + 4);
    ASSERT_EQ(graph.put("PlotAreaColor", SpectralGraph::colour(0x123456)), S_OK);

    ASSERT_EQ(showProperty(), S_OK);

    EXPECT_EQ(static_cast<COLORREF>(graph.integer("PlotAreaColor")), SECWellButton::PaletteColor(4));
    // The other wells were not touched: their colours come back as they went in.
    EXPECT_EQ(graph.integer("BkColor"), 0xC09E7D);
    EXPECT_EQ(op.problems(), std::vector<std::string>{});
}

}  // namespace
