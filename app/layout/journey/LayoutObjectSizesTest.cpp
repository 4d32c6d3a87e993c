// Every control of the component list in the layout at the sizes a person draws it: a target and three
// samples of a group linked to it measured on the demonstration instrument, the control inserted from the
// object toolbar in edit mode and resized from a small box to most of the sheet. In the sheet's picture no two texts a control
// drew cover each other, each object's part of the picture is not blank, and each graph keeps a plot area
// and shows its data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <QImage>

#include "AutomatedAppTestSupport.h"
#include "CDrawObj.h"
#include "CListManager.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CoveredTexts.h"
#include "Devolux.h"
#include "ItemComposite.h"
#include "LayoutPicture.h"
#include "Varo30Session.h"
#include "gdi/FigureRecording.h"
#include "gdi/TextRecording.h"

// The file's own names stay inside this namespace.
namespace layout_object_sizes_test_file {

namespace {

constexpr UINT kMeasure = 10306;
constexpr UINT kCreateGroup = 10413;
constexpr UINT kGroupNameDialog = 6200;
constexpr int kGroupNameEdit = 6201;
constexpr int kSheet = 0;
// The plot areas' grey as every graph control starts, give or take the rounding of a background picture
// drawn over it.
bool NearPlotAreaGrey(QRgb p) {
    return std::abs(qRed(p) - 0xC0) <= 4 && std::abs(qGreen(p) - 0xC0) <= 4 && std::abs(qBlue(p) - 0xC0) <= 4;
}

struct Component {
    const char* menuText;
    bool plot;  // a graph with a plot area
};

const std::vector<Component> kComponents = {
    {"Spectral &Graph", true},     {"&Reflectance Graph", true}, {"Chro&maticity Diagram", true},
    {"Colo&ur Plot", true},        {"Colour Diff&erence", true}, {"Tre&nd Graph", true},
    {"St&atistics", false},        {"&Line Graph", true},        {"La&bel", false},
};

struct Size {
    int width;  // pixels at the resolution drawn
    int height;
    int dotsPerInch;
};

// From the smallest box a person draws to most of the sheet below the template's graphs, the largest also
// at twice the screen's resolution, which makes it 1560 x 1400 pixels.
const std::vector<Size> kSizes = {
    {100, 80, 96}, {125, 145, 96}, {180, 130, 96}, {280, 130, 96}, {320, 240, 96},
    {640, 480, 96}, {780, 700, 96}, {1560, 1400, 192},
};

class LayoutObjectSizes : public layout_journey::Varo30Session {};

// Below the Normal template's graphs, in 1/100 inch with y up.
CRect PositionFor(const Size& size) {
    const int width = size.width * 100 / size.dotsPerInch;
    const int height = size.height * 100 / size.dotsPerInch;
    return CRect(20, -360, 20 + width, -360 - height);
}

}  // namespace

TEST_F(LayoutObjectSizes, EveryComponentReadableFromASmallBoxToMostOfTheSheet) {
    ASSERT_EQ(IntCall("OpenFile", {shell_test::Str("")}), -1);
    CLumetraDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(IntCall("SelectTargetList"), -1);
    ASSERT_EQ(IntCall("Measure"), -1);
    // The samples go into a group linked to the measured target, as Edit › Select Target links them, so
    // that every graph, the colour difference too, has a target and samples to show.
    CListManager& lists = doc->GetListManager();
    ASSERT_EQ(lists.GetAllTargetList()->size(), 1u);
    ItemComposite& target = *lists.GetAllTargetList()->front();
    // Edit › Create Group, named in its dialog; the new group is current.
    m_person.onDialog(kGroupNameDialog).setText(kGroupNameEdit, "Lamps").click(IDOK);
    app->m_pMainWnd->SendMessage(WM_COMMAND, kCreateGroup, 0);
    CString group;
    int entry = 0;
    lists.GetCurrentListKey(group, entry);
    ASSERT_GT(entry, 1) << group.GetString();
    CString targetName = target.GetFirstName();
    lists.SetCurrentTarget(target.GetFirstNumber(), targetName);
    for (int i = 0; i < 3; ++i) app->m_pMainWnd->SendMessage(WM_COMMAND, kMeasure, 0);
    ASSERT_NE(lists.GetCurrentTargetList(), nullptr);
    CLumetraView* view = SheetView(*doc, kSheet);
    ASSERT_NE(view, nullptr);

    for (const Component& component : kComponents) {
        SCOPED_TRACE(component.menuText);
        doc->GetSerializeData().SetEditMode(true);
        InsertComponent(*view, component.menuText, PositionFor(kSizes.front()));
        if (HasFatalFailure()) return;
        CDrawObj* object = doc->GetSheetObjects(kSheet).GetTail();
        ASSERT_NE(object, nullptr);
        doc->SelectRows({1, 2, 3}, false);
        for (const Size& size : kSizes) {
            const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
            SCOPED_TRACE(at);
            object->MoveTo(PositionFor(size), view, TRUE);
            const std::string path = ::testing::TempDir() + "layout-" + component.menuText + "-" + at + ".png";
            std::vector<gdi::DrawnText> texts;
            std::vector<gdi::DrawnFigure> planes;
            {
                gdi::TextRecording recording;
                gdi::FigureRecording figures;
                ASSERT_TRUE(LayoutPicture(*doc, kSheet, size.dotsPerInch, path));
                texts = recording.texts();
                planes = figures.named("plane");
            }
            const std::vector<std::string> covered = testing_support::coveredTexts(texts);
            EXPECT_TRUE(covered.empty()) << testing_support::joined(covered);

            // The object's part of the picture: 20 units in from the left, 360 down.
            const QImage sheet(QString::fromStdString(path));
            ASSERT_FALSE(sheet.isNull());
            const int left = 20 * size.dotsPerInch / 100;
            const int top = 360 * size.dotsPerInch / 100;
            const QImage part = sheet.copy(left, top, size.width, size.height).convertToFormat(QImage::Format_RGB32);
            std::set<QRgb> colours;
            QRect plot;
            for (int y = 0; y < part.height(); ++y)
                for (int x = 0; x < part.width(); ++x) {
                    const QRgb p = part.pixel(x, y);
                    colours.insert(p);
                    if (NearPlotAreaGrey(p)) plot = plot.united(QRect(x, y, 1, 1));
                }
            EXPECT_GE(colours.size(), 2u) << "a blank object";
            // A graph that tells where its plane lies (its background may cover the plot area's grey) is
            // measured by that.
            if (!planes.empty()) {
                const POINT a = planes.back().points[0];
                const POINT b = planes.back().points[1];
                plot = QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
            }
            // The fill inside the frame of the smallest plane.
            if (component.plot) {
                const std::string where = "plot area " + std::to_string(plot.x()) + ", " + std::to_string(plot.y()) +
                                          " " + std::to_string(plot.width()) + " x " + std::to_string(plot.height());
                EXPECT_GE(plot.width(), 40 - 2) << where;
                EXPECT_GE(plot.height(), 40 - 2) << where;
            }
        }
        // A graph shows its data: its picture with the document's lists differs from its picture once its
        // data are taken away (what a graph draws without data, its frame, scales and background, stays).
        if (component.plot) {
            const Size shown{640, 480, 96};
            object->MoveTo(PositionFor(shown), view, TRUE);
            doc->UpdateAllViews(nullptr, CLumetraView::kHintData, nullptr);
            const auto part = [&](const char* name) {
                const std::string path = ::testing::TempDir() + "layout-" + component.menuText + "-" + name + ".png";
                EXPECT_TRUE(LayoutPicture(*doc, kSheet, shown.dotsPerInch, path));
                return QImage(QString::fromStdString(path)).copy(20 * shown.dotsPerInch / 100, 360 * shown.dotsPerInch / 100,
                                                                 shown.width, shown.height);
            };
            const QImage withData = part("data");
            object->SetData(nullptr, nullptr, {}, 0);
            EXPECT_NE(withData, part("no-data")) << "the graph shows nothing of its data";
        }
        // Deleted as a person deletes it: selected in edit mode, then Delete.
        doc->GetSerializeData().SetEditMode(true);
        view->Select(object, false);
        view->SendMessage(WM_COMMAND, CLumetraView::kEditDelete, 0);
        ASSERT_NE(doc->GetSheetObjects(kSheet).GetTail(), object);
    }
}

}  // namespace layout_object_sizes_test_file
