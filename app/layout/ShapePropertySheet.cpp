// The property sheets of the plain shapes.

#include "ShapePropertySheet.h"

#include "CDrawRect.h"
#include "CLineObjPropPage.h"
#include "CRectObjPropPage.h"
#include "mfc/CPropertySheet.h"

namespace {

constexpr UINT kRectangleSheetCaption = 40003;
constexpr UINT kLineSheetCaption = 40004;

}  // namespace

// Fills a page from the shape, runs the sheet and takes the values over on OK. The shape points to
// the page only while the sheet is open, which lets the page's Apply button reach ApplyShapePage;
// the pointer is cleared because the page is a local object. Kinds other than the four handled
// open nothing.
void ShowShapePropertySheet(CDrawRect& shape) {
    const int kind = shape.GetShape();
    const LOGPEN& pen = shape.GetLogPen();
    if (kind == CDrawRect::line) {
        // The page outlives the sheet that holds it.
        CLineObjPropPage page(&shape);
        CPropertySheet sheet(kLineSheetCaption);
        page.m_nWidth = pen.lopnWidth.x;
        page.m_lineColor = pen.lopnColor;
        page.m_nPenStyle = static_cast<int>(pen.lopnStyle);
        sheet.AddPage(&page);
        shape.m_pLinePage = &page;
        if (sheet.DoModal() == IDOK) ApplyShapePage(shape);
        shape.m_pLinePage = nullptr;
        return;
    }
    if (kind != CDrawRect::rectangle && kind != CDrawRect::roundRectangle && kind != CDrawRect::ellipse) return;
    CRectObjPropPage page(&shape);
    CPropertySheet sheet(kRectangleSheetCaption);
    page.m_nWidth = pen.lopnWidth.x;
    // The page stores the opposite of the shape's flag: a brush that is on means no-fill is 0.
    page.m_bNoFill = shape.IsBrushOn() ? 0 : 1;
    page.m_lineColor = pen.lopnColor;
    page.m_fillColor = shape.GetLogBrush().lbColor;
    sheet.AddPage(&page);
    shape.m_pRectPage = &page;
    if (sheet.DoModal() == IDOK) ApplyShapePage(shape);
    shape.m_pRectPage = nullptr;
}

// Starts from the shape's present look and overwrites only what the open page edits. A rectangle
// thus keeps its pen style, and a line keeps its brush and fill colour. Without a page that fits
// the shape's kind, nothing changes.
void ApplyShapePage(CDrawRect& shape) {
    LOGPEN pen = shape.GetLogPen();
    BOOL brushOn = shape.IsBrushOn();
    COLORREF fillColor = shape.GetLogBrush().lbColor;
    const bool line = shape.GetShape() == CDrawRect::line;
    if (shape.m_pRectPage != nullptr && !line) {
        brushOn = shape.m_pRectPage->m_bNoFill ? FALSE : TRUE;
        pen.lopnColor = shape.m_pRectPage->m_lineColor;
        pen.lopnWidth.x = shape.m_pRectPage->m_nWidth;
        fillColor = shape.m_pRectPage->m_fillColor;
    } else if (shape.m_pLinePage != nullptr && line) {
        pen.lopnColor = shape.m_pLinePage->m_lineColor;
        pen.lopnWidth.x = shape.m_pLinePage->m_nWidth;
        pen.lopnStyle = static_cast<UINT>(shape.m_pLinePage->m_nPenStyle);
    } else {
        return;
    }
    // Passes pen, brush and fill on in one call, so the shape does not see a half-changed look.
    shape.TakeLook(brushOn, pen, fillColor);
}
