// The printer: pages written as PDF, read back by poppler's tools; and pictures of pages.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "GdiTestSupport.h"
#include "TempHome.h"
#include "gdi/Drawing.h"
#include "gdi/Fonts.h"
#include "gdi/Printing.h"
#include "gdi/Text.h"

namespace {

using gdi_test::pdfinfo;
using gdi_test::run;

HDC printerDc(short orientation = DMORIENT_PORTRAIT) {
    DEVMODE mode = gdi::defaultPrinterDevMode();
    mode.dmOrientation = orientation;
    return CreateDC(nullptr, gdi::kPrinterName, nullptr, &mode);
}

}  // namespace

TEST(Printer, ReportsLetterPaperAt600DotsPerInch) {
    struct Case {
        short orientation;
        int horzRes;
        int vertRes;
        int horzSize;
    };
    for (const Case c : {Case{DMORIENT_PORTRAIT, 5100, 6600, 216}, Case{DMORIENT_LANDSCAPE, 6600, 5100, 279}}) {
        SCOPED_TRACE(c.orientation);
        const HDC dc = printerDc(c.orientation);
        ASSERT_TRUE(dc);
        EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
        EXPECT_EQ(GetDeviceCaps(dc, HORZRES), c.horzRes);
        EXPECT_EQ(GetDeviceCaps(dc, VERTRES), c.vertRes);
        EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), c.horzRes);
        EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 0);
        EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), c.horzSize);  // millimetres: 8.5 or 11 inches
        EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_STRETCHBLT);
        DeleteDC(dc);
    }
    char name[64] = {};
    DWORD size = sizeof name;
    ASSERT_TRUE(GetDefaultPrinter(name, &size));
    EXPECT_STREQ(name, gdi::kPrinterName);
}

TEST(Printer, EachPageIsAPdfPage) {
    testing_support::TempHome home;
    const std::string path = (home / "two pages.pdf").string();
    const HDC dc = printerDc();
    DOCINFO info;
    info.lpszDocName = "Layout";
    info.lpszOutput = path.c_str();
    ASSERT_GT(StartDoc(dc, &info), 0);

    ASSERT_GT(StartPage(dc), 0);
    // A black one-inch square one inch from the corner, and a line of text.
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, 600, 600, 1200, 1200);
    const HFONT font = CreateFont(-100, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    SelectObject(dc, font);
    TextOut(dc, 600, 2000, "Printed page", 12);
    ASSERT_GT(EndPage(dc), 0);

    // Between pages nothing can be drawn, and nothing breaks.
    EXPECT_TRUE(LineTo(dc, 100, 100));

    ASSERT_GT(StartPage(dc), 0);
    // The layout's mapping: 1/100 inch, y up.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 100, -100, nullptr);
    SetViewportExtEx(dc, GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY), nullptr);
    Rectangle(dc, 200, -200, 400, -400);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    DeleteObject(font);

    EXPECT_EQ(pdfinfo(path, "Pages"), "2");
    EXPECT_EQ(pdfinfo(path, "Page size"), "612 x 792 pts (letter)");
    EXPECT_NE(run("pdftotext -f 1 -l 1 '" + path + "' -").find("Printed page"), std::string::npos);

    // At 60 dots per inch the square covers pixels 60 to 119 of page 1; on page 2 it lies 2 to 4 inches in.
    const std::string page = (home / "page").string();
    run("pdftoppm -r 60 -gray -aa no -aaVector no '" + path + "' '" + page + "'");
    QImage first(QString::fromStdString(page + "-1.pgm"));
    QImage second(QString::fromStdString(page + "-2.pgm"));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(first.width(), 510);
    EXPECT_EQ(qGray(first.pixel(90, 90)), 0);
    EXPECT_EQ(qGray(first.pixel(30, 30)), 255);
    EXPECT_EQ(qGray(first.pixel(130, 90)), 255);
    EXPECT_EQ(qGray(second.pixel(180, 180)), 0);
    EXPECT_EQ(qGray(second.pixel(90, 90)), 255);
}

TEST(Printer, LandscapePagesAndAbandonedJobs) {
    testing_support::TempHome home;
    const std::string path = (home / "landscape.pdf").string();
    const HDC dc = printerDc(DMORIENT_LANDSCAPE);
    DOCINFO info;
    info.lpszOutput = path.c_str();
    ASSERT_GT(StartDoc(dc, &info), 0);
    StartPage(dc);
    EndPage(dc);
    EndDoc(dc);
    EXPECT_EQ(pdfinfo(path, "Page size"), "792 x 612 pts (letter)");

    // An aborted job leaves no file; so does a device context deleted in the middle of one.
    const std::string aborted = (home / "aborted.pdf").string();
    info.lpszOutput = aborted.c_str();
    StartDoc(dc, &info);
    StartPage(dc);
    EXPECT_GT(AbortDoc(dc), 0);
    EXPECT_FALSE(std::filesystem::exists(aborted));
    StartDoc(dc, &info);
    StartPage(dc);
    DeleteDC(dc);
    EXPECT_FALSE(std::filesystem::exists(aborted));

    // Without a file to write to there is no job; pages need one.
    const HDC nowhere = printerDc();
    DOCINFO none;
    EXPECT_EQ(StartDoc(nowhere, &none), SP_ERROR);
    EXPECT_EQ(StartPage(nowhere), SP_ERROR);
    DeleteDC(nowhere);
}

TEST(Printer, PagePicturesReportTheirResolution) {
    // A Letter page at 96 dots per inch, drawn with the layout's mapping as a print would be.
    const HDC dc = gdi::createPageDC(816, 1056, 96);
    ASSERT_TRUE(dc);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 816);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 1056);
    EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 216);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), 1056);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 100, -100, nullptr);
    SetViewportExtEx(dc, 96, 96, nullptr);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, 200, -200, 400, -400);
    const QImage page = gdi::imageOfDC(dc);
    ASSERT_EQ(page.width(), 816);
    EXPECT_EQ(page.pixel(250, 250), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(100, 100), qRgb(255, 255, 255));
    EXPECT_TRUE(DeleteDC(dc));
}
