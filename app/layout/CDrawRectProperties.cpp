// The property sheets of the plain shapes.

#include "CDrawRect.h"
#include "CLineObjPropPage.h"
#include "CLumetraDoc.h"
#include "CRectObjPropPage.h"
#include "mfc/CPropertySheet.h"

namespace {

constexpr UINT kRectangleSheetCaption = 40003;
constexpr UINT kLineSheetCaption = 40004;

}  // namespace

// Each branch fills its page from the object's pen and brush before DoModal, because the page sets
// up its controls from those members once the sheet opens.
void CDrawRect::OnEditProperties() {
    if (m_nShape == line) {
        // The page outlives the sheet that holds it.
        CLineObjPropPage page(this);
        CPropertySheet sheet(kLineSheetCaption);
        page.m_nWidth = m_logpen.lopnWidth.x;
        page.m_lineColor = m_logpen.lopnColor;
        page.m_nPenStyle = static_cast<int>(m_logpen.lopnStyle);
        sheet.AddPage(&page);
        // ApplyProperties finds the open page through this pointer. It is cleared after DoModal
        // because the page is a local that is gone on return.
        m_pLinePage = &page;
        if (sheet.DoModal() == IDOK) ApplyProperties();
        m_pLinePage = nullptr;
        return;
    }
    // The other shapes have no sheet here and return with nothing changed.
    if (m_nShape != rectangle && m_nShape != roundRectangle && m_nShape != ellipse) return;
    CRectObjPropPage page(this);
    CPropertySheet sheet(kRectangleSheetCaption);
    page.m_nWidth = m_logpen.lopnWidth.x;
    // The page holds the inverse of the object's flag: a brush that is on gives 0, and
    // ApplyProperties turns it back.
    page.m_bNoFill = m_bBrush ? 0 : 1;
    page.m_lineColor = m_logpen.lopnColor;
    page.m_fillColor = m_logbrush.lbColor;
    sheet.AddPage(&page);
    m_pRectPage = &page;
    if (sheet.DoModal() == IDOK) ApplyProperties();
    m_pRectPage = nullptr;
}

void CDrawRect::ApplyProperties() {
    // The old look is copied before the page's values overwrite it, so that the comparison below
    // can tell whether anything really changed.
    const LOGPEN pen = m_logpen;
    const LOGBRUSH brush = m_logbrush;
    const BOOL brushOn = m_bBrush;
    if (m_pRectPage != nullptr && m_nShape != line) {
        m_bBrush = m_pRectPage->m_bNoFill ? FALSE : TRUE;
        m_logpen.lopnColor = m_pRectPage->m_lineColor;
        m_logpen.lopnWidth.x = m_pRectPage->m_nWidth;
        m_logbrush.lbColor = m_pRectPage->m_fillColor;
    } else if (m_pLinePage != nullptr && m_nShape == line) {
        m_logpen.lopnColor = m_pLinePage->m_lineColor;
        m_logpen.lopnWidth.x = m_pLinePage->m_nWidth;
        m_logpen.lopnStyle = static_cast<UINT>(m_pLinePage->m_nPenStyle);
    } else {
        // With no page open for this kind of shape, neither the object nor the document is
        // touched.
        return;
    }
    // The look is stored with the document, which must not close without offering to save it.
    const bool changed = brushOn != m_bBrush || pen.lopnColor != m_logpen.lopnColor ||
                         pen.lopnWidth.x != m_logpen.lopnWidth.x || pen.lopnStyle != m_logpen.lopnStyle ||
                         brush.lbColor != m_logbrush.lbColor;
    if (m_pDocument == nullptr) return;
    // The modified flag needs a real change, but the views are told on every apply.
    if (changed) m_pDocument->SetModifiedFlag();
    m_pDocument->UpdateAllViews(nullptr, kHintObject, this);
}
