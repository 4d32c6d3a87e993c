// The spectral graph of the Normal template, its property sheet opened from its layout object as a person
// opens it (the object's Properties command): the display page's Marker lists show the four marks of the
// control's own bitmap, circle, square and cross, and none.

#include <gtest/gtest.h>

#include <vector>

#include <QImage>

#include "AutomatedAppTestSupport.h"
#include "CDrawOleObj.h"
#include "CLumetraDoc.h"
#include "gdi/Pictures.h"
#include "gdi/SystemMetrics.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"

// The file's own names stay inside this namespace: the journey's sources are compiled together.
namespace spectral_graph_properties {

namespace {

constexpr UINT kFileNew = 57600;
// The spectral graph's property sheet, and the display page's Marker lists.
constexpr UINT kPropertySheet = 1000;
constexpr int kTargetMarker = 228;
constexpr int kSampleMarker = 229;
constexpr int kMarks = 4;

class SpectralGraphProperties : public shell_test::AutomatedAppTest {
protected:
    void SetUp() override {
        AutomatedAppTest::SetUp();
        AfxSetOperator(&m_person);
    }
    ui::ScriptedOperator m_person;
};

// The pixels of each row of the open list that are neither its background nor the highlight: what the
// row's image draws. A row the list does not show at once counts none.
std::vector<int> markPixelsPerRow(HWND combo) {
    std::vector<int> drawn;
    COMBOBOXINFO parts;
    parts.cbSize = sizeof parts;
    if (!GetComboBoxInfo(combo, &parts) || parts.hwndList == nullptr) return drawn;
    const QImage list = gdi::renderWindow(parts.hwndList);
    RECT inside{};
    GetClientRect(parts.hwndList, &inside);
    const auto colour = [](int index) {
        const COLORREF c = GetSysColor(index);
        return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    };
    const int height = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    for (int row = 0; row < kMarks; ++row) {
        int count = 0;
        for (int y = row * height + 1; y < (row + 1) * height - 1 && y < inside.bottom; ++y)
            for (int x = 1; x < inside.right - 1; ++x) {
                const QRgb p = list.pixel(x, y);
                if (p != colour(COLOR_WINDOW) && p != colour(COLOR_HIGHLIGHT)) ++count;
            }
        drawn.push_back(count);
    }
    return drawn;
}

}  // namespace

TEST_F(SpectralGraphProperties, TheMarkerListsOfTheSheetOpenedFromTheLayoutShowTheFourMarks) {
    app->m_pMainWnd->SendMessage(WM_COMMAND, kFileNew, 0);
    CLumetraDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    auto* graph = dynamic_cast<CDrawOleObj*>(doc->GetSheetObjects(0).GetHead());
    ASSERT_NE(graph, nullptr) << "the Normal template's first object is its spectral graph";
    std::vector<std::vector<int>> drawn;
    std::vector<int> counts;
    m_person.onDialog(kPropertySheet)
        .call("open each Marker list and look at it",
              [&](HWND sheet) {
                  for (const int id : {kTargetMarker, kSampleMarker}) {
                      const HWND combo = ui::findControl(sheet, id);
                      counts.push_back(static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0)));
                      SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
                      drawn.push_back(markPixelsPerRow(combo));
                      SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
                  }
                  return true;
              })
        .click(IDCANCEL);

    graph->OnEditProperties();

    EXPECT_EQ(m_person.openings(kPropertySheet), 1);
    EXPECT_EQ(counts, (std::vector<int>{kMarks, kMarks}));
    ASSERT_EQ(drawn.size(), 2u);
    for (const std::vector<int>& rows : drawn) {
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(kMarks));
        // Circle, square and cross are drawn, all in the list at once; the fourth is the mark of none.
        for (int row = 0; row < 3; ++row) EXPECT_GT(rows[static_cast<std::size_t>(row)], 10) << "row " << row;
    }
    EXPECT_EQ(m_person.problems(), std::vector<std::string>{});
}

}  // namespace spectral_graph_properties
