/*
 * Fills a combo box with coloured entries and paints each row as a swatch followed by its text.
 * AddColor stores the colour as the entry's item data and DrawItem reads it back, so no separate
 * colour list has to be kept in step. DrawItem restores the text and background colours of the
 * device context before it returns.
 */
#include "CCustomColorComboBox.h"

#include "gdi/CDC.h"
#include "gdi/SystemMetrics.h"
#include "win32/ControlMessages.h"

void CCustomColorComboBox::AddColor(LPCTSTR text, COLORREF colour) {
    const int index = static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    if (index != CB_ERRSPACE) SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(colour));
}

void CCustomColorComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const COLORREF textColour = dc->GetTextColor();
    const COLORREF backColour = dc->GetBkColor();
    const CRect item(lpDrawItemStruct->rcItem);
    // The swatch takes the first quarter of the row; its right edge is a width, not a position.
    const int quarter = item.Width() / 4;
    // In a row starting at 0 and 100 wide, the swatch runs from 2 to 25 and the text starts at 27.
    CRect swatch(item);
    swatch.DeflateRect(2, 2);
    swatch.right = quarter;
    const CPoint textAt(item.left + quarter + 2, item.top + 2);

    if ((lpDrawItemStruct->itemState & ODS_SELECTED) != 0) {
        dc->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
        dc->SetBkColor(::GetSysColor(COLOR_HIGHLIGHT));
        dc->FillSolidRect(&item, ::GetSysColor(COLOR_HIGHLIGHT));
    } else {
        dc->FillSolidRect(&item, backColour);
    }
    // An item id of -1 means that there is no entry to draw, so only the background is painted.
    if (lpDrawItemStruct->itemID != static_cast<UINT>(-1)) {
        CString text;
        GetLBText(static_cast<int>(lpDrawItemStruct->itemID), text);
        dc->SetBkMode(TRANSPARENT);
        dc->TextOut(textAt.x, textAt.y, text);
        dc->FillSolidRect(&swatch, static_cast<COLORREF>(GetItemData(static_cast<int>(lpDrawItemStruct->itemID))));
        // Uses the text colour saved on entry, so the frame looks the same in a selected row.
        CBrush frame(textColour);
        dc->FrameRect(&swatch, &frame);
    }
    dc->SetTextColor(textColour);
    dc->SetBkColor(backColour);
}
