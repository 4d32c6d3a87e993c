/*
 * Turns an existing dialog button into an owner-drawn one and paints its face, picture and focus
 * frame on request. AttachButton must succeed before there is a window to draw; it records the
 * resource module and alignment that DrawItem later reads. SetBitmapID only stores the id and asks
 * for a repaint, and the bitmap itself is loaded during each drawing.
 */
#include "grid/SECBitmapButton.h"

#include "gdi/Bitmaps.h"
#include "gdi/DeviceContext.h"
#include "gdi/Images.h"
#include "gdi/Objects.h"
#include "gdi/RectFunctions.h"
#include "gdi/UiDrawing.h"
#include "mfc/ResourceHandle.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"

IMPLEMENT_DYNAMIC(SECBitmapButton, CButton)

BOOL SECBitmapButton::AttachButton(int nCtlID, Align alignment, UINT nIDBitmapResource, CWnd* pParentWnd, DWORD dwStyle) {
    // On failure no member has changed yet.
    if (pParentWnd == nullptr || !SubclassDlgItem(static_cast<UINT>(nCtlID), pParentWnd)) return FALSE;
    if (dwStyle != 0) ModifyStyle(0, dwStyle);
    // The button draws its bitmap itself, from the module whose resources are current now.
    SetButtonStyle(BS_OWNERDRAW, FALSE);
    // Kept because another module's resources may be current by the time DrawItem loads the
    // bitmap.
    m_hResources = AfxGetResourceHandle();
    m_alignment = alignment;
    SetBitmapID(nIDBitmapResource);
    return TRUE;
}

void SECBitmapButton::SetBitmapID(UINT nIDBitmapResource) {
    m_nIDBitmap = nIDBitmapResource;
    // Before the button is attached there is no window, so the id just waits for the first
    // drawing.
    if (m_hWnd) Invalidate();
}

void SECBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (!lpDrawItemStruct) return;
    const HDC dc = lpDrawItemStruct->hDC;
    const bool pushed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    RECT face = lpDrawItemStruct->rcItem;
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    const HBITMAP bitmap = LoadBitmap(m_hResources, MAKEINTRESOURCE(m_nIDBitmap));
    BITMAP size{};
    // Without a bitmap or its size, the button still gets its face and focus frame.
    if (bitmap && GetObject(bitmap, sizeof size, &size)) {
        const RECT& r = lpDrawItemStruct->rcItem;
        const int margin = 3;
        // Both axes start centred, and an alignment then replaces one of them. For a face from 0
        // to 75 and a bitmap 16 wide, x is 29 centred, 3 at the left and 56 at the right.
        int x = (r.left + r.right - size.bmWidth) / 2;
        int y = (r.top + r.bottom - size.bmHeight) / 2;
        if (m_alignment == Al_Left) x = r.left + margin;
        if (m_alignment == Al_Right) x = r.right - margin - size.bmWidth;
        if (m_alignment == Al_Top) y = r.top + margin;
        if (m_alignment == Al_Bottom) y = r.bottom - margin - size.bmHeight;
        // Held down, the picture moves with the face.
        if (pushed) {
            ++x;
            ++y;
        }
        const bool disabled = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0;
        DrawState(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(bitmap), 0, x, y, size.bmWidth, size.bmHeight,
                  DST_BITMAP | (disabled ? DSS_DISABLED : DSS_NORMAL));
    }
    // Every drawing loads its own copy, so it must be deleted here or each repaint would leak a
    // GDI object.
    if (bitmap) DeleteObject(bitmap);
    if (lpDrawItemStruct->itemState & ODS_FOCUS) {
        RECT focus = lpDrawItemStruct->rcItem;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(dc, &focus);
    }
}
