/*
 * Renders a control into an off-screen bitmap and hands it to the clipboard, which is emptied only
 * once the picture is ready.
 */
#include "framework/ControlClipboard.h"

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "win32/Clipboard.h"

namespace graphfw {

void copyControlToClipboard(COleControl& control, const CRect& lastDraw, bool drawn) {
    CRect rect = lastDraw;
    if (!drawn) {
        if (control.m_hWnd == nullptr) return;
        control.GetClientRect(&rect);
    }
    CClientDC windowDC(control.m_hWnd != nullptr ? &control : nullptr);
    CDC memDC;
    memDC.CreateCompatibleDC(&windowDC);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&windowDC, rect.Width(), rect.Height())) return;
    CBitmap* previous = memDC.SelectObject(&bitmap);
    control.OnDraw(&memDC, rect, rect);
    // A bitmap must be out of every device context before the clipboard gets it.
    memDC.SelectObject(previous);

    if (!::OpenClipboard(control.m_hWnd)) return;
    ::EmptyClipboard();
    const auto picture = static_cast<HBITMAP>(bitmap.Detach());
    // On success the system owns the handle; on failure it is still ours to delete.
    if (::SetClipboardData(CF_BITMAP, picture) == nullptr) ::DeleteObject(picture);
    ::CloseClipboard();
}

}  // namespace graphfw
