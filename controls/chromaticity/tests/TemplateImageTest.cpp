#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chromaticity/ABTemplateImage.h"
#include "chromaticity/LightnessBar.h"
#include "chromaticity/LocusTemplateImage.h"
#include "chromaticity/tests/Picture.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace template_image_test_file {

using namespace zovaroxy;
using chromaticity_test::Picture;

namespace {

const COLORREF kOutside = RGB(10, 20, 30);
const COLORREF kOutline = RGB(200, 0, 200);

// A pixel of the built picture, row 0 at the top.
COLORREF picturePixel(const CTemplateImage& element, int column, int row) {
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* previous = memory.SelectObject(const_cast<CBitmap*>(&element.image));
    const COLORREF color = ::GetPixel(memory.m_hDC, column, row);
    memory.SelectObject(previous);
    return color;
}

// Near the middle of a wheel, where the saturation is small.
bool nearGrey(COLORREF c) {
    const auto near = [](int channel) { return channel >= 185 && channel <= 195; };
    return near(GetRValue(c)) && near(GetGValue(c)) && near(GetBValue(c));
}

}  // namespace

TEST(TemplateImage, WheelsAroundTheirCentres) {
    // The screen is 1280 x 1024, so the picture is 1024 x 1024. Centres: xy trunc(1025 * 0.3333 + 0.5) = 342,
    // trunc(1025 * 0.6667 + 0.5) = 683; u'v' 216, 539; a*b* 512, 512. The probe 100 pixels right of the centre
    // has the hue 360 and the saturation 100 / centre column. Expected colours: colorsys.hsv_to_rgb(h / 360,
    // 100 / c, 0.75) * 255 rounded (Python): xy hue 0 -> (191, 135, 135); u'v' hue 330 -> (191, 103, 147);
    // a*b* hue 0 -> (191, 154, 154).
    struct Case {
        std::string name;
        std::shared_ptr<CTemplateImage> element;
        POINT centre;
        COLORREF right;
        POINT outside;  // a picture pixel beyond the locus or circle
    };
    const std::vector<Case> cases = {
        {"xy", std::make_shared<CXYTemplateImage>(), {342, 683}, RGB(191, 135, 135), {922, 102}},
        {"u'v'", std::make_shared<CUVTemplateImage>(), {216, 539}, RGB(191, 103, 147), {922, 102}},
        {"a*b*", std::make_shared<CABTemplateImage>(), {512, 512}, RGB(191, 154, 154), {60, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.element->outsideColor = kOutside;
        c.element->outlineColor = kOutline;
        c.element->CreateImage();
        ASSERT_NE(c.element->image.m_hObject, nullptr);
        BITMAP size{};
        c.element->image.GetBitmap(&size);
        EXPECT_EQ(size.bmWidth, 1024);
        EXPECT_EQ(size.bmHeight, 1024);
        EXPECT_EQ(picturePixel(*c.element, c.centre.x, c.centre.y), RGB(191, 191, 191));
        EXPECT_EQ(picturePixel(*c.element, c.centre.x + 100, c.centre.y), c.right);
        EXPECT_EQ(picturePixel(*c.element, c.outside.x, c.outside.y), kOutside);
        // Built once: a later call keeps the same bitmap.
        const HGDIOBJ built = c.element->image.m_hObject;
        c.element->CreateImage();
        EXPECT_EQ(c.element->image.m_hObject, built);
    }
}

TEST(TemplateImage, ChromaticityOutlineOnTheTopRowOnlyOutsideTheLocus) {
    CXYTemplateImage element;
    element.outsideColor = kOutside;
    element.outlineColor = kOutline;
    element.CreateImage();
    // The top-left corner (x 0, y 1) lies outside the locus, on the outline rectangle's edge.
    EXPECT_EQ(picturePixel(element, 0, 0), kOutline);
    EXPECT_EQ(picturePixel(element, 1, 1), kOutside);
}

TEST(TemplateImage, ScreenMaskFollowsTheObserverWhileThePictureKeepsItsOwn) {
    // (0.45, 0.141) lies above the 2-degree purple line (y 0.1331 at x 0.45, between the published 380 and
    // 700 nm points) and below the 10-degree one (y 0.1493): inside the 2-degree locus only.
    CXYTemplateImage element;
    element.outsideColor = kOutside;
    element.outlineColor = kOutline;
    element.twoDegree = true;
    element.CreateImage();
    const RECT place{0, 0, 499, 499};
    element.SetRect(&place);
    element.SetRange(0.0f, 1.0f, 0.0f, 1.0f);
    element.UpdateScale();
    const POINT probe = element.ValueToPoint(0.45f, 0.141f);
    const POINT inside = element.ValueToPoint(0.33f, 0.33f);

    Picture built(500, 500);
    element.Draw(&built.dc);
    EXPECT_NE(built.at(probe.x, probe.y), kOutside);
    EXPECT_TRUE(nearGrey(built.at(inside.x, inside.y)));
    EXPECT_EQ(built.at(480, 20), kOutside);

    element.twoDegree = false;
    Picture changed(500, 500);
    element.Draw(&changed.dc);
    changed.keep("chromaticity-xy-picture-10-degree-mask");
    EXPECT_EQ(changed.at(probe.x, probe.y), kOutside);
    EXPECT_TRUE(nearGrey(changed.at(inside.x, inside.y)));
    // The picture itself still holds the wheel there.
    const POINT inPicture = element.ImageValueToPoint(0.45f, 0.141f, RECT{0, 0, 1024, 1024});
    EXPECT_NE(picturePixel(element, inPicture.x, inPicture.y), kOutside);
}

TEST(TemplateImage, WithoutAPictureOnlyTheMaskIsDrawn) {
    // Never built: the inside shows what lies beneath, the outside gets the plot-area colour.
    CABTemplateImage element;
    element.outsideColor = kOutside;
    const RECT place{0, 0, 199, 199};
    element.SetRect(&place);
    element.SetRange(-100.0f, 100.0f, -100.0f, 100.0f);
    Picture picture(200, 200);
    element.Draw(&picture.dc);
    EXPECT_EQ(picture.at(100, 100), RGB(255, 255, 255));
    EXPECT_EQ(picture.at(5, 5), kOutside);
}

TEST(TemplateImage, WindowBeyondThePictureIsCoveredOutsideTheCircle) {
    // a*b* from -150 to 150: the circle fills two thirds of the window, the rest is masked.
    CABTemplateImage element;
    element.outsideColor = kOutside;
    element.CreateImage();
    const RECT place{0, 0, 299, 299};
    element.SetRect(&place);
    element.SetRange(-150.0f, 150.0f, -150.0f, 150.0f);
    Picture picture(300, 300);
    element.Draw(&picture.dc);
    picture.keep("chromaticity-ab-picture-wide-window");
    EXPECT_TRUE(nearGrey(picture.at(150, 150)));
    EXPECT_EQ(picture.at(20, 150), kOutside);
    EXPECT_EQ(picture.at(280, 280), kOutside);
    // Inside the circle to the right: red-ish (hue 0), left: green-ish (hue 180).
    const COLORREF right = picture.at(230, 150);
    EXPECT_GT(GetRValue(right), GetGValue(right));
    const COLORREF leftSide = picture.at(70, 150);
    EXPECT_GT(GetGValue(leftSide), GetRValue(leftSide));
}

TEST(LightnessBar, WhiteAtTheTopDarkAtTheBottom) {
    struct Case { int height; int bottomGrey; };
    // Bottom row: trunc(255 / h + 0.5).
    const std::vector<Case> cases = {{7, 36}, {100, 3}, {3, 85}, {1, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        Picture picture(20, 120);
        const COLORREF kGround = RGB(0, 0, 255);
        picture.dc.FillSolidRect(0, 0, 20, 120, kGround);
        CLightnessBar bar;
        const RECT place{5, 10, 9, 10 + c.height - 1};
        bar.SetRect(&place);
        bar.Draw(&picture.dc);
        EXPECT_EQ(picture.at(5, 10), RGB(255, 255, 255));
        EXPECT_EQ(picture.at(9, 10 + c.height - 1), RGB(c.bottomGrey, c.bottomGrey, c.bottomGrey));
        EXPECT_EQ(picture.at(10, 10 + c.height - 1), kGround);
        EXPECT_EQ(picture.at(5, 10 + c.height), kGround);
        EXPECT_EQ(picture.at(5, 9), kGround);
    }
}

}  // namespace template_image_test_file
