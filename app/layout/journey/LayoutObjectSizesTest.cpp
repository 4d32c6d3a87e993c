// Every control of the component list in the layout at the sizes a person draws it: a target and three
// samples measured on the demonstration instrument, the control inserted from the object toolbar in edit
// mode and resized from a small box to most of the sheet. In the sheet's picture no two texts a control
// drew cover each other, each object's part of the picture is not blank, and each graph keeps a plot area.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <QImage>

#include "AutomatedAppTestSupport.h"
#include "CDrawObj.h"
#include "CDrawObjToolBar.h"
#include "CListManager.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CoveredTexts.h"
#include "Devolux.h"
#include "LayoutPicture.h"
#include "Varo30Session.h"
#include "gdi/TextRecording.h"
#include "win32/MouseKeys.h"

// The file's own names stay inside this namespace.
namespace layout_object_sizes_test_file {

namespace {

constexpr UINT kMeasure = 10306;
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

class LayoutObjectSizes : public layout_journey::Varo30Session {
protected:
    static CLumetraView* SheetView(CLumetraDoc& doc) {
        for (POSITION pos = doc.GetFirstViewPosition(); pos != nullptr;) {
            auto* view = dynamic_cast<CLumetraView*>(doc.GetNextView(pos));
            if (view != nullptr && view->GetPageIndex() == kSheet) return view;
        }
        return nullptr;
    }

};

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
    ASSERT_TRUE(doc->SelectListByName(CListManager::kAllSamples));
    for (int i = 0; i < 3; ++i) app->m_pMainWnd->SendMessage(WM_COMMAND, kMeasure, 0);
    CLumetraView* view = SheetView(*doc);
    ASSERT_NE(view, nullptr);

    for (const Component& component : kComponents) {
        SCOPED_TRACE(component.menuText);
        doc->GetSerializeData().SetEditMode(true);
        layout_journey::InsertComponent(*view, component.menuText, PositionFor(kSizes.front()));
        CDrawObj* object = doc->GetSheetObjects(kSheet).GetTail();
        ASSERT_NE(object, nullptr);
        doc->SelectRows({1, 2, 3}, false);
        for (const Size& size : kSizes) {
            const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
            SCOPED_TRACE(at);
            object->MoveTo(PositionFor(size), view, TRUE);
            const std::string path = ::testing::TempDir() + "layout-" + component.menuText + "-" + at + ".png";
            std::vector<gdi::DrawnText> texts;
            {
                gdi::TextRecording recording;
                ASSERT_TRUE(LayoutPicture(*doc, kSheet, size.dotsPerInch, path));
                texts = recording.texts();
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
            // The fill inside the frame of the smallest plane.
            if (component.plot) {
                const std::string where = "plot area " + std::to_string(plot.x()) + ", " + std::to_string(plot.y()) +
                                          " " + std::to_string(plot.width()) + " x " + std::to_string(plot.height());
                EXPECT_GE(plot.width(), 40 - 2) << where;
                EXPECT_GE(plot.height(), 40 - 2) << where;
            }
        }
        // Deleted as a person deletes it: selected in edit mode, then Delete.
        doc->GetSerializeData().SetEditMode(true);
        view->Select(object, false);
        view->SendMessage(WM_COMMAND, CLumetraView::kEditDelete, 0);
        ASSERT_NE(doc->GetSheetObjects(kSheet).GetTail(), object);
    }
}

}  // namespace layout_object_sizes_test_file
