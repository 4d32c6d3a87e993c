/*
 * Paints an owner-drawn push button from two bitmaps, a caption and two colours. The setters store
 * their values and repaint only if the window exists: a new bitmap or position just invalidates, a
 * new colour is painted before the call returns. DrawItem reads all these values and keeps the
 * last item state, from which it tells whether the focus has changed. The object owns both bitmaps
 * and deletes them when they are replaced or when it is destroyed.
 */
#include "CSXButton.h"

#include <algorithm>

#include "gdi/CDC.h"
#include "gdi/Images.h"
#include "gdi/Objects.h"

namespace {

// A copy of the bitmap resource as it is, scaled; the loaded original goes with the copy.
HBITMAP ScaledCopy(HINSTANCE module, UINT id, int width, int height) {
    const HBITMAP loaded = ::CreateMappedBitmap(module, static_cast<INT_PTR>(id), 0, nullptr, 0);
    if (loaded == nullptr) return nullptr;
    return static_cast<HBITMAP>(::CopyImage(loaded, IMAGE_BITMAP, width, height, LR_COPYDELETEORG));
}

}  // namespace

CSXButton::~CSXButton() { FreeImages(); }

// Clears the handles after deleting, so a later SetBitmap or the destructor cannot delete them
// twice.
void CSXButton::FreeImages() {
    if (m_hNormalImage != nullptr) ::DeleteObject(m_hNormalImage);
    if (m_hDisabledImage != nullptr) ::DeleteObject(m_hDisabledImage);
    m_hNormalImage = nullptr;
    m_hDisabledImage = nullptr;
}

void CSXButton::InvalidateIfCreated() {
    if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

BOOL CSXButton::SetBitmap(UINT nIDResource, int width, int height) {
    const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_BITMAP);
    const HBITMAP normal = ScaledCopy(module, nIDResource, width, height);
    // A separate copy for each state, because FreeImages deletes both handles.
    const HBITMAP disabled = ScaledCopy(module, nIDResource, width, height);
    // Both copies must exist before the old images go; on failure the button keeps its former look
    // and size.
    if (normal == nullptr || disabled == nullptr) {
        if (normal != nullptr) ::DeleteObject(normal);
        if (disabled != nullptr) ::DeleteObject(disabled);
        return FALSE;
    }
    FreeImages();
    m_hNormalImage = normal;
    m_hDisabledImage = disabled;
    m_nImageWidth = width;
    m_nImageHeight = height;
    InvalidateIfCreated();
    return TRUE;
}

// Ends the automatic layout for image and caption together. After SetTextPos alone the image
// position is still -1, -1, so the image is centred.
CPoint CSXButton::Place(CPoint& slot, CPoint position) {
    const CPoint previous = slot;
    slot = position;
    m_bAutoLayout = false;
    InvalidateIfCreated();
    return previous;
}

CPoint CSXButton::SetImagePos(CPoint position) { return Place(m_imagePos, position); }

CPoint CSXButton::SetTextPos(CPoint position) { return Place(m_textPos, position); }

void CSXButton::RedrawNow() {
    if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CSXButton::SetBkColor(COLORREF colour) {
    m_crBackground = colour;
    RedrawNow();
    return TRUE;
}

BOOL CSXButton::SetTextColor(COLORREF colour) {
    m_crText = colour;
    RedrawNow();
    return TRUE;
}

void CSXButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const UINT state = lpDrawItemStruct->itemState;
    const int pressed = (state & ODS_SELECTED) != 0 ? 1 : 0;
    const bool disabled = (state & ODS_DISABLED) != 0;
    const UINT drawState = disabled ? DSS_DISABLED : DSS_NORMAL;
    const HBITMAP image = disabled ? m_hDisabledImage : m_hNormalImage;
    CRect item(lpDrawItemStruct->rcItem);

    // A pure focus change leaves frame, image and caption alone and only touches the focus
    // rectangle.
    if (lpDrawItemStruct->itemAction != ODA_FOCUS) {
        dc->DrawFrameControl(&item, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed != 0 ? DFCS_PUSHED : 0));
        CBrush background(m_crBackground);
        dc->FillRect(&item, &background);
        dc->SetBkColor(m_crBackground);
        dc->SetTextColor(m_crText);

        CString caption;
        GetWindowText(caption);
        CRect client;
        GetClientRect(&client);
        if (m_hNormalImage != nullptr) {
            CPoint at = m_imagePos;
            // With a caption the image stands at the left margin, without one it is centred;
            // vertically it is centred in both cases.
            if (m_bAutoLayout) at = CPoint(caption.IsEmpty() ? -1 : item.left + m_nImageMargin, -1);
            if (at.x == -1) at.x = (client.Width() - m_nImageWidth) >> 1;
            if (at.y == -1) at.y = (client.Height() - m_nImageHeight) >> 1;
            dc->DrawState(CPoint(at.x + pressed, at.y + pressed), CSize(m_nImageWidth, m_nImageHeight), image,
                          DST_BITMAP | drawState);
        }
        if (!caption.IsEmpty()) {
            const CSize extent = dc->GetTextExtent(caption);
            CPoint at = m_textPos;
            if (m_bAutoLayout) {
                at = CPoint(-1, -1);
                if (m_hNormalImage != nullptr) {
                    // Centred in the room right of the image, but never over the gap.
                    const int room = client.Width() - m_nGap - m_nImageWidth - m_nImageMargin - extent.cx;
                    at.x = m_nImageMargin + m_nImageWidth + m_nGap + std::max(0, room) / 2;
                }
            }
            int raise = 0;
            if (at.x == -1) at.x = (client.Width() - extent.cx) / 2;
            if (at.y == -1) {
                at.y = (client.Height() - extent.cy) / 2;
                // Only a vertically centred caption is raised by one pixel; a fixed position is
                // used exactly.
                raise = 1;
            }
            dc->DrawState(CPoint(at.x + pressed, at.y + pressed - raise), extent, caption, DST_PREFIXTEXT | drawState, TRUE, 0,
                          static_cast<CBrush*>(nullptr));
        }
    }

    const bool focusChanged = ((state ^ m_nLastItemState) & ODS_FOCUS) != 0;
    // DrawFocusRect works by XOR: the same rectangle drawn twice disappears, so a focus change
    // needs one call to show or hide it. A full repaint has covered the rectangle, so it is drawn
    // again while the focus stays.
    if (!disabled && (focusChanged || (lpDrawItemStruct->itemAction != ODA_FOCUS && (state & ODS_FOCUS) != 0))) {
        const int shorter = std::min(item.Width(), item.Height());
        // Small buttons get a smaller inset: a shorter side of 10 gives 2, from 16 on it is 3.
        const int inset = shorter >= 16 ? 3 : shorter / 4;
        CRect focus(item);
        focus.DeflateRect(inset, inset);
        dc->DrawFocusRect(&focus);
    }
    m_nLastItemState = state;
}
