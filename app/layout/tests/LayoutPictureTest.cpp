// A layout page as a PNG picture: size and resolution read back by ImageMagick, and chosen pixels of a
// wide-pen rectangle, a line and the grid of edit mode.

#include <cstdio>
#include <memory>
#include <string>

#include <QImage>

#include "CDrawRect.h"
#include "DocumentTestSupport.h"
#include "LayoutPicture.h"

namespace {

using document_test::DocumentTest;

std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe.get()) != nullptr) out += buffer;
    return out;
}

TEST_F(DocumentTest, LayoutPictureShowsShapesInsideTheirPositionAndTheGrid) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetPageSize(), CSize(850, 1098)) << "the default Letter printer in whole millimetres";
    doc->GetSerializeData().SetEditMode(true);
    doc->GetSerializeData().SetSheet1BackColor(RGB(255, 255, 255));
    doc->GetSerializeData().SetSheet1GridColor(RGB(0, 0, 255));
    doc->GetSerializeData().SetSheet1GridShown(true);
    auto* rect = new CDrawRect(CRect(100, -100, 300, -300));
    rect->SetPenWidth(10);
    rect->SetBrushOn(FALSE);
    doc->AddDrawObject(rect, 0);
    auto* line = new CDrawRect(CRect(100, -500, 300, -500));
    line->SetShape(CDrawRect::line);
    doc->AddDrawObject(line, 0);

    const std::string path = ::testing::TempDir() + "layout-picture.png";
    ASSERT_TRUE(LayoutPicture(*doc, 0, 96, path));
    // 8.5 x 11 inches at 96 dots per inch.
    const std::string identified = Output("identify -units PixelsPerInch -format '%w %h %[fx:round(resolution.x)]' '" + path + "'");
    EXPECT_EQ(identified, "816 1054 96");

    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb blue = qRgb(0, 0, 255);
    // 96 pixels per 100 units: the 10-unit pen fills units 100 to 110 inside the position, not 90 to 100.
    EXPECT_EQ(image.pixel(101, 192), black);   // unit 105, -200
    EXPECT_EQ(image.pixel(92, 192), white);    // unit 96: outside the position
    EXPECT_EQ(image.pixel(194, 194), white);   // unit 202, -202: the hollow inside, between grid dots
    EXPECT_EQ(image.pixel(192, 480), black);   // the line at y = -500
    // Grid dots every 10 units: unit (600, -800) is pixel (576, 768); unit (603, -803) is between dots.
    EXPECT_EQ(image.pixel(576, 768), blue);
    EXPECT_EQ(image.pixel(579, 771), white);
}

}  // namespace
