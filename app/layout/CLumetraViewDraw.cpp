// Painting of a layout view: off-screen over the clip box on the screen, straight onto the printer.

#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CSerializeData.h"
#include "gdi/CDC.h"
#include "win32/MulDiv.h"

namespace {

// Print margins are kept in 1/100 mm, the page in 1/100 inch.
int MarginToPage(int margin) { return MulDiv(margin, 10, 254); }

}  // namespace

// Page y points up, so the sheet runs from 0 down to -h. The centre lines go down first, then the
// grid dots, the margin frame and the page border.
void CLumetraView::DrawGrid(CDC* pDC, CLumetraDoc* pDoc, int page) {
    const CSize size = pDoc->GetPageSize();
    const int w = size.cx;
    const int h = size.cy;
    const COLORREF color = pDoc->GetSheetGridColor(page);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);

    CPen dotted(PS_DOT, 1, color);
    CPen* oldPen = pDC->SelectObject(&dotted);
    pDC->MoveTo(w / 2, 0);
    pDC->LineTo(w / 2, -h);
    pDC->MoveTo(0, -h / 2);
    pDC->LineTo(w, -h / 2);

    for (int x = 0; x < w; x += kGridStep) {
        // The row count rounds up: with h = 101 and a step of 10, 100 / 10 + 1 = 11 rows, the last
        // at -100 and still on the page.
        for (int row = 0; row < (h - 1) / kGridStep + 1; ++row) pDC->SetPixelV(x, -row * kGridStep, color);
    }

    const CSerializeData& settings = pDoc->GetSerializeData();
    // A stored margin of 2540 becomes 2540 * 10 / 254 = 100 page units.
    const int left = MarginToPage(settings.GetPrintMarginLeft());
    const int right = MarginToPage(settings.GetPrintMarginRight());
    const int top = MarginToPage(settings.GetPrintMarginTop());
    const int bottom = MarginToPage(settings.GetPrintMarginBottom());
    CPen solid(PS_SOLID, 1, color);
    pDC->SelectObject(&solid);
    pDC->MoveTo(left, -top);
    pDC->LineTo(w - right, -top);
    pDC->LineTo(w - right, -h + bottom);
    pDC->LineTo(left, -h + bottom);
    pDC->LineTo(left, -top);

    CPen border(PS_SOLID, 2, color);
    pDC->SelectObject(&border);
    pDC->MoveTo(1, -1);
    pDC->LineTo(w, -1);
    pDC->LineTo(w, -h);
    pDC->LineTo(1, -h);
    pDC->LineTo(1, -1);

    // The old pen goes back before the local pens are destroyed, because GDI does not delete a pen
    // that is still selected.
    pDC->SelectObject(oldPen);
    pDC->SetBkMode(oldMode);
}

void CLumetraView::OnDraw(CDC* pDC) {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return;
    const COLORREF back = doc->GetSheetBackColor(m_pageIndex);
    CRect clip;
    pDC->GetClipBox(&clip);
    if (pDC->IsPrinting()) {
        pDC->FillSolidRect(clip, back);
        doc->DrawSheet(pDC, this, m_pageIndex);
        return;
    }

    CRect device = clip;
    // The bitmap is sized in pixels. Normalizing keeps its width and height positive whichever way
    // the logical axes run.
    pDC->LPtoDP(&device);
    device.NormalizeRect();
    CDC memory;
    CBitmap bitmap;
    // If either the DC or the bitmap cannot be created, painting goes straight to pDC.
    const bool offScreen = memory.CreateCompatibleDC(pDC) &&
                           bitmap.CreateCompatibleBitmap(pDC, device.Width(), device.Height());
    CDC* target = pDC;
    CBitmap* oldBitmap = nullptr;
    if (offScreen) {
        target = &memory;
        oldBitmap = memory.SelectObject(&bitmap);
        OnPrepareDC(&memory, nullptr);
        // This shift follows OnPrepareDC, which sets up the mapping, and puts the clip box's
        // corner on the bitmap's pixel 0,0.
        memory.OffsetViewportOrg(-device.left, -device.top);
        // The remainder of a negative number is negative in C++, so 8 is added: -3 gives 5, as 13
        // does.
        memory.SetBrushOrg(((device.left % 8) + 8) % 8, ((device.top % 8) + 8) % 8);
        memory.IntersectClipRect(clip);
    }
    target->FillSolidRect(clip, back);
    if (doc->IsSheetGridShown(m_pageIndex) && IsEditMode()) DrawGrid(target, doc, m_pageIndex);
    doc->DrawSheet(target, this, m_pageIndex);
    if (offScreen) {
        // Both DCs return to plain pixels, so that the device rectangle is copied one to one.
        pDC->SetViewportOrg(0, 0);
        pDC->SetWindowOrg(0, 0);
        pDC->SetMapMode(MM_TEXT);
        memory.SetViewportOrg(0, 0);
        memory.SetWindowOrg(0, 0);
        memory.SetMapMode(MM_TEXT);
        pDC->BitBlt(device.left, device.top, device.Width(), device.Height(), &memory, 0, 0, SRCCOPY);
        // The bitmap must leave the DC before its destructor runs.
        memory.SelectObject(oldBitmap);
    }
}
