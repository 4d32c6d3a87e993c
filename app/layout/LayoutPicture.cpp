/*
 * Renders one page into an off-screen device context scaled to the wanted resolution, then takes
 * the image from it and saves it. Background and grid come first so that the sheet's objects lie
 * on top.
 */
#include "LayoutPicture.h"

#include <cmath>

#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "gdi/CDC.h"
#include "win32/MulDiv.h"
#include "gdi/Pictures.h"

bool LayoutPicture(CLumetraDoc& doc, int page, int dotsPerInch, const std::string& path) {
    const CSize size = doc.GetPageSize();
    // Page units are hundredths of an inch: 850 units at 300 dots per inch give 2550 pixels.
    const int width = MulDiv(size.cx, dotsPerInch, 100);
    const int height = MulDiv(size.cy, dotsPerInch, 100);
    if (width <= 0 || height <= 0) return false;
    const HDC handle = gdi::createPageDC(width, height, dotsPerInch);
    if (handle == nullptr) return false;
    CDC dc;
    dc.Attach(handle);
    dc.SetMapMode(MM_ANISOTROPIC);
    // The negative extent turns y upwards, so the page reaches from 0 down to -size.cy.
    dc.SetWindowExt(100, -100);
    dc.SetViewportExt(dotsPerInch, dotsPerInch);
    dc.FillSolidRect(CRect(0, -size.cy, size.cx, 0), doc.GetSheetBackColor(page));
    if (doc.IsSheetGridShown(page) && doc.GetSerializeData().IsEditMode()) CLumetraView::DrawGrid(&dc, &doc, page);
    dc.m_bPrinting = TRUE;
    doc.DrawSheet(&dc, nullptr, page);
    // Must be taken while the device context still exists.
    QImage image = gdi::imageOfDC(handle);
    dc.DeleteDC();
    if (image.isNull()) return false;
    // PNG stores dots per metre: 300 per inch become 11811.
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return gdi::savePng(image, path);
}
