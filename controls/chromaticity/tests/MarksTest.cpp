/*
 * Draws data marks through their common CDataMark interface onto a small white picture and judges
 * them by the pixels they leave. One test compares the ink's bounding box, an edge pixel and the
 * centre; the other draws polygons under a clip region and checks that the device context still
 * has that region afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chromaticity/XYDataMark.h"
#include "chromaticity/tests/Picture.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace marks_test_file {

using namespace zovaroxy;
using chromaticity_test::Picture;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGreen = RGB(0, 160, 0);

}  // namespace

TEST(Marks, ShapesCoverTheirBoxes) {
    struct Case {
        std::string name;
        std::shared_ptr<CDataMark> mark;
        int size;
        RECT box;  // right and bottom exclusive; a line's end point is not drawn
        POINT edge;
        COLORREF edgeColor;
    };
    // Centre 10 and size 3 ink the pixels 7 to 13, so the exclusive end is 14; the square ends one
    // pixel earlier. A size of -3 must give the same box as 3.
    const std::vector<Case> cases = {
        {"circle", std::make_shared<CCircleMark>(), 3, {7, 7, 14, 14}, {7, 10}, kBlack},
        {"square", std::make_shared<CSquareMark>(), 3, {7, 7, 13, 13}, {7, 7}, kBlack},
        {"cross", std::make_shared<CCrossMark>(), 3, {7, 7, 14, 14}, {7, 7}, kRed},
        {"cross of negative size", std::make_shared<CCrossMark>(), -3, {7, 7, 14, 14}, {13, 7}, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture(24, 24);
        c.mark->Draw(&picture.dc, kRed, c.size, 10, 10, nullptr);
        const RECT box = picture.inkBox();
        EXPECT_EQ(box.left, c.box.left);
        EXPECT_EQ(box.top, c.box.top);
        EXPECT_EQ(box.right, c.box.right);
        EXPECT_EQ(box.bottom, c.box.bottom);
        EXPECT_EQ(picture.at(c.edge.x, c.edge.y), c.edgeColor);
        EXPECT_EQ(picture.at(10, 10), kRed);
    }
}

TEST(Marks, PolygonsFillTheirShapeAndGiveTheCallerItsClipBack) {
    struct Case { std::string name; std::shared_ptr<CDataMark> mark; POINT inside; POINT outside; };
    // Centre (40, 40), half size 8: the bounding box corner (33, 33) lies outside both shapes.
    const std::vector<Case> cases = {
        {"triangle", std::make_shared<CTriangleMark>(), {40, 44}, {33, 33}},
        {"diamond", std::make_shared<CDiamondMark>(), {40, 40}, {33, 33}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture(80, 80);
        CRgn element;
        element.CreateRectRgn(20, 20, 60, 60);
        picture.dc.SelectClipRgn(&element);
        // The polygons' outline takes the pen selected by the caller, so a green one tells it
        // apart from the red fill.
        CPen pen;
        pen.CreatePen(PS_SOLID, 0, kGreen);
        CPen* previous = picture.dc.SelectObject(&pen);
        c.mark->Draw(&picture.dc, kRed, 8, 40, 40, &element);
        // A mark on the element's edge is cut there, outline included.
        c.mark->Draw(&picture.dc, kRed, 8, 20, 40, &element);
        // Deselects the pen before its destructor runs at the end of the loop body.
        picture.dc.SelectObject(previous);

        CRgn now;
        // GetClipRgn copies into a region that must already exist. It returns 1 when the context
        // has a clip region and 0 when it has none.
        now.CreateRectRgn(0, 0, 0, 0);
        ASSERT_EQ(::GetClipRgn(picture.dc.m_hDC, now), 1);
        EXPECT_TRUE(now.EqualRgn(&element));
        EXPECT_EQ(picture.at(c.inside.x, c.inside.y), kRed);
        EXPECT_FALSE(picture.inked(c.outside.x, c.outside.y));
        EXPECT_EQ(picture.at(40, 32), kGreen);  // the apex, on the outline
        // Uncut, the mark centred at 20 would start at 20 - 8 = 12.
        EXPECT_EQ(picture.inkBox().left, 20);
        picture.keep("chromaticity-mark-" + c.name);
    }
}

}  // namespace marks_test_file
