/*
 * Paints a graph control through a memory bitmap and runs its property sheet. On each paint the
 * derived control's drawGraph fills the bitmap, and the picture's size is kept for the clipboard
 * copy. While a sheet runs, m_pageSlots ties page kinds to pages, so that applyPage can find the
 * calling page and pass it to takePageValues.
 */
#include "framework/GraphControl.h"

#include <algorithm>

#include "framework/ControlClipboard.h"
#include "framework/LabelFit.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "mfc/CPropertySheet.h"

namespace graphfw {

IMPLEMENT_DYNAMIC(CGraphControl, COleControl)

void CGraphControl::OnDraw(CDC* pdc, const CRect& rcBounds, const CRect&) {
    CRect bounds = rcBounds;
    bounds.NormalizeRect();
    const int w = bounds.Width();
    const int h = bounds.Height();
    // The bitmap has its own origin: bounds from (30, 40) to (130, 90) give (0, 0, 100, 50).
    m_rcLastDraw.SetRect(0, 0, w, h);
    m_drawn = true;

    CDC memDC;
    memDC.CreateCompatibleDC(pdc);
    CBitmap bitmap;
    // Made to match pdc, since a new memory DC holds a monochrome bitmap and would yield another
    // one.
    bitmap.CreateCompatibleBitmap(pdc, w, h);
    CBitmap* previousBitmap = memDC.SelectObject(&bitmap);
    if (showsContainerBeneath()) {
        memDC.BitBlt(0, 0, w, h, pdc, bounds.left, bounds.top, SRCCOPY);
    } else if ((memDC.GetDeviceCaps(RASTERCAPS) & RC_BITBLT) != 0) {
        CBrush background(TranslateColor(graphBackColor()));
        CBrush* previousBrush = memDC.SelectObject(&background);
        memDC.PatBlt(0, 0, w, h, PATCOPY);
        memDC.SelectObject(previousBrush);
    }
    {
        // DrawLabel claims room in this space, so its block must enclose drawGraph; a new one per
        // paint starts with no text placed.
        const CLabelSpace labels(m_rcLastDraw);
        drawGraph(&memDC, m_rcLastDraw);
    }

    if (copiesOutPlainly()) {
        pdc->BitBlt(bounds.left, bounds.top, w, h, &memDC, 0, 0, SRCCOPY);
    } else {
        const int previousMode = pdc->SetStretchBltMode(COLORONCOLOR);
        pdc->StretchBlt(bounds.left, bounds.top, w, h, &memDC, 0, 0, w, h, SRCCOPY);
        pdc->SetStretchBltMode(previousMode);
    }
    // The bitmap is destroyed before memDC, so it has to be deselected first.
    memDC.SelectObject(previousBitmap);
}

void CGraphControl::OnResetState() {
    COleControl::OnResetState();
    resetCaptions();
}

void CGraphControl::copyToClipboard() { copyControlToClipboard(*this, m_rcLastDraw, m_drawn); }

void CGraphControl::applyPage(int kind) {
    // A kind without an open page passes null here.
    takePageValues(kind, pageOfKind(kind));
    InvalidateControl();
    SetModifiedFlag();
}

CPropertyPage* CGraphControl::pageOfKind(int kind) const {
    const auto slot = std::find_if(m_pageSlots.begin(), m_pageSlots.end(), [kind](const auto& s) { return s.first == kind; });
    return slot != m_pageSlots.end() ? slot->second : nullptr;
}

INT_PTR CGraphControl::runPropertySheet(UINT sheetTitleId, std::vector<GraphPage> pages) {
    CPropertySheet sheet(sheetTitleId);
    return runSheet(sheet, pages);
}

INT_PTR CGraphControl::runPropertySheet(const CString& sheetTitle, UINT titleStyle, std::vector<GraphPage> pages) {
    CPropertySheet sheet;
    sheet.SetTitle(sheetTitle, titleStyle);
    return runSheet(sheet, pages);
}

INT_PTR CGraphControl::runSheet(CPropertySheet& sheet, std::vector<GraphPage>& pages) {
    for (GraphPage& p : pages) {
        if (p.titleId != 0) p.title.emplace().LoadString(p.titleId);
        if (p.title) {
            // The pages keep pointing at the text while the sheet runs.
            p.page->m_psp.dwFlags |= PSP_USETITLE;
            p.page->m_psp.pszTitle = p.title->GetString();
        }
        // Apply arrives while DoModal is still running, so the slot is filled beforehand.
        m_pageSlots.emplace_back(p.kind, p.page.get());
        sheet.AddPage(p.page.get());
    }
    const INT_PTR result = sheet.DoModal();
    // The pages go with the sheet: no slot may point at them afterwards.
    m_pageSlots.clear();
    return result;
}

}  // namespace graphfw
